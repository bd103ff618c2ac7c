#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of whole chow hands and of the waits that completed a chow.

// 13: 1-2-3 twice, 7-8-9 twice and a pair of 5, all of one suit.
class TwinEdgeChowsFivePair final : public FanCheckerOf<13> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 27: won on the 3 of a 1-2-3 or the 7 of a 7-8-9 that no other chow
// could have taken.
class EdgeWait final : public FanCheckerOf<27> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 28: won on a 3 in the middle of a chow that no chow from or to it could
// have taken.
class ClosedWaitOnThree final : public FanCheckerOf<28> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 76: 1-2-3 and 7-8-9 in two suits, without a pair of 5 of those suits
// after them.
class TwoSuitsEdgeChows final : public FanCheckerOf<76> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 85: 1-2-3, 4-5-6 and 7-8-9, each in another suit.
class MixedSuitStraight final : public FanCheckerOf<85> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 117: four chows and a pair that is not of honours, no pung or kong.
class AllChowsPlainPair final : public FanCheckerOf<117> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
