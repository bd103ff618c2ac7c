#pragma once

#include "mahjong/fans/checkers/GroupScan.h"

// Fans of kongs: kong groups among the loaded groups, and the seat's kongs
// the table has not yet counted.

namespace kongs {

std::int16_t SeatKongs(const MahTableState& table, std::int16_t seat);
std::int16_t WeightedSeatKongs(const MahTableState& table, std::int16_t seat);

} // namespace kongs

// A fan that applies when the kong groups (exposed, concealed, added) are
// more than Fewer.
template <FanId Id, int Fewer>
class KongGroupsFan : public FanCheckerOf<Id> {
public:
    std::int16_t Check(std::int16_t, std::uint8_t) override
    {
        const MahFanCalc& calc = *this->GetOwner();
        const int kongs = calc.CountGroupsOfType(MeldExposedKong) + calc.CountGroupsOfType(MeldConcealedKong)
            + calc.CountGroupsOfType(MeldAddedKong);
        return kongs > Fewer ? 1 : 0;
    }
};

// 5 and 66: four kongs, three kongs.
class FourKongs final : public KongGroupsFan<5, 3> {};
class ThreeKongs final : public KongGroupsFan<66, 2> {};

// 24: the seat's kongs.
class KongCount final : public SeatCountFan<24, kongs::SeatKongs> {};

// 25: the seat's kongs, concealed ones counting twice.
class WeightedKongCount final : public SeatCountFan<25, kongs::WeightedSeatKongs> {};

// 94: two concealed kongs or more.
class TwoConcealedKongs final : public FanCheckerOf<94> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 98: two exposed kongs or more.
class TwoExposedKongs final : public FanCheckerOf<98> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 106: a concealed kong.
class ConcealedKong final : public FanCheckerOf<106> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};

// 113: the tiles of the exposed kong groups (four per kong).
class ExposedKongTileCount final : public FanCheckerOf<113> {
public:
    std::int16_t Check(std::int16_t seat, std::uint8_t flag) override;
};
