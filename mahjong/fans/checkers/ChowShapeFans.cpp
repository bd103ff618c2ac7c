#include "mahjong/fans/checkers/ChowShapeFans.h"

#include "mahjong/rules/TileList.h"

namespace {

constexpr WinPatternId kSetsAndPair = 1;

TileList Run(MahTile first)
{
    return {first, Step(first, 1), Step(first, 2)};
}

// The decomposition's chows (type 6), never the claimed ones.
bool HasHandChow(const MahFanCalc& calc, const TileList& faces)
{
    return AnyGroup(calc, [&](const MahMeld& g) { return g.type == MeldHandChow && g.faces == faces; });
}

// The single tile the seat wins on, 0 when there is none or more than one.
MahTile SingleClaimTile(const MahTableState& table, std::int16_t seat)
{
    TileList claim;
    table.GetClaimTile(seat, claim);
    return claim.size() == 1 ? claim.front() : 0;
}

} // namespace

std::int16_t TwinEdgeChowsFivePair::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    if (calc.GetGroupCount() != 5)
        return 0;
    for (int suit = 1; suit <= 3; ++suit) {
        const auto base = static_cast<MahTile>(suit * 0x10);
        if (calc.CountChowsFrom(Step(base, 1)) == 2 && calc.CountPairGroups(Step(base, 5)) == 1
            && calc.CountChowsFrom(Step(base, 7)) == 2)
            return 1;
    }
    return 0;
}

std::int16_t EdgeWait::Check(std::int16_t seat, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    const MahTile tile = SingleClaimTile(*GetTableState(), seat);
    if (tile == 0)
        return 0;
    const bool three = rules.IsRank3(tile);
    if (!three && !rules.IsRank7(tile))
        return 0;
    // The edge chow ends (3) or starts (7) at the tile; the open chow on its
    // other side would have taken the tile as an open wait.
    const TileList edge = three ? Run(Step(tile, -2)) : Run(tile);
    const TileList open = three ? Run(tile) : Run(Step(tile, -2));
    const MahFanCalc& calc = *GetOwner();
    return HasHandChow(calc, edge) && !HasHandChow(calc, open) ? 1 : 0;
}

std::int16_t ClosedWaitOnThree::Check(std::int16_t seat, std::uint8_t)
{
    // Kept as the table plays it: only a 3 counts as a closed wait.
    const MahRuleEngine& rules = *GetRuleEngine();
    const MahTile tile = SingleClaimTile(*GetTableState(), seat);
    if (tile == 0 || !rules.IsRank3(tile))
        return 0;
    const MahFanCalc& calc = *GetOwner();
    const bool middle = AnyGroup(calc, [&](const MahMeld& g) {
        return g.type == MeldHandChow && g.faces.size() >= 2 && g.faces[1] == tile;
    });
    return middle && !HasHandChow(calc, Run(Step(tile, -2))) && !HasHandChow(calc, Run(tile)) ? 1 : 0;
}

std::int16_t TwoSuitsEdgeChows::Check(std::int16_t, std::uint8_t)
{
    // Rank-1 faces that start both edge chows of their suit (and have no
    // pung) are counted and remembered; a 5 of a suit already remembered
    // ends the test. Kept as the table plays it: only 1s met earlier in the
    // group order are remembered.
    const MahFanCalc& calc = *GetOwner();
    const MahRuleEngine& rules = *GetRuleEngine();
    int counted = 0;
    TileList ones;
    const bool excluded = AnyFace(calc, [&](MahTile face) {
        if (rules.IsRank1(face) && calc.CountChowsFrom(face) >= 1 && calc.CountChowsFrom(Step(face, 6)) >= 1
            && calc.CountPungs(face) < 1) {
            ++counted;
            ones.push_back(face);
        }
        return rules.IsRank5(face) && HasTile(ones, Step(face, -4));
    });
    return !excluded && counted == 2 ? 1 : 0;
}

std::int16_t MixedSuitStraight::Check(std::int16_t, std::uint8_t)
{
    static constexpr MahTile kStraights[][3] = {{0x11, 0x24, 0x37}, {0x11, 0x34, 0x27}, {0x21, 0x14, 0x37},
                                                {0x21, 0x34, 0x17}, {0x31, 0x24, 0x17}, {0x31, 0x14, 0x27}};
    const MahFanCalc& calc = *GetOwner();
    if (calc.GetWinPatternId() != kSetsAndPair)
        return 0;
    for (const auto& straight : kStraights) {
        if (calc.CountChowsFrom(straight[0]) >= 1 && calc.CountChowsFrom(straight[1]) >= 1
            && calc.CountChowsFrom(straight[2]) >= 1)
            return 1;
    }
    return 0;
}

std::int16_t AllChowsPlainPair::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    int chowCount = 0;
    const bool refused = AnyGroup(*GetOwner(), [&](const MahMeld& group) {
        if (IsChowGroup(group)) {
            ++chowCount;
            return false;
        }
        if (IsPungOrKongGroup(group) || group.type == MeldCounted)
            return true;
        return group.type == MeldPair && !group.faces.empty() && rules.IsHonourTile(group.faces.front());
    });
    return !refused && chowCount == 4 ? 1 : 0;
}
