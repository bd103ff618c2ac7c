/*
 * Counts kongs and turns the counts into fan results. Most of it asks the table for the seat's
 * kongs, while ExposedKongTileCount sums over the loaded groups and returns that sum rather than 1
 * or 0.
 */
#include "mahjong/fans/checkers/KongFans.h"

namespace kongs {

std::int16_t SeatKongs(const MahTableState& table, std::int16_t seat)
{
    return table.CountKongs(seat);
}

std::int16_t WeightedSeatKongs(const MahTableState& table, std::int16_t seat)
{
    // One exposed, one concealed and one added kong give 1 + 2 + 1 = 4.
    return static_cast<std::int16_t>(table.CountExposedKongs(seat) + 2 * table.CountConcealedKongs(seat)
                                     + table.CountAddedKongs(seat) + table.CountType8Melds(seat));
}

} // namespace kongs

std::int16_t TwoConcealedKongs::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->CountConcealedKongs(seat) > 1 ? 1 : 0;
}

std::int16_t TwoExposedKongs::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->CountExposedKongs(seat) > 1 ? 1 : 0;
}

std::int16_t ConcealedKong::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->CountConcealedKongs(seat) != 0 ? 1 : 0;
}

std::int16_t ExposedKongTileCount::Check(std::int16_t, std::uint8_t)
{
    int faces = 0;
    // The callback returns false so that no group ends the scan early; two exposed kongs of four
    // faces each give 8.
    AnyGroup(*GetOwner(), [&](const MahMeld& group) {
        if (group.type == MeldExposedKong)
            faces += static_cast<int>(group.faces.size());
        return false;
    });
    return static_cast<std::int16_t>(faces);
}
