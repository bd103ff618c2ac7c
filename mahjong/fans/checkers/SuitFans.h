#pragma once

#include "mahjong/fans/MahFanChecker.h"

// Fans of the suits and honours the groups are made of.

// 11: every group is of honours; groups of two or three wild tiles count as
// honour groups and are rewritten as East winds (stored under flag 0).
class AllHonourGroups final : public FanCheckerOf<11> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 31: one suit together with honours.
class OneSuitWithHonours final : public FanCheckerOf<31> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 32: one suit and no honours; wild faces are passed over.
class OneSuitOnly final : public FanCheckerOf<32> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
