#pragma once

#include "mahjong/fans/checkers/GroupScan.h"
#include "mahjong/fans/checkers/SuitFans.h"

// Fans of the win pattern of the loaded decomposition and of the pairs of
// the pair patterns.

// 6: seven pairs of seven consecutive ranks of one suit, from rank 1, 2 or 3.
class SevenShiftedPairs final : public FanCheckerOf<6> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 7 and 14 to 18, 20: the pattern itself.
class ThirteenOrphansWin final : public WinPatternFan<7, 8> {};
class FourteenTilePatternWin final : public WinPatternFan<14, 2> {};
class SeventeenTilePatternWin final : public WinPatternFan<15, 3> {};
class AllSeparatePatternWin final : public WinPatternFan<16, 4> {};
class KnittedPatternWin final : public WinPatternFan<17, 5> {};
class PatternSixWin final : public WinPatternFan<18, 6> {};
class SetsAndPairWin final : public WinPatternFan<20, 1> {};

// 19: pattern 7, won on a normal draw.
class PatternSevenSelfDrawnWin final : public FanCheckerOf<19> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 34 to 36: seven pairs in which one, two or three pairs occur twice.
class RepeatedPairPattern final : public FanCheckerOf<34> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

class TwoRepeatedPairs final : public FanCheckerOf<35> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

class ThreeRepeatedPairs final : public FanCheckerOf<36> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 45: the 17-tile pattern with every pair of two equal tiles as held.
class PlainPairsSeventeen final : public FanCheckerOf<45> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 46: the 17-tile pattern with a pair completed by a wild tile.
class WildPairSeventeen final : public FanCheckerOf<46> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 68: the knitted pattern holding all seven honours.
class KnittedAllHonours final : public FanCheckerOf<68> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 120: one suit only and a repeated pair.
class OneSuitRepeatedPair final : public AllOfFan<120, OneSuitOnly, RepeatedPairPattern> {};

// 174 and 175: the 14-tile pattern won on a discard or on a normal draw.
class FourteenTilePatternOnDiscard final : public FanCheckerOf<174> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

class FourteenTilePatternSelfDrawn final : public FanCheckerOf<175> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 176: fan 175 with a repeated pair and four copies of the last discard in
// the hand.
class SelfDrawnPatternFourOfLastDiscard final : public FanCheckerOf<176> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 177: fan 175 with four copies of the last discard in the hand.
class SelfDrawnPatternFourCopies final : public FanCheckerOf<177> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
