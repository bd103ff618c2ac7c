/*
 * Scores fans from the flowers, the wild tiles held and the wild-discard run. The small readers in
 * flowerwild also serve the templates in the header, while the run and kong fans build on embedded
 * generic checkers. Those embedded checks get flag 1 instead of the caller's flag.
 */
#include "mahjong/fans/checkers/FlowerWildFans.h"

#include <algorithm>

#include "mahjong/rules/TileList.h"

namespace flowerwild {

std::int16_t FlowerCount(const MahTableState& table, std::int16_t seat)
{
    return table.GetSeatFlowerCount(seat);
}

std::int16_t SeatWildCount(const MahTableState& table, std::int16_t seat)
{
    return table.CountSeatWildTiles(seat);
}

std::int16_t SeatFlowerListSize(const MahTableState& table, std::int16_t seat)
{
    TileList flowers;
    table.GetSeatFlowers(seat, flowers);
    // The size is capped before narrowing, since a larger one would not fit the signed 16-bit
    // result.
    return static_cast<std::int16_t>(std::min<std::size_t>(flowers.size(), 0x7FFF));
}

} // namespace flowerwild

std::int16_t ThreeWildTilesHeld::Check(std::int16_t seat, std::uint8_t)
{
    return flowerwild::SeatWildCount(*GetTableState(), seat) > 2 ? 1 : 0;
}

std::int16_t NoFlowers::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->GetSeatFlowerCount(seat) == 0 ? 1 : 0;
}

std::int16_t WildTilesAsThemselves::Check(std::int16_t seat, std::uint8_t)
{
    if (flowerwild::SeatWildCount(*GetTableState(), seat) == 0)
        return 0;
    TileList kept;
    return EveryGroup(*GetOwner(),
                      [&](const MahMeld& group) {
                          IntersectTiles(group.tiles, group.faces, kept);
                          // A group of three tiles passes only when three are kept; one wild tile
                          // standing for another face leaves two.
                          return kept.size() == group.tiles.size();
                      })
        ? 1
        : 0;
}

std::int16_t KongReplacementWildPair::Check(std::int16_t seat, std::uint8_t)
{
    return CheckEmbedded<KongReplacementWin>(seat, 1) > 0 && CheckEmbedded<SelfDrawnWildPair>(seat, 1) > 0 ? 1 : 0;
}

// The answer is the run itself, not 1: a run of 2 reads history entry 17, and a phase of 6 to 8
// there gives 2.
std::int16_t WildRunSinceKong::Check(std::int16_t seat, std::uint8_t)
{
    const std::int16_t run = CheckEmbedded<WildDiscardRunLength>(seat, 1);
    if (run == 0)
        return 0;
    // The history entry n x 8 + 1 back; an entry past the end of the
    // history reads 0, which is no kong phase.
    return IsKongPhase(Phase(run * 8 + 1)) && Phase(0) == kPhaseDraw ? run : 0;
}

// The kong must stand one entry back whatever the run's length.
std::int16_t WildRunKongReplacement::Check(std::int16_t seat, std::uint8_t)
{
    const std::int16_t run = CheckEmbedded<WildDiscardRunLength>(seat, 1);
    if (run == 0)
        return 0;
    return IsKongPhase(Phase(1)) && Phase(0) == kPhaseDraw ? run : 0;
}
