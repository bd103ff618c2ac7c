#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of claimed and concealed groups and of the winning tile itself.

// 29: no claimed chow, pung or exposed kong (concealed and added kongs may
// stand).
class NoClaimedMelds final : public FanCheckerOf<29> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 30: no claimed chow or pung.
class NoClaimedChowOrPung final : public FanCheckerOf<30> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 93: only claimed melds, added kongs and pairs, a pair only when won on a
// discard.
class AllClaimedDiscardWin final : public FanCheckerOf<93> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 97: only concealed kongs and the decomposition's chows, pungs and pairs,
// a pair only when won on a normal draw.
class ConcealedSelfDrawnGroups final : public FanCheckerOf<97> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 102: no meld on the table and fourteen tiles, won on a normal draw.
class ConcealedFourteenSelfDrawn final : public FanCheckerOf<102> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 115: the winning tile is held exactly twice in the hand and claim tile.
class WinningTileTwice final : public FanCheckerOf<115> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 116: won on a normal draw.
class SelfDrawnWin final : public FanCheckerOf<116> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
