#pragma once

#include "mahjong/fans/MahFanChecker.h"

// Fans of how the hand was won: the phase of the winning tile and the wild
// tiles the seat drew or discarded.

// 39: won on the draw that replaced a kong.
class KongReplacementWin final : public FanCheckerOf<39> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 58: the length of the seat's run of wild discards, counted only when the
// hand was won with a self-drawn wild pair (fan 59).
class WildDiscardRunLength final : public FanCheckerOf<58> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 59: self-drawn, and the drawn tile completes a pair with a wild tile.
class SelfDrawnWildPair final : public FanCheckerOf<59> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
