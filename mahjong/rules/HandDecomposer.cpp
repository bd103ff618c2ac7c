/*
 * Turns a hand into readings under one of eight win patterns, or only tells whether one exists.
 * Collect and HasReading both pass the hand through a size test and a count by face first.
 * Patterns built from groups then peel off a pair, a lone tile or a knitted row and leave the
 * remainder to the set search, while the others test the whole hand and report it as one group.
 * Readings travel through a sink, which either stores them or stops the search at the first. The
 * owner engine and the wild context are held by reference and must outlive the decomposer.
 */
#include "mahjong/rules/HandDecomposer.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"

HandDecomposer::HandDecomposer(const MahRuleEngine& owner, const ComboMap& chows,
                               const ComboMap& pungs, std::uint8_t wildWinCount,
                               const WildContext& context)
    : m_owner(owner), m_search(chows, pungs), m_wildWinCount(wildWinCount), m_context(context)
{
}

bool HandDecomposer::Collect(WinPatternId pattern, const TileList& hand, CandidateList& out) const
{
    CandidateSink sink(pattern, out);
    return Run(pattern, hand, sink);
}

bool HandDecomposer::HasReading(WinPatternId pattern, const TileList& hand) const
{
    if ((pattern != 1 && pattern != 2) || !OwnPairsAndSplits()) {
        FirstReadingSink sink;
        return Run(pattern, hand, sink);
    }
    FaceCounts counts;
    if (!FitsSize(pattern, hand.size()) || !CountHere(hand, counts))
        return false;
    return HasCountedReading(pattern, counts);
}

bool HandDecomposer::OwnPairsAndSplits() const
{
    // The counted answer bypasses both of these methods, so an override of either must be noticed
    // here, or HasReading and Collect could disagree about the same hand.
    return !m_owner.Replaces(&MahRuleEngine::ListPairs) && !m_owner.Replaces(&MahRuleEngine::SplitWildTiles);
}

bool HandDecomposer::HasCountedReading(WinPatternId pattern, FaceCounts& counts) const
{
    if (pattern == 1)
        return m_search.CanCoverWithPairAndSets(counts);
    // Seven pairs: the pairs are forced, each single takes a wild tile.
    int singles = 0;
    // A face held three times adds one single, as two of its copies pair up. Five pairs, two
    // singles and two wild tiles make 14 and fit, as 2 <= 2. Wild tiles beyond the singles are
    // even in number, since the total is 14, and pair among themselves.
    for (std::uint8_t count : counts.counts)
        singles += count % 2;
    return SevenPairsFit(singles, counts.wilds);
}

bool HandDecomposer::FitsSize(WinPatternId pattern, std::size_t size)
{
    switch (pattern) {
    case 1: case 6: case 7: return true;
    case 2: case 8: return size == 14;
    case 3: return size == 17;
    case 4: case 5: return size == 14 || size == 17;
    default: return false;
    }
}

bool HandDecomposer::Run(WinPatternId pattern, const TileList& hand, ReadingSink& sink) const
{
    FaceCounts counts;
    // The counts themselves are dropped: counting here serves to refuse hands over kMaxSearchTiles
    // and tiles no group may hold before a pattern runs, and the fixed arrays further down depend
    // on that limit.
    if (!FitsSize(pattern, hand.size()) || !CountHere(hand, counts))
        return false;
    SplitHand split;
    switch (pattern) {
    case 1: {
        GroupPath path;
        return DecomposeStandard(hand, path, sink);
    }
    case 2: return DecomposeSevenPairs(hand, sink);
    case 3: return SplitByOwner(hand, split) && DecomposeLoneTileAndPairs(split, sink);
    case 4: return DecomposeAllSeparate(hand, sink);
    case 5: return DecomposeKnittedWithHonours(hand, sink);
    case 6: return DecomposeKnittedStraight(hand, sink);
    case 7: return DecomposeWildHand(hand, sink);
    case 8: return DecomposeThirteenOrphans(hand, sink);
    default: return false;
    }
}

// --- splits and faces -----------------------------------------------------------

MahTile HandDecomposer::Face(MahTile held) const
{
    const MahTile face = m_owner.MapWildTile(held, m_context);
    // A mapping to kWildCode names no face to group by, so the held tile keeps its own code.
    return face == kWildCode ? held : face;
}

bool HandDecomposer::SplitHere(const TileList& tiles, SplitHand& out) const
{
    out = SplitHand{};
    for (MahTile t : tiles) {
        const bool added = m_owner.IsWildTile(t, m_context) ? out.AddWild(t) : out.AddTile(Face(t), t);
        if (!added)
            return false;
    }
    return true;
}

bool HandDecomposer::CountHere(const TileList& tiles, FaceCounts& out) const
{
    out = FaceCounts{};
    if (tiles.size() > static_cast<std::size_t>(kMaxSearchTiles))
        return false;
    for (MahTile t : tiles) {
        if (!CountTile(t, out, 1))
            return false;
    }
    return true;
}

bool HandDecomposer::CountTile(MahTile held, FaceCounts& counts, int delta) const
{
    if (m_owner.IsWildTile(held, m_context)) {
        counts.wilds += delta;
        return true;
    }
    const MahTile face = Face(held);
    if (!IsGroupTile(face))
        return false;
    // Delta -1 is only for a tile counted before: the count is an unsigned byte and would wrap
    // from 0 to 255.
    counts.counts[face] = static_cast<std::uint8_t>(counts.counts[face] + delta);
    counts.tiles += delta;
    return true;
}

bool HandDecomposer::SplitByOwner(const TileList& tiles, SplitHand& out) const
{
    TileList others;
    TileList wilds;
    m_owner.SplitWildTiles(tiles, m_context, others, wilds);
    out = SplitHand{};
    for (MahTile t : others) {
        if (!out.AddTile(Face(t), t))
            return false;
    }
    for (MahTile w : wilds) {
        if (!out.AddWild(w))
            return false;
    }
    return true;
}

SearchGroup HandDecomposer::WholeHand(const TileList& hand) const
{
    SearchGroup group;
    group.type = MeldSpecial;
    // Add has no bound check; the size limit in CountHere, applied by Run, keeps this loop inside
    // the group's arrays.
    for (MahTile t : hand)
        group.Add(t, m_owner.IsWildTile(t, m_context) ? t : Face(t));
    return group;
}

bool HandDecomposer::Leaf(const SearchGroup& group, ReadingSink& sink) const
{
    GroupPath path;
    path.Push(group);
    sink.Reading(path);
    return true;
}

// --- pattern 1: a pair and sets ----------------------------------------------------

bool HandDecomposer::DecomposeStandard(const TileList& hand, GroupPath& path,
                                       ReadingSink& sink) const
{
    MeldList pairs;
    m_owner.ListPairs(hand, m_context, pairs);
    bool found = false;
    for (const MahMeld& pair : pairs) {
        TileList rest = hand;
        SplitHand split;
        if (!RemoveTiles(rest, pair.tiles) || !SplitByOwner(rest, split) || path.Full())
            continue;
        path.Push(SearchGroup::FromMeld(pair));
        // The search stands left of || so that it still runs after an earlier pair has succeeded;
        // swapped, Collect would lose the later readings.
        found = m_search.ExtendWithSets(split, path, sink) || found;
        // Popped before the stop test, so the caller gets its path back as it was passed in, for
        // instance with the knitted row of pattern 6 on it.
        path.Pop();
        if (sink.Stopped())
            break;
    }
    return found;
}

// --- patterns 2 and 3: pairs -----------------------------------------------------------

bool HandDecomposer::DecomposeSevenPairs(const TileList& hand, ReadingSink& sink) const
{
    // Only the first pair candidate starts the reading: the pairs that
    // follow are forced.
    MeldList pairs;
    m_owner.ListPairs(hand, m_context, pairs);
    if (pairs.empty())
        return false;
    TileList rest = hand;
    SplitHand split;
    if (!RemoveTiles(rest, pairs.front().tiles) || !SplitByOwner(rest, split))
        return false;
    GroupPath path;
    path.Push(SearchGroup::FromMeld(pairs.front()));
    return m_search.ExtendWithPairs(split, path, sink);
}

bool HandDecomposer::DecomposeLoneTileAndPairs(const SplitHand& hand, ReadingSink& sink) const
{
    bool found = false;
    GroupPath path;
    // Each distinct face may be the lone tile, then the first wild tile.
    std::array<MahTile, kMaxSearchTiles> faces{};
    const int faceCount = DistinctFaces(hand, faces);
    // Going by distinct faces keeps a face held three times from giving the same lone-tile reading
    // again for each copy.
    for (int i = 0; i < faceCount && !sink.Stopped(); ++i) {
        SplitHand rest = hand;
        const int index = rest.FindFace(faces[static_cast<std::size_t>(i)]);
        SearchGroup lone;
        lone.type = MeldLoneTile;
        lone.Add(rest.tiles[static_cast<std::size_t>(index)].held, faces[static_cast<std::size_t>(i)]);
        rest.EraseTile(index);
        path.Push(lone);
        // Taking one of 17 tiles leaves 16 for eight pairs. If the lone tile comes from a face
        // held twice and there are no wild tiles, its partner stays single and no cover is found.
        found = m_search.ExtendWithPairs(rest, path, sink) || found;
        path.Pop();
    }
    if (hand.FreeWilds() > 0 && !sink.Stopped()) {
        SplitHand rest = hand;
        // One wild tile is enough: another choice would change which wild tile is held alone, not
        // the shape of the reading.
        const MahTile wild = rest.wilds[static_cast<std::size_t>(rest.wildBegin++)];
        SearchGroup lone;
        lone.type = MeldLoneTile;
        lone.Add(wild, wild);
        path.Push(lone);
        found = m_search.ExtendWithPairs(rest, path, sink) || found;
        path.Pop();
    }
    return found;
}

// --- patterns 4, 5, 7 and 8: the whole hand ----------------------------------------------

bool HandDecomposer::DecomposeAllSeparate(const TileList& hand, ReadingSink& sink) const
{
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    m_owner.BuildTileCounts(hand, m_context, counts, wilds);
    return m_owner.IsKnittedDistinct(counts) && Leaf(WholeHand(hand), sink);
}

bool HandDecomposer::DecomposeKnittedWithHonours(const TileList& hand, ReadingSink& sink) const
{
    return m_owner.IsKnittedWithHonours(hand, m_context) && Leaf(WholeHand(hand), sink);
}

bool HandDecomposer::DecomposeWildHand(const TileList& hand, ReadingSink& sink) const
{
    SplitHand split;
    if (!SplitByOwner(hand, split))
        return false;
    return split.FreeWilds() >= m_wildWinCount && Leaf(WholeHand(hand), sink);
}

bool HandDecomposer::DecomposeThirteenOrphans(const TileList& hand, ReadingSink& sink) const
{
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    m_owner.BuildTileCounts(hand, m_context, counts, wilds);
    return m_owner.IsThirteenOrphans(counts, wilds) && Leaf(WholeHand(hand), sink);
}

// --- pattern 6: a knitted row and a standard rest ------------------------------------------

bool HandDecomposer::DecomposeKnittedStraight(const TileList& hand, ReadingSink& sink) const
{
    SplitHand split;
    // The answer can go unused: SplitHere fails only above kMaxSearchTiles, and Run has already
    // refused such hands.
    SplitHere(hand, split);
    bool found = false;
    GroupPath path;
    ForEachKnittedRow(split, [&](const SearchGroup& row, const SplitHand&) {
        TileList rest = hand;
        // The row records tiles as held, including wild tiles that fill its gaps, so they can be
        // removed from the original list. The split remainder is not used because
        // DecomposeStandard needs a tile list for ListPairs.
        RemoveTiles(rest, TileList(row.tiles.begin(), row.tiles.begin() + row.size));
        path.Push(row);
        found = DecomposeStandard(rest, path, sink) || found;
        path.Pop();
        return !sink.Stopped();
    });
    return found;
}
