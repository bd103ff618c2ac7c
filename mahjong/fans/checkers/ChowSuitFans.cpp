/*
 * Tests fans about fives lying in chows, tiles shared between a pung or pair and chows, and the
 * number of chows in each suit. Some checks walk the faces of the loaded groups, others walk the
 * seat's hand tiles and ask the calculator's chow counts about each one.
 */
#include "mahjong/fans/checkers/ChowSuitFans.h"

namespace {

constexpr MahTile kFives[] = {0x15, 0x25, 0x35};

bool IsFive(MahTile tile)
{
    return tile == kFives[0] || tile == kFives[1] || tile == kFives[2];
}

// A chow from the tile, or one that holds it as its second or third tile.
bool InSomeChow(const MahFanCalc& calc, MahTile tile)
{
    // For 0x15 the three possible starts are 0x15, 0x14 and 0x13.
    return calc.CountChowsFrom(tile) >= 1 || calc.CountChowsFrom(Step(tile, -1)) >= 1
        || calc.CountChowsFrom(Step(tile, -2)) >= 1;
}

std::size_t SuitIndex(const MahRuleEngine& rules, MahTile tile)
{
    const std::uint8_t category = rules.GetTileCategory(tile);
    // Slot 0 gathers whatever is not suited; the per-suit counters clear it before they return.
    return category >= 1 && category <= 3 ? category : 0;
}

// Tiles of the hand that are a five and lie in a chow, counted until the
// count exceeds `enough`.
int FivesInChowsOfHand(const MahFanCalc& calc, const TileList& tiles, int enough)
{
    int fives = 0;
    for (const MahTile tile : tiles) {
        // Each tile counts on its own, so three copies of 0x15 and a single chow holding it give
        // 3. With enough at 2 the loop stops at that third five, and callers compare with > for
        // the same reason.
        if (IsFive(tile) && InSomeChow(calc, tile) && ++fives > enough)
            break;
    }
    return fives;
}

} // namespace

namespace chowsuit {

bool PungTileInChow(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    return calc.CountPungs(tile) >= 1 && InSomeChow(calc, tile);
}

bool PairTileInTwoChows(const MahFanCalc& calc, const MahRuleEngine&, MahTile tile)
{
    if (calc.CountPairGroups(tile) < 1)
        return false;
    const int from = calc.CountChowsFrom(tile);
    // At least one chow must start at the tile: for a pair of 0x15, chows from 0x15 and 0x13
    // qualify.
    return from >= 2
        || (from >= 1 && (calc.CountChowsFrom(Step(tile, -1)) >= 1 || calc.CountChowsFrom(Step(tile, -2)) >= 1));
}

bool PungTileInChowOrTwoPairs(const MahFanCalc& calc, const MahRuleEngine& rules, MahTile tile)
{
    return PungTileInChow(calc, rules, tile) || calc.CountPairGroups(tile) >= 2;
}

SuitCounts ChowsPerSuitInGroups(const MahFanCalc& calc, const MahRuleEngine& rules)
{
    SuitCounts counts{};
    AnyGroup(calc, [&](const MahMeld& group) {
        if (IsChowGroup(group) && !group.faces.empty() && rules.IsSuitedTile(group.faces.front()))
            ++counts[SuitIndex(rules, group.faces.front())];
        // Answering false keeps the scan going, so AnyGroup serves as a plain loop over the
        // groups.
        return false;
    });
    counts[0] = 0;
    return counts;
}

SuitCounts ChowsPerSuitInHand(const MahFanCalc& calc, const MahRuleEngine& rules, const TileList& tiles)
{
    // Kept as the table plays it: only every third tile is read, as if the
    // hand were laid out chow by chow.
    SuitCounts counts{};
    // A hand of 14 tiles is read at positions 0, 3, 6, 9 and 12.
    for (std::size_t k = 0; k < tiles.size(); k += 3) {
        if (calc.CountChowsFrom(tiles[k]) >= 1)
            ++counts[SuitIndex(rules, tiles[k])];
    }
    counts[0] = 0;
    return counts;
}

} // namespace chowsuit

std::int16_t FiveChowInEverySuit::Check(std::int16_t, std::uint8_t)
{
    bool seen[3] = {};
    AnyGroup(*GetOwner(), [&](const MahMeld& group) {
        if (IsChowGroup(group)) {
            for (const MahTile face : group.faces) {
                for (int suit = 0; suit < 3; ++suit)
                    seen[suit] = seen[suit] || face == kFives[suit];
            }
        }
        // Ends the scan once a five of each suit has been seen.
        return seen[0] && seen[1] && seen[2];
    });
    return seen[0] && seen[1] && seen[2] ? 1 : 0;
}

std::int16_t FiveInChowsHand::Check(std::int16_t seat, std::uint8_t)
{
    return FivesInChowsOfHand(*GetOwner(), SeatTiles(seat), 2) > 2 ? 1 : 0;
}

std::int16_t FiveInChowsHandFour::Check(std::int16_t seat, std::uint8_t)
{
    return FivesInChowsOfHand(*GetOwner(), SeatTiles(seat), 3) > 3 ? 1 : 0;
}

std::int16_t FourFivesInChows::Check(std::int16_t, std::uint8_t)
{
    int fives = 0;
    AnyGroup(*GetOwner(), [&](const MahMeld& group) {
        if (IsChowGroup(group)) {
            // Counts faces in the groups, not hand tiles, so one chow adds at most one five.
            for (const MahTile face : group.faces)
                fives += IsFive(face) ? 1 : 0;
        }
        return false;
    });
    return fives >= 4 ? 1 : 0;
}
