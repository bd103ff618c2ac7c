/*
 * Decides whether a counted hand splits into sets and a pair by settling each suit and each honour
 * on its own and then adding up the results. FormsStandardSets does this once for a whole hand.
 * StandardGroups instead stores the shape of every group in SettleForOneMore, so that WinsWith has
 * to settle again only the group the extra tile joins. WinsWith relies on those stored shapes, so
 * it may be asked only after SettleForOneMore returned true for the same counts.
 */
#include "mahjong/rules/StandardGroups.h"

namespace {

// The order is tied to GroupOf: entry i is group 3 + i, so 0x41 is group 3 and 0x53 is group 9.
constexpr std::array<MahTile, 7> kHonours = {0x41, 0x42, 0x43, 0x44, 0x51, 0x52, 0x53};

// Whether ranks 1-9 form sets only, in one pass: a rank's tiles first
// complete the runs started at the two ranks below it; what pungs leave of
// the rest (its count mod 3) starts runs, which cannot start at 8 or 9.
bool SuitFormsSets(const int* ranks)
{
    int startedOneBelow = 0;
    int startedTwoBelow = 0;
    for (int p = 0; p < 9; ++p) {
        const int left = ranks[p] - startedOneBelow - startedTwoBelow;
        // Runs already started need more tiles of this rank than the hand holds.
        if (left < 0)
            return false;
        const int runs = left % 3;
        if (runs != 0 && p >= 7)
            return false;
        // Counts 3, 1, 1, 1 from rank 1 (a pung and the run 2-3-4) leave 3, 1, 0, 0: rank 2 starts
        // one run, which ranks 3 and 4 use up.
        startedTwoBelow = startedOneBelow;
        startedOneBelow = runs;
    }
    return true;
}

} // namespace

GroupShape SuitShape(const std::uint8_t* ranks)
{
    std::array<int, 9> left{};
    int sum = 0;
    int rankSum = 0;
    for (int p = 0; p < 9; ++p) {
        left[static_cast<std::size_t>(p)] = ranks[p];
        sum += ranks[p];
        rankSum += (p + 1) * ranks[p];
    }
    switch (sum % 3) {
    case 0:
        if (sum == 0)
            return GroupShape::Sets;
        return SuitFormsSets(left.data()) ? GroupShape::Sets : GroupShape::None;
    // The index p is the rank less 1, hence + 2 in place of - 1 modulo 3. For 1-2-3-5-5 the rank
    // sum is 16 and p starts at 34 % 3 = 1, so only ranks 2, 5 and 8 are tried, and 5 gives the
    // pair.
    case 2:
        // 2 * pair rank = rank sum (mod 3), so pair rank = 2 * rank sum.
        for (int p = (2 * rankSum + 2) % 3; p < 9; p += 3) {
            int& count = left[static_cast<std::size_t>(p)];
            if (count < 2)
                continue;
            count -= 2;
            const bool sets = SuitFormsSets(left.data());
            // The pair goes back before the next candidate is tried, which must see the whole
            // suit.
            count += 2;
            if (sets)
                return GroupShape::PairAndSets;
        }
        return GroupShape::None;
    // Sets take three tiles each and the pair two, so a remainder of 1 fits neither shape.
    default:
        return GroupShape::None;
    }
}

bool FormsStandardSets(const TileCountArray& counts, int pairs)
{
    // The honours first: they are the cheapest to settle.
    for (MahTile honour : kHonours) {
        const GroupShape shape = HonourShape(counts[honour]);
        if (shape == GroupShape::None)
            return false;
        pairs -= shape == GroupShape::PairAndSets;
    }
    for (int suit = 1; suit <= 3; ++suit) {
        const GroupShape shape = SuitShape(&counts[static_cast<std::size_t>(0x10 * suit + 1)]);
        if (shape == GroupShape::None)
            return false;
        pairs -= shape == GroupShape::PairAndSets;
    }
    // Each group with a pair used up one of those allowed; a negative rest means there were too
    // many.
    return pairs >= 0;
}

int StandardGroups::GroupOf(MahTile tile)
{
    const int kind = TileKind(tile);
    const int rank = TileRank(tile);
    if (kind >= 1 && kind <= 3)
        return rank >= 1 && rank <= 9 ? kind - 1 : -1;
    if (kind == 4)
        return rank >= 1 && rank <= 4 ? 2 + rank : -1;
    if (kind == 5)
        return rank >= 1 && rank <= 3 ? 6 + rank : -1;
    return -1;
}

GroupShape StandardGroups::ShapeOf(const TileCountArray& counts, int group, MahTile tile)
{
    // For a suit the tile is ignored and the nine counts from rank 1 are read; only an honour
    // group reads the tile's own count.
    if (group < 3)
        return SuitShape(&counts[static_cast<std::size_t>(0x10 * (group + 1) + 1)]);
    return HonourShape(counts[tile]);
}

bool StandardGroups::SettleForOneMore(const TileCountArray& counts)
{
    m_none = 0;
    m_pairs = 0;
    for (int g = kGroupCount - 1; g >= 0; --g) {
        const MahTile honour = g < 3 ? MahTile{0} : kHonours[static_cast<std::size_t>(g - 3)];
        const GroupShape shape = ShapeOf(counts, g, honour);
        m_shapes[static_cast<std::size_t>(g)] = shape;
        m_none += shape == GroupShape::None;
        m_pairs += shape == GroupShape::PairAndSets;
        // Two pairs can still win: with 0x41 and 0x51 both held twice, a third 0x41 makes a pung
        // and leaves 0x51 as the pair.
        if (m_none > 1 || m_pairs > 2)
            return false;
    }
    return true;
}

bool StandardGroups::WinsWith(TileCountArray& counts, MahTile tile) const
{
    const int group = GroupOf(tile);
    if (group < 0)
        return false;
    const GroupShape before = m_shapes[static_cast<std::size_t>(group)];
    // Every other group must already form sets, with the pair or without.
    const int noneElsewhere = m_none - (before == GroupShape::None);
    if (noneElsewhere != 0)
        return false;
    const int pairsElsewhere = m_pairs - (before == GroupShape::PairAndSets);
    if (pairsElsewhere > 1)
        return false;
    // The tile is counted in place and taken out again, which spares a copy of the table.
    ++counts[tile];
    const GroupShape after = ShapeOf(counts, group, tile);
    --counts[tile];
    // Exactly one pair overall: if another group holds it, this one must end as sets only,
    // otherwise it must supply the pair.
    return after == (pairsElsewhere == 1 ? GroupShape::Sets : GroupShape::PairAndSets);
}
