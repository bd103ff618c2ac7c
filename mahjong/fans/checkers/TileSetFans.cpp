/*
 * Supplies the tile tests that the header passes as template arguments to its every-face and
 * every-group fans, and the checkers that need more than one yes or no per face. Those checkers
 * mostly scan the groups with a lambda that records what it saw in captured variables, then
 * combine these into 0 or 1. SuitTripleEndsWait instead counts the tiles of the hand. Nothing here
 * changes the calculator's groups.
 */
#include "mahjong/fans/checkers/TileSetFans.h"

#include <bitset>

#include "mahjong/rules/TileList.h"

namespace tileset {

namespace {

template <std::size_t N>
bool IsOneOf(MahTile face, const MahTile (&tiles)[N])
{
    for (const MahTile tile : tiles) {
        if (face == tile)
            return true;
    }
    return false;
}

} // namespace

// Compares tile codes directly and needs no engine; the parameter stays so that the signature fits
// the template argument of EveryFaceFan.
bool IsGreenTile(const MahRuleEngine&, MahTile face)
{
    constexpr MahTile kGreen[] = {0x22, 0x23, 0x24, 0x26, 0x28, 0x52};
    return IsOneOf(face, kGreen);
}

bool IsTerminal(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank1(face) || rules.IsRank9(face);
}

bool IsEvenRank(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank2(face) || rules.IsRank4(face) || rules.IsRank6(face) || rules.IsRank8(face);
}

bool IsUpperThree(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank7(face) || rules.IsRank8(face) || rules.IsRank9(face);
}

bool IsMiddleThree(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank4(face) || rules.IsRank5(face) || rules.IsRank6(face);
}

bool IsLowerThree(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank1(face) || rules.IsRank2(face) || rules.IsRank3(face);
}

bool IsRankFive(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsRank5(face);
}

// An honour has no rank, so the rank bands already refuse it.
bool IsUpperFour(const MahRuleEngine& rules, MahTile face)
{
    return !rules.IsHonourTile(face) && (rules.IsRank6(face) || IsUpperThree(rules, face));
}

bool IsLowerFour(const MahRuleEngine& rules, MahTile face)
{
    return !rules.IsHonourTile(face) && (IsLowerThree(rules, face) || rules.IsRank4(face));
}

// Only an exact code from the list passes, so 0x36 and 0x37 fail although their neighbours 0x35
// and 0x38 are in it.
bool IsChosenDotBambooWhite(const MahRuleEngine&, MahTile face)
{
    constexpr MahTile kChosen[] = {0x31, 0x32, 0x33, 0x34, 0x35, 0x38, 0x39,
                                   0x22, 0x24, 0x25, 0x26, 0x28, 0x29, 0x53};
    return IsOneOf(face, kChosen);
}

// Works by exclusion: a face passes when it is neither honour nor terminal, without a test that it
// belongs to a suit.
bool IsSimple(const MahRuleEngine& rules, MahTile face)
{
    return !rules.IsHonourTile(face) && !IsTerminal(rules, face);
}

bool IsNotHonour(const MahRuleEngine& rules, MahTile face)
{
    return !rules.IsHonourTile(face);
}

bool IsHonour(const MahRuleEngine& rules, MahTile face)
{
    return rules.IsHonourTile(face);
}

} // namespace tileset

namespace {

constexpr int kRanks = 9;

bool IsSuitCategory(std::uint8_t category)
{
    return category >= 1 && category <= 3;
}

} // namespace

// Takes the suit from the winning tile and then demands exact counts in the hand: three each of
// ranks 1 and 9 and one each of 2 to 8, which makes 3 + 7 + 3 = 13 tiles. Any meld on the table
// rules the fan out.
std::int16_t SuitTripleEndsWait::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    const MahRuleEngine& rules = *GetRuleEngine();
    if (GetOwner()->GetGroupCount() != 5 || table.GetMeldCount(seat) != 0)
        return 0;
    TileList claim;
    table.GetClaimTile(seat, claim);
    // This return also guards the call to front() below, which is undefined on an empty list.
    if (claim.empty())
        return 0;
    const std::uint8_t suit = rules.GetTileCategory(claim.front());
    if (!IsSuitCategory(suit))
        return 0;
    // The hand without the winning tile; wild tiles are counted apart, so a
    // wild tile never stands in for one of the needed ranks.
    TileList hand;
    table.GetHand(seat, hand);
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    rules.BuildTileCounts(hand, TableWildContext(), counts, wilds);
    for (int rank = 1; rank <= kRanks; ++rank) {
        const int wanted = rank == 1 || rank == kRanks ? 3 : 1;
        // The index is the tile code: suit 2 and rank 9 give 0x29. The match is exact, so a fourth
        // copy of a 1 or a second 5 fails just as a missing tile does.
        if (counts[suit * 0x10 + rank] != wanted)
            return 0;
    }
    return 1;
}

std::int16_t AllSuitTerminals::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    // Keeps groups without a single face from passing as all terminals.
    bool seen = false;
    const bool all = EveryFace(*GetOwner(), [&](MahTile face) {
        seen = true;
        return tileset::IsTerminal(rules, face);
    });
    return all && seen ? 1 : 0;
}

std::int16_t TwoSuitsOnly::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    std::bitset<4> suits;
    AnyGroup(*GetOwner(), [&](const MahMeld& group) {
        for (const MahTile face : group.faces) {
            const std::uint8_t category = rules.GetTileCategory(face);
            if (IsSuitCategory(category)) {
                suits.set(category);
                // The first suited face settles the group's suit; a group without one sets no bit.
                break;
            }
        }
        return false;
    });
    // Bits 1 and 3 give 2 and pass; one suit alone or all three suits fail.
    return suits.count() == 2 ? 1 : 0;
}

std::int16_t TerminalsAndHonours::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    bool terminal = false;
    bool honour = false;
    // The first face that is neither kind returns false. The two flags may then be incomplete,
    // which does no harm because the result is 0 anyway.
    const bool all = EveryFace(*GetOwner(), [&](MahTile face) {
        if (tileset::IsTerminal(rules, face))
            terminal = true;
        else if (rules.IsHonourTile(face))
            honour = true;
        else
            return false;
        return true;
    });
    return all && terminal && honour ? 1 : 0;
}

std::int16_t AllFiveKinds::Check(std::int16_t, std::uint8_t)
{
    const MahRuleEngine& rules = *GetRuleEngine();
    bool characters = false, bamboo = false, dots = false, wind = false, dragon = false;
    // Each flag stays set once true, and the lambda reports true as soon as all five are, so the
    // scan can end early. One wind and one dragon are enough.
    AnyFace(*GetOwner(), [&](MahTile face) {
        characters = characters || rules.IsCategory1Tile(face);
        bamboo = bamboo || rules.IsCategory2Tile(face);
        dots = dots || rules.IsCategory3Tile(face);
        wind = wind || rules.IsWindTile(face);
        dragon = dragon || rules.IsDragonTile(face);
        return characters && bamboo && dots && wind && dragon;
    });
    return characters && bamboo && dots && wind && dragon ? 1 : 0;
}
