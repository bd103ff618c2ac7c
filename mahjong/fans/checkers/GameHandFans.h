#pragma once

#include "mahjong/fans/MahFanChecker.h"

// The game's fans of the whole hand: they read the seat's tiles and declared
// melds rather than the loaded groups.

// 1010: no suited tile in the hand or the declared melds.
class AllHonoursHand final : public FanCheckerOf<1010> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1011: only 2, 5 and 8 of the suits in the hand and the declared melds.
class All258Hand final : public FanCheckerOf<1011> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1012: seven pairs of 2, 5 and 8.
class All258SevenPairs final : public FanCheckerOf<1012> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1013: seven pairs of one suit.
class OneSuitSevenPairs final : public FanCheckerOf<1013> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1016: fourteen concealed tiles that form seven pairs, wild tiles helping.
class SevenPairsHand final : public FanCheckerOf<1016> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1017: one suit and no honours; wild tiles are passed over, a substitute
// tile reads as the first wild tile.
class OneSuitHand final : public FanCheckerOf<1017> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
