/*
 * Tests hands by the ranks their groups show. Three fans share OutsideGroups and differ only in
 * the rank tests they pass for the groups and for the pair. The sixfold fans instead count ranks
 * over the faces, and the all-suits one first runs the plain one embedded.
 */
#include "mahjong/fans/checkers/OutsideHandFans.h"

#include <array>

namespace {

using RankTest = bool (*)(const MahRuleEngine& rules, MahTile face);

bool IsRank1Or9(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank1(face) || rules.IsRank9(face);
}

bool IsRank3Or7(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank3(face) || rules.IsRank7(face);
}

// No pung or kong; a pair's first face passes the pair test; every group
// shows an outer rank among its first three faces (a group of fewer faces
// without one passes).
bool OutsideGroups(const MahFanCalc& calc, const MahRuleEngine& rules, RankTest outer, RankTest pairTest)
{
    return EveryGroup(calc, [&](const MahMeld& group) {
        if (IsPungOrKongGroup(group))
            return false;
        // The pair is judged by its first face alone, and an empty one is refused before front()
        // is called.
        if (group.type == MeldPair && (group.faces.empty() || !pairTest(rules, group.faces.front())))
            return false;
        // A pair that passed its own test leaves here, so it never meets the outer test; this also
        // keeps the loop below within the list.
        if (group.faces.size() < 3)
            return true;
        for (std::size_t i = 0; i < 3; ++i) {
            // With the 1 or 9 test a chow 1-2-3 passes on its first face and 4-5-6 fails the whole
            // hand; with 3 or 7, a chow 3-4-5 passes.
            if (outer(rules, group.faces[i]))
                return true;
        }
        return false;
    });
}

bool IsHonourFace(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsHonourTile(face);
}

} // namespace

std::int16_t OneSuitFourPungs::Check(std::int16_t seat, std::uint8_t flag)
{
    if (CheckEmbedded<OneSuitOnly>(seat, flag) <= 0)
        return 0;
    return CountGroupsWhere(*GetOwner(), IsPungOrKongGroup) > 3 ? 1 : 0;
}

std::int16_t TerminalChowsTerminalPair::Check(std::int16_t, std::uint8_t)
{
    return OutsideGroups(*GetOwner(), *GetRuleEngine(), IsRank1Or9, IsRank1Or9) ? 1 : 0;
}

std::int16_t TerminalChowsHonourPair::Check(std::int16_t, std::uint8_t)
{
    return OutsideGroups(*GetOwner(), *GetRuleEngine(), IsRank1Or9, IsHonourFace) ? 1 : 0;
}

std::int16_t ThreeSevenChowsPair::Check(std::int16_t, std::uint8_t)
{
    return OutsideGroups(*GetOwner(), *GetRuleEngine(), IsRank3Or7, IsRank3Or7) ? 1 : 0;
}

std::int16_t SixfoldRankChows::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    const MahRuleEngine& rules = *GetRuleEngine();
    // A single honour face rejects the hand, even in the pair.
    if (AnyGroup(calc, IsPungOrKongGroup) || AnyFace(calc, [&](MahTile face) { return rules.IsHonourTile(face); }))
        return 0;
    std::array<int, 16> byRank{};
    AnyFace(calc, [&](MahTile face) {
        // Ranks are pooled across suits. Four chows of 4-5-6 in mixed suits and a pair of fives
        // count rank 5 as 4 + 2 = 6, which just reaches the limit.
        if (rules.IsSuitedTile(face))
            ++byRank[TileRank(face)];
        return false;
    });
    for (int rank = 1; rank <= 9; ++rank) {
        if (byRank[rank] >= 6)
            return 1;
    }
    return 0;
}

std::int16_t SixfoldRankAllSuits::Check(std::int16_t seat, std::uint8_t flag)
{
    if (CheckEmbedded<SixfoldRankChows>(seat, flag) <= 0)
        return 0;
    const MahRuleEngine& rules = *GetRuleEngine();
    const MahFanCalc& calc = *GetOwner();
    // The suits are looked for over the whole hand, so they need not be the ones that hold the
    // repeated rank.
    return AnyFace(calc, [&](MahTile face) { return rules.IsCategory1Tile(face); })
            && AnyFace(calc, [&](MahTile face) { return rules.IsCategory2Tile(face); })
            && AnyFace(calc, [&](MahTile face) { return rules.IsCategory3Tile(face); })
        ? 1
        : 0;
}
