#pragma once

#include "mahjong/fans/MahFanChecker.h"

// The game's doubling fans. Both may search every decomposition of the hand
// for a big hand fan, from inside the evaluation of one decomposition.

// 1014: a win that does not rest on wild tiles.
class HardWinDouble final : public FanCheckerOf<1014> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1015: a big hand won on the draw that replaced a kong.
class KongReplacementWinDouble final : public FanCheckerOf<1015> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
