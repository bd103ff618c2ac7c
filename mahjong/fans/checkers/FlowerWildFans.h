#pragma once

#include "mahjong/fans/checkers/GroupScan.h"
#include "mahjong/fans/checkers/WinCircumstanceFans.h"

// Fans of the flowers set aside, the wild tiles the seat holds, and the run
// of wild tiles it has discarded.

namespace flowerwild {

std::int16_t FlowerCount(const MahTableState& table, std::int16_t seat);
std::int16_t SeatWildCount(const MahTableState& table, std::int16_t seat);
std::int16_t SeatFlowerListSize(const MahTableState& table, std::int16_t seat);

} // namespace flowerwild

// A fan that applies when the seat holds exactly N wild tiles.
template <FanId Id, int N>
class WildCountFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override
    {
        return flowerwild::SeatWildCount(*this->GetTableState(), seat) == N ? 1 : 0;
    }
};

// A fan that applies when the seat has set aside exactly N flowers.
template <FanId Id, int N>
class FlowerListFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override
    {
        return flowerwild::SeatFlowerListSize(*this->GetTableState(), seat) == N ? 1 : 0;
    }
};

// A fan that applies when the wild-discard run counted by fan 58 is N long.
template <FanId Id, int N>
class WildRunOfLengthFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t) override
    {
        return this->template CheckEmbedded<WildDiscardRunLength>(seat, 1) == N ? 1 : 0;
    }
};

// 21: more than two wild tiles held.
class ThreeWildTilesHeld final : public FanCheckerOf<21> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 22: the number of flowers set aside.
class FlowerCount final : public SeatCountFan<22, flowerwild::FlowerCount> {};

// 38: no flower set aside.
class NoFlowers final : public FanCheckerOf<38> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 47: wild tiles held, and every group stands for the tiles it holds.
class WildTilesAsThemselves final : public FanCheckerOf<47> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 48 to 51: no, one, two or three wild tiles held.
class NoWildTiles final : public WildCountFan<48, 0> {};
class OneWildTile final : public WildCountFan<49, 1> {};
class TwoWildTiles final : public WildCountFan<50, 2> {};
class ThreeWildTiles final : public WildCountFan<51, 3> {};

// 54 to 57: a wild-discard run of one, two or three tiles (56 and 57 share
// one check).
class OneWildDiscardRun final : public WildRunOfLengthFan<54, 1> {};
class TwoWildDiscardRun final : public WildRunOfLengthFan<55, 2> {};
class ThreeWildDiscardRun final : public WildRunOfLengthFan<56, 3> {};
class ThreeWildDiscardRunAlt final : public WildRunOfLengthFan<57, 3> {};

// 60: won on a kong replacement draw that completed a wild pair.
class KongReplacementWildPair final : public FanCheckerOf<60> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 61: the wild-discard run's length when a kong stood that many turns back.
class WildRunSinceKong final : public FanCheckerOf<61> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 62: the wild-discard run's length when won on a kong replacement draw.
class WildRunKongReplacement final : public FanCheckerOf<62> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 170 and 171: exactly one or two flowers set aside.
class OneFlower final : public FlowerListFan<170, 1> {};
class TwoFlowers final : public FlowerListFan<171, 2> {};
