/*
 * Finds ways to divide a hand completely into sets or pairs, in two forms. The split form works on
 * copies of the hand and builds groups on a shared path, pushed and popped around each step and
 * reported to a sink when no tile is left. The counted form changes one hand in place, undoes each
 * step, and answers only yes or no. While tiles that are not wild remain, the covers by sets are
 * built around one chosen tile, the first in hand order or the lowest face, so a division is not
 * tried again for each order of its groups.
 */
#include "mahjong/rules/HandSearch.h"

#include <algorithm>

// --- SplitHand ----------------------------------------------------------------

bool SplitHand::AddTile(MahTile face, MahTile held)
{
    // Fill the hand before taking wild tiles from it: Size() leaves out those already used, while
    // wildEnd only moves forward through the array.
    if (Size() >= kMaxSearchTiles)
        return false;
    tiles[static_cast<std::size_t>(tileCount++)] = HeldTile{face, held};
    return true;
}

bool SplitHand::AddWild(MahTile held)
{
    if (Size() >= kMaxSearchTiles)
        return false;
    wilds[static_cast<std::size_t>(wildEnd++)] = held;
    return true;
}

int SplitHand::FindFace(MahTile face) const
{
    for (int i = 0; i < tileCount; ++i) {
        if (tiles[static_cast<std::size_t>(i)].face == face)
            return i;
    }
    return -1;
}

void SplitHand::EraseTile(int index)
{
    // Closing the gap keeps hand order, which decides the tile Cover expands next and so the order
    // of the readings.
    std::copy(tiles.begin() + index + 1, tiles.begin() + tileCount, tiles.begin() + index);
    --tileCount;
}

bool SplitHand::TakeFaceOrWild(MahTile face, MahTile& held)
{
    const int index = FindFace(face);
    if (index >= 0) {
        held = tiles[static_cast<std::size_t>(index)].held;
        EraseTile(index);
        return true;
    }
    if (wildBegin < wildEnd) {
        held = wilds[static_cast<std::size_t>(wildBegin++)];
        return true;
    }
    return false;
}

int DistinctFaces(const SplitHand& hand, std::array<MahTile, kMaxSearchTiles>& out)
{
    int count = 0;
    for (int i = 0; i < hand.tileCount; ++i) {
        const MahTile face = hand.tiles[static_cast<std::size_t>(i)].face;
        auto end = out.begin() + count;
        // The output stays sorted up to count: faces 5, 3, 5 give {5}, then {3, 5}, and the last 5
        // is found and skipped.
        auto at = std::lower_bound(out.begin(), end, face);
        if (at != end && *at == face)
            continue;
        std::copy_backward(at, end, end + 1);
        *at = face;
        ++count;
    }
    return count;
}

// --- groups and readings --------------------------------------------------------

void SearchGroup::Add(MahTile held, MahTile face)
{
    tiles[size] = held;
    faces[size] = face;
    ++size;
}

SearchGroup TakeWilds(SplitHand& hand, std::uint8_t type, int count)
{
    SearchGroup group;
    group.type = type;
    for (int k = 0; k < count && hand.wildBegin < hand.wildEnd; ++k) {
        const MahTile wild = hand.wilds[static_cast<std::size_t>(hand.wildBegin++)];
        group.Add(wild, wild);
    }
    return group;
}

MahMeld SearchGroup::ToMeld() const
{
    MahMeld meld;
    meld.tiles.assign(tiles.begin(), tiles.begin() + size);
    meld.faces.assign(faces.begin(), faces.begin() + size);
    meld.type = type;
    return meld;
}

SearchGroup SearchGroup::FromMeld(const MahMeld& meld)
{
    SearchGroup group;
    group.type = meld.type;
    const std::size_t n = std::min<std::size_t>(meld.tiles.size(), kMaxSearchTiles);
    for (std::size_t i = 0; i < n; ++i)
        group.Add(meld.tiles[i], i < meld.faces.size() ? meld.faces[i] : meld.tiles[i]);
    return group;
}

MeldList GroupPath::ToMelds() const
{
    MeldList melds;
    melds.reserve(static_cast<std::size_t>(m_depth));
    for (int i = 0; i < m_depth; ++i)
        melds.push_back(m_groups[static_cast<std::size_t>(i)].ToMeld());
    return melds;
}

void CandidateSink::Reading(const GroupPath& path)
{
    // The path is copied out because the search goes on changing it; m_stopped stays false here,
    // so the search runs through to the last reading.
    m_out.push_back(DecompositionCandidate{m_pattern, path.ToMelds()});
}

// --- covers -----------------------------------------------------------------------

namespace {

// Covers the hand by groups of `size` tiles, depth first: `expand` offers
// the groups that may hold the first tile left, each with the hand after it.
// Each complete cover goes to the sink; true when there was one.
template <typename Expand>
bool Cover(const SplitHand& hand, int size, GroupPath& path, ReadingSink& sink, const Expand& expand)
{
    const int total = hand.Size();
    // With sets, 12 tiles need four groups and go on, while 11 fail at once.
    if (total % size != 0)
        return false;
    if (total == 0) {
        sink.Reading(path);
        return true;
    }
    // Tested after the empty hand, so a cover that just fills the path is still reported.
    if (path.Full())
        return false;
    bool found = false;
    expand(hand, [&](const SearchGroup& group, const SplitHand& rest) {
        path.Push(group);
        found = Cover(rest, size, path, sink, expand) || found;
        path.Pop();
        // Once the sink has stopped, this false answer ends the loop at each level on the way back
        // up, with the pops already done.
        return !sink.Stopped();
    });
    return found;
}

} // namespace

bool SetSearch::ExtendWithSets(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const
{
    return Cover(hand, 3, path, sink, [this](const SplitHand& left, auto&& visit) {
        if (left.tileCount > 0) {
            ForEachSetWithTile(left.tiles[0].face, left, visit);
            return;
        }
        // Only wild tiles are left: three of them form a set.
        SplitHand rest = left;
        // Cover has checked that the number left is a positive multiple of three, so three wild
        // tiles are there to take.
        const SearchGroup group = TakeWilds(rest, MeldWildSet, 3);
        visit(group, rest);
    });
}

bool SetSearch::ExtendWithPairs(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const
{
    return Cover(hand, 2, path, sink, [](const SplitHand& left, auto&& visit) {
        SplitHand rest = left;
        SearchGroup group;
        if (left.tileCount == 0) {
            group = TakeWilds(rest, MeldWildPair, 2);
        } else {
            // The first tile with a second copy, else with a wild tile.
            const MahTile face = left.tiles[0].face;
            // Tiles 5, 5, 5 and one wild tile give 5 with 5, then 5 with the wild tile. With
            // neither a partner nor a wild tile nothing is visited, and this branch has no cover.
            if (!TakeGroup(rest, MeldPair, std::array<MahTile, 2>{face, face}, group))
                return;
        }
        visit(group, rest);
    });
}

// --- covers on counts -------------------------------------------------------------

int FaceCounts::LowestFrom(int from) const
{
    while (from < kTileCodeCount && counts[static_cast<std::size_t>(from)] == 0)
        ++from;
    return from;
}

std::int64_t SetSearch::Take(FaceCounts& hand, const TileList& combo)
{
    // The limit keeps each index within the mask's low 32 bits, so a valid mask is never negative
    // and -1 stays free for failure.
    if (combo.size() > static_cast<std::size_t>(kMaxSearchTiles))
        return -1;
    std::int64_t fromCounts = 0;
    for (std::size_t i = 0; i < combo.size(); ++i) {
        const MahTile face = combo[i];
        if (IsCountableCode(face) && hand.counts[face] > 0) {
            --hand.counts[face];
            --hand.tiles;
            // For a combination a, b, c with b missing and one wild tile free, bits 0 and 2 are
            // set and the mask is 5.
            fromCounts |= std::int64_t{1} << i;
        } else if (hand.wilds > 0) {
            --hand.wilds;
        } else {
            Give(hand, combo, i, fromCounts);
            return -1;
        }
    }
    return fromCounts;
}

void SetSearch::Give(FaceCounts& hand, const TileList& combo, std::size_t taken, std::int64_t fromCounts)
{
    for (std::size_t i = 0; i < taken; ++i) {
        if (fromCounts & (std::int64_t{1} << i)) {
            ++hand.counts[combo[i]];
            ++hand.tiles;
        } else {
            ++hand.wilds;
        }
    }
}

bool SetSearch::CanCoverWithSets(FaceCounts& hand, int from) const
{
    if ((hand.tiles + hand.wilds) % 3 != 0)
        return false;
    // The wild tiles left are a multiple of three and form sets by themselves.
    if (hand.tiles == 0)
        return true;
    // Every set holds the lowest face left; faces below it stay empty.
    const int lowest = hand.LowestFrom(from);
    for (const ComboMap* map : {&m_chows, &m_pungs}) {
        const auto found = map->find(static_cast<MahTile>(lowest));
        if (found == map->end())
            continue;
        for (const TileList& combo : found->second) {
            const std::int64_t fromCounts = Take(hand, combo);
            if (fromCounts < 0)
                continue;
            const bool covered = CanCoverWithSets(hand, lowest);
            // Given back before the answer is used, so the counts are restored on success as well
            // as on failure.
            Give(hand, combo, combo.size(), fromCounts);
            if (covered)
                return true;
        }
    }
    return false;
}

bool SetSearch::CanCoverWithPairAndSets(FaceCounts& hand) const
{
    // 14 tiles leave remainder 2 and can be a pair and four sets; 13 leave 1 and cannot.
    if ((hand.tiles + hand.wilds) % 3 != 2)
        return false;
    // The pairs of ForEachPair: two equal tiles, a tile and a wild tile, two
    // wild tiles.
    for (int wildsInPair = 0; wildsInPair <= 2; ++wildsInPair) {
        if (hand.wilds < wildsInPair)
            break;
        if (wildsInPair == 2) {
            hand.wilds -= 2;
            const bool covered = CanCoverWithSets(hand);
            hand.wilds += 2;
            return covered;
        }
        for (int face = hand.LowestFrom(0); face < kTileCodeCount; face = hand.LowestFrom(face + 1)) {
            const int real = 2 - wildsInPair;
            auto& count = hand.counts[static_cast<std::size_t>(face)];
            if (count < real)
                continue;
            count = static_cast<std::uint8_t>(count - real);
            hand.tiles -= real;
            hand.wilds -= wildsInPair;
            const bool covered = CanCoverWithSets(hand);
            // Restored before the loop looks for the next face, as LowestFrom reads these same
            // counts.
            count = static_cast<std::uint8_t>(count + real);
            hand.tiles += real;
            hand.wilds += wildsInPair;
            if (covered)
                return true;
        }
    }
    return false;
}
