#include "mahjong/rules/HandDecomposer.h"
#include "mahjong/rules/MahRuleEngineImpl.h"

// Decompositions by win pattern. The sets of a reading come from the set
// maps, which hold the table's chow and pung combinations before the claim
// maps were trimmed of the combinations holding a wild tile: a wild tile
// standing for its own face must still complete a run. A set map that was
// never filled falls back to its claim map.

namespace {

void AppendGroup(const SearchGroup& group, MeldList& out)
{
    out.push_back(group.ToMeld());
}

} // namespace

HandDecomposer DecomposerOf(const MahRuleEngineImpl& impl, const WildContext& context)
{
    return HandDecomposer(*impl.GetOwner(), impl.GetChowSets(), impl.GetPungSets(), impl.GetWildWinCount(),
                          context);
}

bool MahRuleEngineImpl::SplitWildTiles(const TileList& tiles, const WildContext& context,
                                       TileList& others, TileList& wilds) const
{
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

bool MahRuleEngineImpl::ListPairs(const TileList& tiles, const WildContext& context,
                                  MeldList& out) const
{
    out.clear();
    SplitHand split;
    if (!DecomposerOf(*this, context).SplitHere(tiles, split))
        return true;
    ForEachPair(split, [&](const SearchGroup& pair, const SplitHand&) {
        AppendGroup(pair, out);
        return true;
    });
    return true;
}

bool MahRuleEngineImpl::ListKnittedRows(const TileList& tiles, const WildContext& context,
                                        MeldList& out) const
{
    out.clear();
    SplitHand split;
    if (!DecomposerOf(*this, context).SplitHere(tiles, split))
        return false;
    ForEachKnittedRow(split, [&](const SearchGroup& row, const SplitHand&) {
        AppendGroup(row, out);
        return true;
    });
    return !out.empty();
}

bool MahRuleEngineImpl::DecomposeByPattern(WinPatternId pattern, const TileList& hand,
                                           const WildContext& context, CandidateList& out) const
{
    CandidateList found;
    const bool any = DecomposerOf(*this, context).Collect(pattern, hand, found);
    out = std::move(found);
    return any;
}

bool MahRuleEngineImpl::HasDecomposition(WinPatternId pattern, const TileList& hand,
                                         const WildContext& context) const
{
    return DecomposerOf(*this, context).HasReading(pattern, hand);
}
