/*
 * Separates wild tiles from plain ones, lists the pairs a hand can form, and turns trees of melds
 * into flat candidates. A decomposition runs in two steps: BuildCandidateTrees fills a local list
 * of trees, then the Flatten methods walk it depth first and write one candidate for each path
 * from root to leaf. The methods change no member; results travel through the reference
 * parameters.
 */
#include "mahjong/rules/MahRuleEngineImpl.h"

#include "mahjong/rules/TileList.h"

bool MahRuleEngineImpl::SplitWildTiles(const TileList& tiles, const WildContext& context,
                                       TileList& others, TileList& wilds) const
{
    // Collecting into locals lets a caller pass the same list as input and output: tiles is read
    // to its end before either output is replaced. Both parts keep the order of the input.
    TileList plain;
    TileList wild;
    for (MahTile t : tiles) {
        if (m_owner->IsWildTile(t, context))
            wild.push_back(t);
        else
            plain.push_back(t);
    }
    others = std::move(plain);
    wilds = std::move(wild);
    return true;
}

// Pairs come in a fixed order: natural ones, then tile with wild, then two wilds. With plain tiles
// 0x11, 0x11, 0x12 and two wilds the list holds 0x11-0x11, 0x11-wild, 0x12-wild and wild-wild.
bool MahRuleEngineImpl::ListPairs(const TileList& tiles, const WildContext& context,
                                  MeldList& out) const
{
    out.clear();
    TileList others;
    TileList wilds;
    SplitWildTiles(tiles, context, others, wilds);
    TileList distinct;
    DistinctTiles(others, distinct);
    // tiles keeps the codes really held, while faces keeps what they count as, so a wild tile in a
    // pair shows its partner's code there.
    auto pair = [](MahTile a, MahTile b, MahTile face, std::uint8_t type) {
        MahMeld m;
        m.tiles = {a, b};
        m.faces = {face, face};
        m.type = type;
        return m;
    };
    for (MahTile t : distinct) {
        if (CountTile(others, t) >= 2)
            out.push_back(pair(t, t, t, MeldPair));
    }
    // One wild is enough to pair with each distinct tile, and only the first is used, so further
    // wilds add no repeats here.
    if (!wilds.empty()) {
        for (MahTile t : distinct)
            out.push_back(pair(t, wilds[0], t, MeldPair));
    }
    // Two wilds have no plain tile to copy, so the placeholder face 0 is replaced by their own
    // codes.
    if (wilds.size() >= 2) {
        MahMeld m = pair(wilds[0], wilds[1], 0, MeldWildPair);
        m.faces = m.tiles;
        out.push_back(m);
    }
    // True even when no pair was found; callers must look at out.
    return true;
}

// The candidate finders, the pattern decomposers and the flattening. Until
// they are built no hand decomposes.

bool MahRuleEngineImpl::FindSetsWithTile(MahTile, const TileList&, const TileList&,
                                         MeldList& out) const
{
    out.clear();
    return false;
}

bool MahRuleEngineImpl::ListKnittedRows(const TileList&, const WildContext&, MeldList& out) const
{
    out.clear();
    return false;
}

// trees stays as passed, so DecomposeByPattern, which starts with an empty list, returns false
// with an empty out.
bool MahRuleEngineImpl::BuildCandidateTrees(WinPatternId, const TileList&, const WildContext&,
                                            std::vector<CandidateTree>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeByPattern(WinPatternId pattern, const TileList& hand,
                                           const WildContext& context, CandidateList& out) const
{
    std::vector<CandidateTree> trees;
    // The result comes from the building step alone. Flattening runs either way, which also
    // replaces the old content of out.
    const bool built = BuildCandidateTrees(pattern, hand, context, trees);
    FlattenTrees(trees, out);
    return built;
}

bool MahRuleEngineImpl::FlattenTrees(const std::vector<CandidateTree>& trees,
                                     CandidateList& out) const
{
    // Cleared only here, because the two methods below append; clearing in them would lose the
    // candidates of earlier trees.
    out.clear();
    for (const CandidateTree& tree : trees)
        FlattenTree(tree, out);
    return true;
}

bool MahRuleEngineImpl::FlattenTree(const CandidateTree& tree, CandidateList& out) const
{
    // Each root starts from an empty path, and the candidates carry the pattern stored in the
    // tree.
    for (const MeldNode& root : tree.roots)
        FlattenNode(root, tree.patternId, MeldList{}, out);
    return true;
}

bool MahRuleEngineImpl::FlattenNode(const MeldNode& node, WinPatternId pattern,
                                    const MeldList& path, CandidateList& out) const
{
    // Each call extends its own copy of the path, so siblings do not see each other's melds. A
    // root A with children B and C, where C has child D, gives the candidates A B and A C D.
    MeldList longer = path;
    longer.push_back(node.meld);
    // Only a leaf produces a candidate, so a node without children counts as the end of a complete
    // reading.
    if (node.children.empty()) {
        out.push_back(DecompositionCandidate{pattern, std::move(longer)});
        return true;
    }
    for (const MeldNode& child : node.children)
        FlattenNode(child, pattern, longer, out);
    return true;
}

bool MahRuleEngineImpl::DecomposeStandard(const TileList&, const WildContext&,
                                          std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::ExtendWithPairs(const TileList&, const TileList&, MeldNode&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeSevenPairs(const TileList&, const WildContext&,
                                            std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeLoneTileAndPairs(const TileList&, const WildContext&,
                                                  std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeAllSeparate(const TileList&, const WildContext&,
                                             std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeKnittedWithHonours(const TileList&, const WildContext&,
                                                    std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeKnittedStraight(const TileList&, const WildContext&,
                                                 std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeWildHand(const TileList&, const WildContext&,
                                          std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::DecomposeThirteenOrphans(const TileList&, const WildContext&,
                                                 std::vector<MeldNode>&) const
{
    return false;
}

bool MahRuleEngineImpl::ExtendWithSets(const TileList&, const TileList&, MeldNode&) const
{
    return false;
}
