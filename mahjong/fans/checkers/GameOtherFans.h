#pragma once

#include "mahjong/fans/MahFanChecker.h"

// The game's fans that have checkers but are not registered by the game.

// 1001: fan 59's answer.
class GameSelfDrawnWildPair final : public FanCheckerOf<1001> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1002: fan 58's count, except for seven pairs.
class GameWildDiscardRun final : public FanCheckerOf<1002> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1003: the winning tile sits in the middle of a chow formed in the hand.
class MiddleTileWait final : public FanCheckerOf<1003> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1004: one suit alone, one suit with honours, or honour groups only.
class OneSuitOrHonours final : public FanCheckerOf<1004> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1005: pair and sets without any chow.
class AllPungsHand final : public FanCheckerOf<1005> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1006: no other seat has declared a meld other than a set meld.
class OthersWithoutClaims final : public FanCheckerOf<1006> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1007: never applies.
class NeverFan final : public FanCheckerOf<1007> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1008: won on a normal draw.
class GameSelfDrawnWin final : public FanCheckerOf<1008> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 1009: no honour, no 1 and no 9 among the group faces.
class GameAllSimples final : public FanCheckerOf<1009> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
