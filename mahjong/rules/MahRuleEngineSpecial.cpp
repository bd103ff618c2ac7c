// Special winning shapes: seven pairs, all-separate tiles, thirteen orphans
// and the knitted hands.

#include <algorithm>
#include <cstdlib>

#include "mahjong/rules/KnittedRows.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"

namespace {

// Neighbour lookups such as code - 2 may leave the table, so a code outside 0 to kTileCodeCount -
// 1 counts as no tiles instead of being used as an index.
std::uint8_t CountAt(const TileCountArray& counts, int code)
{
    return (code >= 0 && code < kTileCodeCount) ? counts[static_cast<std::size_t>(code)] : 0;
}

} // namespace

// Only parity matters: each face held an odd number of times takes one wild tile to pair it, and
// four equal tiles pass as two pairs. The hand's size is tested only for being even.
bool MahRuleEngine::IsSevenPairs(const TileCountArray& counts, int wilds) const
{
    if (wilds < 0 || (CountTiles(counts) + wilds) % 2 != 0)
        return false;
    int odd = 0;
    for (const CategoryRange& r : GetShapeRanges()) {
        for (int code = r.first; code <= r.last; ++code)
            odd += CountAt(counts, code) % 2;
    }
    // The total is even, so the wild tiles left after pairing the odd faces are even in number and
    // pair among themselves: 11 tiles with one odd face and 3 wilds leave 2 over.
    return odd <= wilds;
}

bool MahRuleEngine::IsKnittedDistinct(const TileCountArray& counts) const
{
    const ShapeRanges ranges = GetShapeRanges();
    for (int k = 0; k < 3; ++k) {
        for (int code = ranges[static_cast<std::size_t>(k)].first;
             code <= ranges[static_cast<std::size_t>(k)].last; ++code) {
            const std::uint8_t n = CountAt(counts, code);
            if (n > 1)
                return false;
            // The last code of one suit and the first of the next are 8 apart (0x19, 0x21), so
            // looking two codes either way never meets another suit. 0x11, 0x14 and 0x17 pass;
            // 0x11 with 0x13 fails at 0x11 through code + 2.
            if (n == 1
                && (CountAt(counts, code - 2) || CountAt(counts, code - 1)
                    || CountAt(counts, code + 1) || CountAt(counts, code + 2)))
                return false;
        }
    }
    // Honours form no runs, so they have no distance to keep: any of them may be absent, and only
    // a second copy fails.
    for (int k = 3; k < 5; ++k) {
        for (int code = ranges[static_cast<std::size_t>(k)].first;
             code <= ranges[static_cast<std::size_t>(k)].last; ++code) {
            if (CountAt(counts, code) > 1)
                return false;
        }
    }
    return true;
}

bool MahRuleEngine::IsThirteenOrphans(const TileCountArray& counts, int wilds) const
{
    if (wilds < 0)
        return false;
    // Only orphans and wild tiles add to the total, so any other tile leaves a 14-tile hand short.
    // Eleven single orphans, one doubled and one wild give 14, the wild standing for the one kind
    // not held.
    int total = wilds;
    int duplicated = 0;
    for (MahTile t : kOrphanTiles) {
        const std::uint8_t n = counts[t];
        // Three copies would raise the total without counting as a double, so they are refused
        // before they are added.
        if (n > 2)
            return false;
        duplicated += n == 2;
        total += n;
    }
    // One orphan may be doubled (or a wild tile stands for the double): seven
    // pairs of orphans are not thirteen orphans.
    return total == 14 && duplicated <= 1;
}

// With exactlyOnce an absent honour fails as well; without it any subset of the honours passes. A
// second copy fails either way.
bool MahRuleEngine::AllHonoursOnce(const TileCountArray& counts, const ShapeRanges& ranges,
                                   bool exactlyOnce) const
{
    for (int k = 3; k < 5; ++k) {
        for (int code = ranges[static_cast<std::size_t>(k)].first;
             code <= ranges[static_cast<std::size_t>(k)].last; ++code) {
            const std::uint8_t n = CountAt(counts, code);
            if (n > 1 || (exactlyOnce && n != 1))
                return false;
        }
    }
    return true;
}

// Walks the suited tiles present, suit by suit in ascending code order; each
// must be single with a rank of 1 to 9, and visit(suit, rank) may refuse it.
template <typename Visit>
bool MahRuleEngine::WalkSingleSuitedTiles(const TileCountArray& counts, const ShapeRanges& ranges,
                                          Visit visit) const
{
    for (int k = 0; k < 3; ++k) {
        for (int code = ranges[static_cast<std::size_t>(k)].first;
             code <= ranges[static_cast<std::size_t>(k)].last; ++code) {
            const std::uint8_t n = CountAt(counts, code);
            if (n == 0)
                continue;
            const int rank = GetTileRank(static_cast<MahTile>(code));
            // The rank is tested before visit is called, so a visitor may index a table of ten
            // entries with it unchecked.
            if (n > 1 || rank == 0 || rank > 9 || !visit(k, rank))
                return false;
        }
    }
    return true;
}

// The classes of two suits are never compared with each other. A class holds three ranks, so seven
// or more different ranks fit only when all three suits have different classes, as in 1-4-7, 2-5-8
// and 3. The callers reach that number, one through the 14 tiles less the seven honours, the other
// by needing every rank.
bool MahRuleEngine::KnittedSuits(const TileCountArray& counts, const ShapeRanges& ranges,
                                 bool needEveryRank) const
{
    // One flag per rank, shared by the suits; one rank class (mod 3) per suit.
    std::array<bool, 10> used{};
    std::array<int, 3> suitClass = {-1, -1, -1};
    const bool knitted = WalkSingleSuitedTiles(counts, ranges, [&](int suit, int rank) {
        int& cls = suitClass[static_cast<std::size_t>(suit)];
        // The first tile of a suit fixes its class: after a 1, the ranks 4 and 7 fit and 5 does
        // not. A rank already used by another suit fails even when its class fits.
        if (used[static_cast<std::size_t>(rank)] || (cls >= 0 && cls != rank % 3))
            return false;
        cls = rank % 3;
        used[static_cast<std::size_t>(rank)] = true;
        return true;
    });
    // Index 0 is no rank and stays false, so the check starts at index 1.
    if (knitted && needEveryRank)
        return std::all_of(used.begin() + 1, used.end(), [](bool b) { return b; });
    return knitted;
}

bool MahRuleEngine::IsGreaterHonoursKnitted(const TileCountArray& counts) const
{
    const ShapeRanges ranges = GetShapeRanges();
    return CountTiles(counts) == 14 && AllHonoursOnce(counts, ranges, true)
           && KnittedSuits(counts, ranges, false);
}

bool MahRuleEngine::IsKnittedStraightHonours(const TileCountArray& counts) const
{
    const ShapeRanges ranges = GetShapeRanges();
    return CountTiles(counts) == 14 && AllHonoursOnce(counts, ranges, false)
           && KnittedSuits(counts, ranges, true);
}

bool MahRuleEngine::SuitsSeparate(const TileCountArray& counts, const ShapeRanges& ranges) const
{
    // The ranks accepted so far in each suit; a new one must lie more than 2
    // from all of them, and a suit holds at most 3.
    std::array<std::array<int, 3>, 3> accepted{};
    std::array<int, 3> size{};
    return WalkSingleSuitedTiles(counts, ranges, [&](int suit, int rank) {
        const auto s = static_cast<std::size_t>(suit);
        // At most three ranks of 1 to 9 can lie more than 2 apart, as 1, 4 and 7 do, so this turns
        // away nothing the distance test would accept; it keeps the index inside the row.
        if (size[s] >= 3)
            return false;
        for (int i = 0; i < size[s]; ++i) {
            if (std::abs(rank - accepted[s][static_cast<std::size_t>(i)]) <= 2)
                return false;
        }
        accepted[s][static_cast<std::size_t>(size[s]++)] = rank;
        return true;
    });
}

bool MahRuleEngine::IsSevenHonoursSeparate(const TileCountArray& counts) const
{
    const ShapeRanges ranges = GetShapeRanges();
    return AllHonoursOnce(counts, ranges, true) && SuitsSeparate(counts, ranges);
}

// Honours are not looked at here, nor is the number of tiles: the suited tiles alone decide.
bool MahRuleEngine::IsSuitedSeparate(const TileCountArray& counts) const
{
    return SuitsSeparate(counts, GetShapeRanges());
}

// The wild tiles are set aside, and the others must fit one pattern, each using up one of its
// tiles. A hand with no other tiles gives false, because ContainsTiles refuses an empty list.
bool MahRuleEngine::IsKnittedWithHonours(const TileList& tiles, const WildContext& context) const
{
    TileList others;
    TileList wilds;
    SplitWildTiles(tiles, context, others, wilds);
    for (const auto& row : kKnittedRows) {
        TileList pattern(row.begin(), row.end());
        pattern.insert(pattern.end(), kHonourTiles.begin(), kHonourTiles.end());
        if (ContainsTiles(pattern, others))
            return true;
    }
    return false;
}
