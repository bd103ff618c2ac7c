#include "mahjong/fans/checkers/PungFans.h"

#include <array>

namespace pungs {

namespace {

// Pungs of the tile and of each step from it.
bool PungsAt(const MahFanCalc& calc, MahTile tile, std::initializer_list<int> steps)
{
    return HasAtSteps(tile, steps, [&](MahTile t) { return calc.CountPungs(t) >= 1; });
}

} // namespace

bool FourStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    return rules.IsSuitedTile(tile) && PungsAt(calc, tile, {1, 2, 3});
}

bool ThreeStepFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    return rules.IsSuitedTile(tile) && PungsAt(calc, tile, {1, 2});
}

bool ThreeStepAnyKindFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return PungsAt(calc, tile, {1, 2});
}

bool StepThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return StepsThroughSuits(tile, [&](MahTile t) { return calc.CountPungs(t) >= 1; });
}

bool SameRankTwoSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return PungsAt(calc, tile, {0x10}) || PungsAt(calc, tile, {0x20});
}

bool OneAndNineFrom(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    if (!rules.IsRank1(tile))
        return false;
    const MahTile ends[] = {tile, Step(tile, 8)};
    return AllPungsOrAllKongs(calc, ends);
}

bool SameRankThreeSuitsFrom(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    const MahTile suits[] = {tile, Step(tile, 0x10), Step(tile, 0x20)};
    return AllPungsOrAllKongs(calc, suits);
}

} // namespace pungs

std::int16_t SameRankPungsThreeSuits::Check(std::int16_t, std::uint8_t)
{
    // A rank whose character tile has a pung or kong is a face, so only the
    // characters among the faces need trying.
    const MahFanCalc& calc = *GetOwner();
    return AnyDistinctFace(calc, [&](MahTile face) {
               return face >= 0x11 && face <= 0x19 && HasPungOrKong(calc, face)
                   && HasPungOrKong(calc, Step(face, 0x10)) && HasPungOrKong(calc, Step(face, 0x20));
           })
        ? 1
        : 0;
}

std::int16_t UnkongedFourOfAKind::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    // Whether each tile has a kong, asked once per tile.
    std::array<std::int8_t, 256> kong;
    kong.fill(-1);
    TileList faces;
    AnyFace(calc, [&](MahTile face) {
        if (kong[face] < 0)
            kong[face] = calc.CountKongGroups(face) != 0 ? 1 : 0;
        if (kong[face] == 0)
            faces.push_back(face);
        return false;
    });
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    GetRuleEngine()->BuildTileCounts(faces, TableWildContext(), counts, wilds);
    std::int16_t fours = 0;
    for (const std::uint8_t count : counts)
        fours += count == 4 ? 1 : 0;
    return fours;
}

std::int16_t ConcealedPungTiles::Check(std::int16_t seat, std::uint8_t)
{
    // Kept as the table plays it: every copy of a pung tile in the hand adds
    // that tile's pung count, so one concealed pung alone adds up to three.
    const MahFanCalc& calc = *GetOwner();
    std::array<std::int16_t, 256> pungs;
    pungs.fill(-1);
    int sum = 0;
    for (const MahTile tile : SeatTiles(seat)) {
        if (pungs[tile] < 0)
            pungs[tile] = calc.CountPungs(tile);
        if (pungs[tile] >= 1)
            sum += pungs[tile];
    }
    const auto total = static_cast<std::uint8_t>(sum + GetTableState()->CountConcealedKongs(seat));
    return total >= 2 ? 1 : 0;
}

std::int16_t TerminalHonourPungCount::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    const MahRuleEngine& rules = *GetRuleEngine();
    return static_cast<std::int16_t>(CountGroupsWhere(calc, [&](const MahMeld& group) {
        return AnyTile(group.faces, [&](MahTile face) {
            return (rules.IsHonourTile(face) || rules.IsRank1(face) || rules.IsRank9(face))
                && HasPungOrKong(calc, face);
        });
    }));
}
