#pragma once

#include "mahjong/fans/MahFanChecker.h"
#include "mahjong/fans/checkers/ConcealedFans.h"

// Fans of winds and dragons: honour pungs and kongs, the round and seat
// winds, and hands that hold every wind or every dragon.

// 1: five groups and a pung or kong of each wind.
class FourWindPungs final : public FanCheckerOf<1> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 2: five groups and a pung or kong of each dragon.
class ThreeDragonPungs final : public FanCheckerOf<2> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 9: five groups; three wind pungs or kongs and one wind pair.
class ThreeWindPungsWindPair final : public FanCheckerOf<9> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 10: five groups; two dragon pungs or kongs and one dragon pair.
class TwoDragonPungsDragonPair final : public FanCheckerOf<10> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 84: three wind pungs (kongs do not count).
class ThreeWindPungs final : public FanCheckerOf<84> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 95: two groups count as dragon sets.
class TwoDragonSets final : public FanCheckerOf<95> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 99: one group counts as a dragon set.
class DragonSet final : public FanCheckerOf<99> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 100: a pung of the round wind (a kong does not count).
class RoundWindPung final : public FanCheckerOf<100> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 101: a pung or kong of the seat's own wind.
class SeatWindSet final : public FanCheckerOf<101> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 146: every wind among the groups, won on a wind.
class AllWindsWinOnWind final : public FanCheckerOf<146> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 147: every wind in the hand, not won on a discard, a drawn tile a wind.
class AllWindsSelfDrawnWind final : public FanCheckerOf<147> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 148: fan 146 without the winning tile held twice (fan 115).
class AllWindsWinOnWindNoPairWait final : public FanCheckerOf<148> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 149: fan 147 without the winning tile held twice (fan 115).
class AllWindsSelfDrawnNoPairWait final : public FanCheckerOf<149> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 154: each dragon three times or more among the faces.
class ThreeDragonsThrice final : public FanCheckerOf<154> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 155: concealed, self-drawn, and fan 154.
class ConcealedSelfDrawnThreeDragons final
    : public AllOfFan<155, ConcealedFourteenSelfDrawn, SelfDrawnWin, ThreeDragonsThrice> {};

// The wind of a seat: East for the dealer, then South, West, North around
// the table.
MahTile SeatWind(std::int16_t seat, std::int16_t dealer, int playerCount);
