#pragma once

#include "mahjong/fans/checkers/ConcealedFans.h"
#include "mahjong/fans/checkers/GroupScan.h"
#include "mahjong/fans/checkers/SuitFans.h"
#include "mahjong/fans/checkers/TileSetFans.h"

// Fans of chow hands held by their outer ranks (1 and 9, or 3 and 7), of a
// rank repeated through the chows, and the concealed self-drawn hands that
// add one of these tests (or another tile-set test) to fans 102 and 116.

// 119: one suit only with four pungs or kongs.
class OneSuitFourPungs final : public FanCheckerOf<119> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 150: no pung, every group showing a 1 or a 9, a pair of 1 or 9.
class TerminalChowsTerminalPair final : public FanCheckerOf<150> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 152: as fan 150 with an honour pair.
class TerminalChowsHonourPair final : public FanCheckerOf<152> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 162: as fan 150 with ranks 3 and 7.
class ThreeSevenChowsPair final : public FanCheckerOf<162> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 164: chows only, some rank counted six times among the suited faces.
class SixfoldRankChows final : public FanCheckerOf<164> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 166: fan 164 with characters, bamboo and dots among the faces.
class SixfoldRankAllSuits final : public FanCheckerOf<166> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// Concealed, self-drawn, and one more test.
template <FanId Id, class Test>
class ConcealedSelfDrawnFan : public AllOfFan<Id, ConcealedFourteenSelfDrawn, SelfDrawnWin, Test> {};

class ConcealedSelfDrawnTerminalChows final : public ConcealedSelfDrawnFan<151, TerminalChowsTerminalPair> {};
class ConcealedSelfDrawnTerminalChowsHonourPair final
    : public ConcealedSelfDrawnFan<153, TerminalChowsHonourPair> {};
class ConcealedSelfDrawnAllHonours final : public ConcealedSelfDrawnFan<157, AllHonourTiles> {};
class ConcealedSelfDrawnThreeSevenChows final : public ConcealedSelfDrawnFan<163, ThreeSevenChowsPair> {};
class ConcealedSelfDrawnSixfoldRank final : public ConcealedSelfDrawnFan<165, SixfoldRankChows> {};
class ConcealedSelfDrawnSixfoldRankAllSuits final : public ConcealedSelfDrawnFan<167, SixfoldRankAllSuits> {};
class ConcealedSelfDrawnOneSuit final : public ConcealedSelfDrawnFan<173, OneSuitOnly> {};
