/*
 * Decides the fans that turn on how many groups are pungs or kongs. The counting checkers only
 * test group types, while FourConcealedPungs and NoChowsSetsAndPair may also store the second
 * groups again with wild sets retyped as hand pungs, so later reads of the calculator find pungs
 * there. The two MostSets functions tally sets in five slots by kind and return the fullest, which
 * the header's template compares with its threshold.
 */
#include "mahjong/fans/checkers/PungCountFans.h"

#include <algorithm>
#include <array>

#include "mahjong/rules/TileList.h"

namespace {

constexpr WinPatternId kSetsAndPair = 1;

// A pair is allowed when nothing was claimed, or when it holds the claim.
bool PairHoldsClaim(const MahMeld& group, const TileList& claim)
{
    return claim.empty() || ContainsTiles(group.tiles, claim);
}

bool IsConcealedPungGroup(const MahMeld& group)
{
    return group.type == MeldConcealedKong || group.type == MeldHandPung;
}

// The five kinds of the set counts; -1 for a tile of none (a flower).
int KindOf(const MahRuleEngine& rules, MahTile tile)
{
    if (rules.IsCategory1Tile(tile))
        return 0;
    if (rules.IsCategory2Tile(tile))
        return 1;
    if (rules.IsCategory3Tile(tile))
        return 2;
    if (rules.IsWindTile(tile))
        return 3;
    if (rules.IsDragonTile(tile))
        return 4;
    return -1;
}

using KindCounts = std::array<int, 5>;

} // namespace

int MostSetsOfOneKindInGroups(const MahFanCalc& calc, const MahRuleEngine& rules)
{
    KindCounts counts{};
    AnyGroup(calc, [&](const MahMeld& group) {
        for (const MahTile face : group.faces) {
            const int kind = KindOf(rules, face);
            if (kind >= 0 && HasPungOrKong(calc, face)) {
                ++counts[kind];
                // One group scores once, however many of its faces would pass the test.
                break;
            }
        }
        return false;
    });
    return *std::max_element(counts.begin(), counts.end());
}

// Walks by index, so copies of a tile must stand side by side. For pungs of 0x11 and then 0x41, k
// goes 0, 3, 6, the first and fourth counts become 1, and the result is 1.
int MostSetsOfOneKindInHand(const MahFanCalc& calc, const MahRuleEngine& rules, const TileList& tiles)
{
    // A pung steps over its three tiles, a kong over four; any other tile
    // (a flower included) is passed over one at a time.
    KindCounts counts{};
    std::size_t k = 0;
    while (k < tiles.size()) {
        const MahTile tile = tiles[k];
        const int kind = KindOf(rules, tile);
        if (kind >= 0 && calc.CountPungs(tile) >= 1) {
            ++counts[kind];
            k += 3;
        } else if (kind >= 0 && calc.CountKongGroups(tile) >= 1) {
            ++counts[kind];
            k += 4;
        } else {
            ++k;
        }
    }
    return *std::max_element(counts.begin(), counts.end());
}

// On a draw the claim stays empty, so any pair passes; otherwise a pair must hold the claimed
// tile. A wild set passes only among the second groups.
std::int16_t FourConcealedPungs::Check(std::int16_t seat, std::uint8_t flag)
{
    MahFanCalc& calc = *GetOwner();
    if (calc.GetGroupCount() != 5)
        return 0;
    TileList claim;
    if (Phase(0) != kPhaseDraw)
        GetTableState()->GetClaimTile(seat, claim);
    const bool firstOk = std::all_of(calc.FirstGroups().begin(), calc.FirstGroups().end(), [&](const MahMeld& g) {
        return IsConcealedPungGroup(g) || (g.type == MeldPair && PairHoldsClaim(g, claim));
    });
    if (!firstOk)
        return 0;
    // Retyping works on a copy, because a later group can still fail and the calculator's groups
    // must then stay as they were.
    MeldList second = calc.SecondGroups();
    for (MahMeld& group : second) {
        if (group.type == MeldWildSet)
            group.type = MeldHandPung;
        else if (!IsConcealedPungGroup(group) && !(group.type == MeldPair && PairHoldsClaim(group, claim)))
            return 0;
    }
    if (flag == 0)
        calc.SetSecondGroups(second);
    return 1;
}

std::int16_t NoChowsSetsAndPair::Check(std::int16_t, std::uint8_t)
{
    MahFanCalc& calc = *GetOwner();
    if (calc.GetWinPatternId() != kSetsAndPair || AnyGroup(calc, IsChowGroup))
        return 0;
    // Wild sets read as pungs from here on, whatever the flag; the group
    // index is left as it was built.
    const MeldList& current = calc.SecondGroups();
    if (std::any_of(current.begin(), current.end(), [](const MahMeld& g) { return g.type == MeldWildSet; })) {
        MeldList second = current;
        for (MahMeld& group : second) {
            if (group.type == MeldWildSet)
                group.type = MeldHandPung;
        }
        calc.SetSecondGroups(second);
    }
    return 1;
}

// The test goes by type alone, so a wild set counts only once it has been retyped as a hand pung.
std::int16_t ThreeConcealedPungs::Check(std::int16_t, std::uint8_t)
{
    return CountGroupsWhere(*GetOwner(), IsConcealedPungGroup) >= 3 ? 1 : 0;
}

// Returns the count itself, not 0 or 1: four such groups give 4.
std::int16_t PungKongGroupCount::Check(std::int16_t, std::uint8_t)
{
    return static_cast<std::int16_t>(CountGroupsWhere(*GetOwner(), IsPungOrKongGroup));
}

std::int16_t ThreePungKongGroups::Check(std::int16_t, std::uint8_t)
{
    return CountGroupsWhere(*GetOwner(), IsPungOrKongGroup) == 3 ? 1 : 0;
}
