/*
 * Scores the fans of winds and dragons, each Check answering 1 or 0. Most checks scan the groups
 * of the loaded decomposition through GetOwner, asking either for a face or for its count of pungs
 * and kongs. The checks for a win on a wind also read the phase and the last discarded or drawn
 * tile from the table, and the self-drawn one looks at the seat's tiles instead of the groups. The
 * two checks without a pair wait build on these by running other checkers embedded with the same
 * seat and flag.
 */
#include "mahjong/fans/checkers/HonourFans.h"

#include "mahjong/fans/checkers/GroupScan.h"
#include "mahjong/rules/TileList.h"

namespace {

constexpr MahTile kWinds[] = {0x41, 0x42, 0x43, 0x44};
constexpr MahTile kDragons[] = {0x51, 0x52, 0x53};

// Stops at the first listed tile with neither a pung nor a kong. It says nothing about the number
// of groups, so the callers test for five groups themselves.
template <std::size_t N>
bool EachHasPungOrKong(const MahFanCalc& calc, const MahTile (&tiles)[N])
{
    for (const MahTile tile : tiles) {
        if (!HasPungOrKong(calc, tile))
            return false;
    }
    return true;
}

// Five groups, `sets` of the honours held as pungs (or kongs where a tile
// has no pung) and exactly one pair among them.
template <std::size_t N>
bool SetsAndOnePair(const MahFanCalc& calc, const MahTile (&tiles)[N], int sets)
{
    // The sets and the pair need not fill the hand. For winds, three sets and a pair fix four of
    // the five groups; for dragons, two sets and a pair fix three, and the rest may be anything.
    if (calc.GetGroupCount() != 5)
        return false;
    int pairs = 0;
    int pungs = 0;
    for (const MahTile tile : tiles) {
        pairs += calc.CountPairGroups(tile);
        const int pungCount = calc.CountPungs(tile);
        // Kongs are read only when the tile has no pung, so one tile never adds both counts.
        pungs += pungCount != 0 ? pungCount : calc.CountKongGroups(tile);
    }
    // Both tests are exact. Pungs of 0x41 and 0x42, a kong of 0x43 and a pair of 0x44 give pungs 3
    // and pairs 1, which passes for sets 3; four wind sets give 4 and fail.
    return pairs == 1 && pungs == sets;
}

// Groups counted as dragon sets: a group counts once, at its first dragon
// face that has a pung somewhere, else at its first that has a kong.
int DragonSetCount(const MahFanCalc& calc, const MahRuleEngine& rules)
{
    return CountGroupsWhere(calc, [&](const MahMeld& group) {
        for (const MahTile face : group.faces) {
            // The counts are taken by face over the whole decomposition, and the type of the group
            // at hand is not tested.
            if (rules.IsDragonTile(face) && (calc.CountPungs(face) >= 1 || calc.CountKongGroups(face) >= 1))
                return true;
        }
        return false;
    });
}

template <std::size_t N>
bool HoldsEach(const TileList& tiles, const MahTile (&wanted)[N])
{
    for (const MahTile tile : wanted) {
        if (!HasTile(tiles, tile))
            return false;
    }
    return true;
}

} // namespace

MahTile SeatWind(std::int16_t seat, std::int16_t dealer, int playerCount)
{
    // Guards the modulo below against division by zero. The 0 returned is none of the codes in
    // kWinds.
    if (playerCount <= 0)
        return 0;
    // The remainder keeps the sign of the dividend in C++, so the player count is added and the
    // modulo taken again. Seat 0 with dealer 3 and four players gives -3, then 1, one step past
    // East; the dealer's own seat gives 0.
    const int offset = ((seat - dealer) % playerCount + playerCount) % playerCount;
    return Step(kEastWind, offset);
}

std::int16_t FourWindPungs::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    return calc.GetGroupCount() == 5 && EachHasPungOrKong(calc, kWinds) ? 1 : 0;
}

std::int16_t ThreeDragonPungs::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    return calc.GetGroupCount() == 5 && EachHasPungOrKong(calc, kDragons) ? 1 : 0;
}

std::int16_t ThreeWindPungsWindPair::Check(std::int16_t, std::uint8_t)
{
    return SetsAndOnePair(*GetOwner(), kWinds, 3) ? 1 : 0;
}

std::int16_t TwoDragonPungsDragonPair::Check(std::int16_t, std::uint8_t)
{
    return SetsAndOnePair(*GetOwner(), kDragons, 2) ? 1 : 0;
}

std::int16_t ThreeWindPungs::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    const int pungs = CountGroupsWhere(*GetOwner(), [&](const MahMeld& group) {
        // The empty test must come first, because front() on an empty list is undefined. Unlike
        // the checks above, this one asks for no total of five groups.
        return !group.faces.empty() && rules.IsWindTile(group.faces.front())
            && (group.type == MeldPung || group.type == MeldHandPung);
    });
    return pungs >= 3 ? 1 : 0;
}

std::int16_t TwoDragonSets::Check(std::int16_t, std::uint8_t)
{
    // The same count serves DragonSet with a limit of 1, so that fan also holds whenever this one
    // does.
    return DragonSetCount(*GetOwner(), *GetRuleEngine()) >= 2 ? 1 : 0;
}

std::int16_t DragonSet::Check(std::int16_t, std::uint8_t)
{
    return DragonSetCount(*GetOwner(), *GetRuleEngine()) >= 1 ? 1 : 0;
}

std::int16_t RoundWindPung::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    // The round wind letters 'A' to 'D' are the wind tile codes.
    const MahTile round = GetTableState()->GetRoundWind();
    // Only CountPungs is asked, so a kong of the round wind leaves the result at 0; the seat wind
    // check below accepts either.
    return AnyFace(calc, [&](MahTile face) { return face == round; }) && calc.CountPungs(round) >= 1 ? 1 : 0;
}

std::int16_t SeatWindSet::Check(std::int16_t seat, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    const MahTableState& table = *GetTableState();
    const MahTile wind = SeatWind(seat, static_cast<std::int16_t>(table.GetDealer()), table.GetPlayerCount());
    return AnyFace(calc, [&](MahTile face) { return face == wind; }) && HasPungOrKong(calc, wind) ? 1 : 0;
}

std::int16_t AllWindsWinOnWind::Check(std::int16_t, std::uint8_t)
{
    const MahFanCalc& calc = *GetOwner();
    // One face of each wind is enough here, in whatever kind of group it stands.
    for (const MahTile wind : kWinds) {
        if (!AnyFace(calc, [&](MahTile face) { return face == wind; }))
            return 0;
    }
    const MahTableState& table = *GetTableState();
    const MahRuleEngine& rules = *GetRuleEngine();
    // The phase decides which tile counts as the winning one: the last discard or the last drawn
    // tile.
    const std::uint8_t phase = Phase(0);
    if (phase == kPhaseDiscard)
        return rules.IsWindTile(table.GetLastDiscard()) ? 1 : 0;
    if (phase == kPhaseDraw)
        return rules.IsWindTile(table.GetLastDrawnTile()) ? 1 : 0;
    // In a phase that is neither discard nor draw no winning tile is tested, and holding the four
    // winds is enough.
    return 1;
}

std::int16_t AllWindsSelfDrawnWind::Check(std::int16_t seat, std::uint8_t)
{
    if (!HoldsEach(SeatTiles(seat), kWinds))
        return 0;
    const std::uint8_t phase = Phase(0);
    // A win on a discard is refused outright, whatever the tile; the draw phase still needs the
    // drawn tile to be a wind.
    if (phase == kPhaseDiscard)
        return 0;
    if (phase == kPhaseDraw)
        return GetRuleEngine()->IsWindTile(GetTableState()->GetLastDrawnTile()) ? 1 : 0;
    return 1;
}

std::int16_t AllWindsWinOnWindNoPairWait::Check(std::int16_t seat, std::uint8_t flag)
{
    // The exclusion runs first and overrides the rest: a positive WinningTileTwice gives 0 even
    // when all four winds are held and the win is on a wind.
    if (CheckEmbedded<WinningTileTwice>(seat, flag) > 0)
        return 0;
    return CheckEmbedded<AllWindsWinOnWind>(seat, flag) > 0 ? 1 : 0;
}

std::int16_t AllWindsSelfDrawnNoPairWait::Check(std::int16_t seat, std::uint8_t flag)
{
    // Same exclusion as in the check above, but placed before the self-drawn variant.
    if (CheckEmbedded<WinningTileTwice>(seat, flag) > 0)
        return 0;
    return CheckEmbedded<AllWindsSelfDrawnWind>(seat, flag) > 0 ? 1 : 0;
}

std::int16_t ThreeDragonsThrice::Check(std::int16_t, std::uint8_t)
{
    int counts[3] = {};
    AnyFace(*GetOwner(), [&](MahTile face) {
        // The range test keeps the index within 0 to 2; other faces would write outside the array.
        if (face >= kFirstDragon && face < kFirstDragon + 3)
            ++counts[face - kFirstDragon];
        // Returning false keeps the scan going, so AnyFace serves as a loop over the faces and its
        // result is ignored.
        return false;
    });
    // Faces are counted, not groups, so the three copies of a dragon need not form a pung.
    return counts[0] >= 3 && counts[1] >= 3 && counts[2] >= 3 ? 1 : 0;
}
