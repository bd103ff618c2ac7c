// Winning shapes of sets and one pair, with and without wild tiles.
//
// Without wild tiles the shape is found by an exhaustive search: take the
// first tile left and try it in a pung, the pair, then a chow. On the
// standard tile set, read through the engine's own operations, the plain
// family settles the same answer group by group (StandardGroups). With wild
// tiles the hand is walked group by group (honours, characters, bamboo,
// dots); each group takes the fewest wild tiles with which it decomposes,
// with the pair or without it, and the wild tiles left over must form sets
// (and the pair when no group made one).

#include <algorithm>
#include <climits>
#include <initializer_list>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/StandardGroups.h"

namespace {

// Counts of five or more (only from bad input or a custom tile set) are
// reduced by whole pungs rather than ignored.
std::uint8_t PeelPungs(std::uint8_t count)
{
    while (count >= 5)
        count = static_cast<std::uint8_t>(count - 3);
    return count;
}

// c[n] = the number of the first `length` positions holding exactly n tiles.
std::array<int, 5> CountPositions(const GroupBuffer& group, int length)
{
    std::array<int, 5> c{};
    for (int p = 0; p < std::min(length, kGroupLength); ++p) {
        const std::uint8_t n = PeelPungs(group[static_cast<std::size_t>(p)]);
        if (n >= 1)
            ++c[n];
    }
    return c;
}

int GroupSum(const GroupBuffer& group)
{
    int sum = 0;
    for (std::uint8_t c : group)
        sum += c;
    return sum;
}

// Copies a range of codes into the group from position `at`; false when the
// range does not fit the positions up to `limit`.
bool CopyGroup(const TileCountArray& counts, int first, int last, GroupBuffer& group, int& at,
               int limit)
{
    for (int code = first; code <= last; ++code) {
        if (at >= limit)
            return false;
        group[static_cast<std::size_t>(at++)] = counts[static_cast<std::size_t>(code)];
    }
    return true;
}

} // namespace

// The codes of categories 1-5 in search order, with their categories.
struct MahRuleEngine::SearchOrder {
    std::array<std::uint8_t, 5 * kTileCodeCount> code;
    std::array<std::uint8_t, 5 * kTileCodeCount> category;
    int size = 0;
};

MahRuleEngine::ShapeRanges MahRuleEngine::GetShapeRanges() const
{
    // The implementation answers for the engine's own operations directly.
    const bool own = OwnCategoryRanges();
    const MahRuleEngineImpl& impl = *GetImpl();
    ShapeRanges ranges;
    for (int k = 1; k <= 5; ++k) {
        const int first = own ? impl.FirstOfCategory(k) : FirstTileOfCategory(k);
        const int last = std::min<int>(own ? impl.LastOfCategory(k) : LastTileOfCategory(k), kTileCodeCount - 1);
        if (first > 0)
            ranges[static_cast<std::size_t>(k - 1)] = {first, last};
    }
    return ranges;
}

std::int32_t MahRuleEngine::CountTiles(const TileCountArray& counts) const
{
    std::int32_t total = 0;
    for (const CategoryRange& r : GetShapeRanges()) {
        for (int code = r.first; code <= r.last; ++code)
            total += counts[static_cast<std::size_t>(code)];
    }
    return total;
}

bool MahRuleEngine::CheckWinShape(const TileCountArray& counts, int wilds, bool honourSets) const
{
    if (wilds < 0)
        return false;
    const int total = CountTiles(counts) + wilds;
    if (total < 2 || total % 3 != 2)
        return false;
    TileCountArray copy = counts;
    if (wilds == 0)
        return honourSets ? IsHonourSetWinNoWilds(copy, false) : IsStandardWinNoWilds(copy, false);
    return honourSets ? IsHonourSetWinWithWilds(copy, wilds) : IsStandardWinWithWilds(copy, wilds);
}

bool MahRuleEngine::CheckAllSets(const TileCountArray& counts, int wilds, bool honourSets) const
{
    if (wilds < 0 || (CountTiles(counts) + wilds) % 3 != 0)
        return false;
    // The pair flag starts set: no group may form a pair.
    return WildGroupSearch(counts, wilds, 1, honourSets);
}

bool MahRuleEngine::IsWinShape(const TileCountArray& counts, int wilds) const
{
    return CheckWinShape(counts, wilds, false);
}

bool MahRuleEngine::IsWinShapeWithHonourSets(const TileCountArray& counts, int wilds) const
{
    return CheckWinShape(counts, wilds, true);
}

bool MahRuleEngine::IsAllSets(const TileCountArray& counts, int wilds) const
{
    return CheckAllSets(counts, wilds, false);
}

bool MahRuleEngine::IsAllSetsWithHonourSets(const TileCountArray& counts, int wilds) const
{
    return CheckAllSets(counts, wilds, true);
}

bool MahRuleEngine::IsStandardWinNoWilds(TileCountArray& counts, bool pairUsed) const
{
    return SearchSetsAndPair(counts, pairUsed, false);
}

bool MahRuleEngine::IsHonourSetWinNoWilds(TileCountArray& counts, bool pairUsed) const
{
    return SearchSetsAndPair(counts, pairUsed, true);
}

bool MahRuleEngine::IsStandardWinWithWilds(const TileCountArray& counts, int wilds) const
{
    return WildGroupSearch(counts, wilds, 0, false);
}

bool MahRuleEngine::IsHonourSetWinWithWilds(const TileCountArray& counts, int wilds) const
{
    return WildGroupSearch(counts, wilds, 0, true);
}

namespace {

struct Search {
    TileCountArray& counts;
    const std::uint8_t* code;
    const std::uint8_t* category;
    int size;
    bool honourSets;

    // Takes one of each of the three codes when all are present, recurses,
    // and gives them back on failure.
    bool TrySet(int from, bool pairUsed, int a, int b, int c)
    {
        if (c >= kTileCodeCount || counts[a] == 0 || counts[b] == 0 || counts[c] == 0)
            return false;
        --counts[a];
        --counts[b];
        --counts[c];
        if (Run(from, pairUsed))
            return true;
        ++counts[a];
        ++counts[b];
        ++counts[c];
        return false;
    }

    bool Run(int from, bool pairUsed)
    {
        int i = from;
        while (i < size && counts[code[i]] == 0)
            ++i;
        if (i == size)
            return true;
        const int t = code[i];
        std::uint8_t& n = counts[static_cast<std::size_t>(t)];
        if (n >= 3) {
            n = static_cast<std::uint8_t>(n - 3);
            if (Run(i, pairUsed))
                return true;
            n = static_cast<std::uint8_t>(n + 3);
        }
        if (!pairUsed && n >= 2) {
            n = static_cast<std::uint8_t>(n - 2);
            if (Run(i, true))
                return true;
            n = static_cast<std::uint8_t>(n + 2);
        }
        const int rank = TileRank(static_cast<MahTile>(t));
        switch (category[i]) {
        case 1: case 2: case 3:
            return rank != 8 && rank != 9 && TrySet(i, pairUsed, t, t + 1, t + 2);
        case 4:
            if (!honourSets)
                return false;
            if (rank == 1) {
                return TrySet(i, pairUsed, t, t + 1, t + 2) || TrySet(i, pairUsed, t, t + 1, t + 3)
                       || TrySet(i, pairUsed, t, t + 2, t + 3);
            }
            return rank == 2 && TrySet(i, pairUsed, t, t + 1, t + 2);
        case 5:
            return honourSets && rank == 1 && TrySet(i, pairUsed, t, t + 1, t + 2);
        default:
            return false;
        }
    }
};

} // namespace

bool MahRuleEngine::OwnCategoryRanges() const
{
    return !Replaces(&MahRuleEngine::FirstTileOfCategory) && !Replaces(&MahRuleEngine::LastTileOfCategory);
}

bool MahRuleEngine::IsStandardLayout(const ShapeRanges& ranges)
{
    static constexpr std::array<CategoryRange, 5> kStandard = {
        CategoryRange{0x11, 0x19}, CategoryRange{0x21, 0x29}, CategoryRange{0x31, 0x39},
        CategoryRange{0x41, 0x44}, CategoryRange{0x51, 0x53}};
    for (std::size_t k = 0; k < kStandard.size(); ++k) {
        if (ranges[k].first != kStandard[k].first || ranges[k].last != kStandard[k].last)
            return false;
    }
    return true;
}

bool MahRuleEngine::SearchSetsAndPair(TileCountArray& counts, bool pairUsed, bool honourSets) const
{
    const ShapeRanges ranges = GetShapeRanges();
    if (!honourSets && OwnCategoryRanges() && IsStandardLayout(ranges)) {
        // The groups settle one by one, with the answer of the search below.
        if (!FormsStandardSets(counts, pairUsed ? 0 : 1))
            return false;
        // The search takes every tile when it succeeds.
        for (const CategoryRange& r : ranges)
            std::fill(counts.begin() + r.first, counts.begin() + r.last + 1, std::uint8_t{0});
        return true;
    }
    SearchOrder order;
    for (int k = 0; k < 5; ++k) {
        for (int code = ranges[static_cast<std::size_t>(k)].first;
             code <= ranges[static_cast<std::size_t>(k)].last; ++code) {
            order.code[static_cast<std::size_t>(order.size)] = static_cast<std::uint8_t>(code);
            order.category[static_cast<std::size_t>(order.size)] = static_cast<std::uint8_t>(k + 1);
            ++order.size;
        }
    }
    Search search{counts, order.code.data(), order.category.data(), order.size, honourSets};
    return search.Run(0, pairUsed);
}

bool MahRuleEngine::WildGroupSearch(const TileCountArray& counts, int wilds, int pairFlag,
                                    bool honourSets) const
{
    if (wilds < 0)
        return false;
    const ShapeRanges ranges = GetShapeRanges();
    int budget = wilds;
    GroupBuffer group{};
    int at = 0;
    if (honourSets) {
        for (int k = 3; k <= 4; ++k) {
            group.fill(0);
            at = 0;
            const CategoryRange& r = ranges[static_cast<std::size_t>(k)];
            if (!CopyGroup(counts, r.first, r.last, group, at, kGroupLength)
                || !HonourSetGroupCost(group, kGroupLength, budget, pairFlag))
                return false;
        }
    } else {
        if (!CopyGroup(counts, ranges[3].first, ranges[3].last, group, at, kGroupLength)
            || !CopyGroup(counts, ranges[4].first, ranges[4].last, group, at, kGroupLength)
            || !HonourGroupCost(group, kGroupLength, budget, pairFlag))
            return false;
    }
    for (int k = 0; k < 3; ++k) {
        group.fill(0);
        at = 0;
        // A suit fills positions 0-8 at most: a run off its end is filled by
        // wild tiles from the empty positions behind it.
        const CategoryRange& r = ranges[static_cast<std::size_t>(k)];
        if (!CopyGroup(counts, r.first, r.last, group, at, 9))
            return false;
        const int ok = pairFlag > 0 ? SuitGroupSetsCost(group, kGroupLength, budget, pairFlag)
                                    : SuitGroupCost(group, kGroupLength, budget, pairFlag);
        if (!ok)
            return false;
    }
    return pairFlag > 0 ? budget % 3 == 0 : budget % 3 == 2;
}

// --- per-group costs --------------------------------------------------------

int MahRuleEngine::HonourGroupCost(const GroupBuffer& group, int length, int& budget,
                                   int& pairFlag) const
{
    if (budget < 0)
        return 0;
    const auto c = CountPositions(group, length);
    const int c1 = c[1], c2 = c[2], c3 = c[3], c4 = c[4];
    if (c1 + c2 + c3 + c4 == 0)
        return 1;
    const int noPair = 2 * c1 + c2 + 2 * c4;
    int best = INT_MAX;
    if (c1 > 0)
        best = std::min(best, 1 + 2 * (c1 - 1) + c2 + 2 * c4);
    if (c2 > 0)
        best = std::min(best, 2 * c1 + (c2 - 1) + 2 * c4);
    if (c3 > 0)
        best = std::min(best, 2 + 2 * c1 + c2 + 2 * c4);
    if (c4 > 0)
        best = std::min(best, 1 + 2 * c1 + c2 + 2 * (c4 - 1));
    if (noPair > budget && best > budget)
        return 0;
    if (noPair <= best) {
        budget -= noPair;
        return 1;
    }
    budget -= best;
    if (pairFlag == 1) {
        // The pair exists already: one more wild tile makes this one a pung.
        if (budget <= 0)
            return 0;
        budget -= 1;
    }
    pairFlag = 1;
    return 1;
}

int MahRuleEngine::HonourSetGroupCost(const GroupBuffer& group, int length, int& budget,
                                      int& pairFlag) const
{
    if (budget < 0)
        return 0;
    const auto c = CountPositions(group, length);
    const int r1 = c[1] % 3, r2 = c[2] % 3, r3 = c[3] % 3, r4 = c[4] % 3;
    const int h = r1 + 2 * r2 + 3 * r3 + 4 * r4;
    if (h == 0)
        return 1;
    auto in = [h](std::initializer_list<int> values) {
        for (int v : values) {
            if (h == v)
                return true;
        }
        return false;
    };
    int need = 0;
    bool formsPair = true;
    if (pairFlag != 0) {
        need = ((r1 == 1 && r2 == 1) || (r1 != 1 && r2 == 1 && r4 == 1)) ? 3 : (3 - h % 3) % 3;
        formsPair = false;
    } else if (r1 == 2) {
        need = in({2, 4, 7, 10}) ? 1 : 0;
        formsPair = !in({2, 6, 9});
    } else if (r1 == 1) {
        need = in({8, 9, 11, 12}) ? 0 : in({3, 6}) ? 2 : 1;
        formsPair = !in({5, 9, 12});
    } else if (in({4, 7, 10, 13, 16})) {
        need = 1;
    } else if (h == 6) {
        need = r2 == 1 ? 2 : 0;
        formsPair = r3 != 2;
    } else if (h == 8) {
        need = r4 == 2 ? 1 : 0;
        formsPair = r4 != 2;
    } else if (h == 9) {
        need = (r2 == 1 && r3 == 1 && r4 == 1) ? 2 : 0;
    } else if (in({3, 12, 15})) {
        formsPair = false;
    }
    if (budget < need)
        return 0;
    budget -= need;
    if (formsPair)
        pairFlag = 1;
    return 1;
}

int MahRuleEngine::SuitGroupCost(const GroupBuffer& group, int, int& budget, int& pairFlag) const
{
    if (budget < 0)
        return 0;
    const int sum = GroupSum(group);
    if (sum == 0)
        return 1;
    for (int j = 0; j <= budget; ++j) {
        if ((j + sum) % 3 == 0) {
            GroupBuffer copy = group;
            if (SuitSetsWithWilds(copy, j, 0) > 0) {
                budget -= j;
                return 1;
            }
        } else if ((j + sum) % 3 == 2 && SuitPairAndSetsWithWilds(group, j, 0) > 0) {
            budget -= j;
            pairFlag = 1;
            return 1;
        }
    }
    return 0;
}

int MahRuleEngine::SuitGroupSetsCost(const GroupBuffer& group, int, int& budget, int&) const
{
    if (budget < 0)
        return 0;
    const int sum = GroupSum(group);
    if (sum == 0)
        return 1;
    for (int j = (3 - sum % 3) % 3; j <= budget; j += 3) {
        GroupBuffer copy = group;
        if (SuitSetsWithWilds(copy, j, 0) > 0) {
            budget -= j;
            return 1;
        }
    }
    return 0;
}

namespace {

// One tile at p starts a chow p, p+1, p+2: neighbours present are taken,
// missing ones are filled by wild tiles (counted in used).
void TakeChowFrom(GroupBuffer& group, int p, int& used)
{
    for (int q = p + 1; q <= p + 2; ++q) {
        std::uint8_t& n = group[static_cast<std::size_t>(q)];
        if (n > 0)
            --n;
        else
            ++used;
    }
}

} // namespace

int MahRuleEngine::SuitSetsWithWilds(GroupBuffer& group, int wilds, int start) const
{
    if (wilds < 0)
        return 0;
    int used = 0;
    for (int p = std::max(start, 0); p <= 8; ++p) {
        std::uint8_t& n = group[static_cast<std::size_t>(p)];
        n = PeelPungs(n);
        if (n == 1 || n == 4) {
            n = 0;
            TakeChowFrom(group, p, used);
        } else if (n == 3) {
            n = 0;
        } else if (n == 2) {
            // The pair and one wild tile as a pung, else each tile in a chow.
            GroupBuffer copy = group;
            copy[static_cast<std::size_t>(p)] = 0;
            if (SuitSetsWithWilds(copy, wilds - used - 1, p + 1) > 0)
                return 1;
            n = 1;
            TakeChowFrom(group, p, used);
            if (used > wilds)
                return 0;
            return SuitSetsWithWilds(group, wilds - used, p);
        }
        if (used > wilds)
            return 0;
    }
    return 1;
}

int MahRuleEngine::SuitPairAndSetsWithWilds(const GroupBuffer& group, int wilds, int start) const
{
    if (wilds < 0)
        return 0;
    for (int p = std::max(start, 0); p <= 8; ++p) {
        const std::uint8_t n = PeelPungs(group[static_cast<std::size_t>(p)]);
        // Leave at p what the pair does not take, with the wild tiles the pair needs.
        auto tryPair = [&](std::uint8_t left, int cost) {
            GroupBuffer copy = group;
            copy[static_cast<std::size_t>(p)] = left;
            return SuitSetsWithWilds(copy, wilds - cost, 0) > 0;
        };
        const bool found = (n == 1 && tryPair(0, 1)) || (n == 2 && tryPair(0, 0))
                           || (n == 3 && tryPair(1, 0))
                           || (n == 4 && (tryPair(2, 0) || tryPair(3, 1)));
        if (found)
            return 1;
    }
    return 0;
}
