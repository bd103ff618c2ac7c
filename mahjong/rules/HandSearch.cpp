#include "mahjong/rules/HandSearch.h"

#include <algorithm>

// --- SplitHand ----------------------------------------------------------------

bool SplitHand::AddTile(MahTile face, MahTile held)
{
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

bool SplitHand::AllGroupTiles() const
{
    return std::all_of(tiles.begin(), tiles.begin() + tileCount,
                       [](const HeldTile& t) { return IsGroupTile(t.face); });
}

int DistinctFaces(const SplitHand& hand, std::array<MahTile, kMaxSearchTiles>& out)
{
    int count = 0;
    for (int i = 0; i < hand.tileCount; ++i) {
        const MahTile face = hand.tiles[static_cast<std::size_t>(i)].face;
        auto end = out.begin() + count;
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
    m_out.push_back(DecompositionCandidate{m_pattern, path.ToMelds()});
}

// --- covers -----------------------------------------------------------------------

bool SetSearch::ExtendWithSets(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const
{
    const int total = hand.Size();
    if (total % 3 != 0)
        return false;
    if (total == 0) {
        sink.Reading(path);
        return true;
    }
    if (path.Full())
        return false;
    bool found = false;
    if (hand.tileCount > 0) {
        ForEachSetWithTile(hand.tiles[0].face, hand,
                           [&](const SearchGroup& group, const SplitHand& rest) {
                               path.Push(group);
                               found = ExtendWithSets(rest, path, sink) || found;
                               path.Pop();
                               return !sink.Stopped();
                           });
        return found;
    }
    // Only wild tiles are left: three of them form a set.
    SplitHand rest = hand;
    SearchGroup group;
    group.type = MeldWildSet;
    for (int k = 0; k < 3; ++k) {
        const MahTile wild = rest.wilds[static_cast<std::size_t>(rest.wildBegin++)];
        group.Add(wild, wild);
    }
    path.Push(group);
    found = ExtendWithSets(rest, path, sink);
    path.Pop();
    return found;
}

bool SetSearch::ExtendWithPairs(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const
{
    const int total = hand.Size();
    if (total % 2 != 0)
        return false;
    if (total == 0) {
        sink.Reading(path);
        return true;
    }
    if (path.Full())
        return false;
    SplitHand rest = hand;
    SearchGroup group;
    if (rest.tileCount > 0) {
        const MahTile face = rest.tiles[0].face;
        group.type = MeldPair;
        group.Add(rest.tiles[0].held, face);
        rest.EraseTile(0);
        MahTile held = 0;
        if (!rest.TakeFaceOrWild(face, held))
            return false;
        group.Add(held, face);
    } else {
        group.type = MeldWildPair;
        for (int k = 0; k < 2; ++k) {
            const MahTile wild = rest.wilds[static_cast<std::size_t>(rest.wildBegin++)];
            group.Add(wild, wild);
        }
    }
    path.Push(group);
    const bool found = ExtendWithPairs(rest, path, sink);
    path.Pop();
    return found;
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
    if (combo.size() > static_cast<std::size_t>(kMaxSearchTiles))
        return -1;
    std::int64_t fromCounts = 0;
    for (std::size_t i = 0; i < combo.size(); ++i) {
        const MahTile face = combo[i];
        if (IsCountableCode(face) && hand.counts[face] > 0) {
            --hand.counts[face];
            --hand.tiles;
            fromCounts |= std::int64_t{1} << i;
        } else if (hand.wilds > 0) {
            --hand.wilds;
        } else {
            Give(hand, TileList(combo.begin(), combo.begin() + static_cast<std::ptrdiff_t>(i)), fromCounts);
            return -1;
        }
    }
    return fromCounts;
}

void SetSearch::Give(FaceCounts& hand, const TileList& combo, std::int64_t fromCounts)
{
    for (std::size_t i = 0; i < combo.size(); ++i) {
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
            Give(hand, combo, fromCounts);
            if (covered)
                return true;
        }
    }
    return false;
}

bool SetSearch::CanCoverWithPairAndSets(FaceCounts& hand) const
{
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
            count = static_cast<std::uint8_t>(count + real);
            hand.tiles += real;
            hand.wilds += wildsInPair;
            if (covered)
                return true;
        }
    }
    return false;
}
