/*
 * Finds the tiles that complete a hand by appending each distinct tile of the engine's set in turn
 * and asking a callback. One caller counts full decompositions, the other stops at the first
 * pattern that fits; with no patterns, both return an empty list.
 */
#include "WaitingSearch.h"

#include "mahjong/rules/TileList.h"

namespace {

// The readings come in the order of a sorted hand; whether one exists does
// not depend on the order.
template <typename Completes>
TileList Search(const MahRuleEngine& engine, TileList hand, const WildContext& context,
                bool sortEach, Completes&& completes)
{
    engine.SortHand(hand, context);
    TileList all;
    TileList candidates;
    engine.GetAllTiles(all);
    DistinctTiles(all, candidates);
    TileList waiting;
    for (MahTile candidate : candidates) {
        // A fresh copy, so one candidate never stays in the hand for the next.
        TileList longer = hand;
        longer.push_back(candidate);
        if (sortEach)
            engine.SortHand(longer, context);
        if (completes(longer))
            waiting.push_back(candidate);
    }
    return waiting;
}

} // namespace

TileList WaitingTilesByReadings(const MahRuleEngine& engine, TileList hand,
                                const WildContext& context, const std::vector<WinPatternId>& patterns,
                                std::size_t* readings)
{
    return Search(engine, std::move(hand), context, true, [&](const TileList& tiles) {
        bool any = false;
        CandidateList found;
        // There is no early exit: the patterns after a match still run, so their readings reach
        // the total. That total is added to, not reset, so the caller sets its start value.
        for (WinPatternId p : patterns) {
            if (engine.DecomposeByPattern(p, tiles, context, found)) {
                any = true;
                if (readings)
                    *readings += found.size();
            }
        }
        return any;
    });
}

TileList WaitingTilesByTest(const MahRuleEngine& engine, TileList hand, const WildContext& context,
                            const std::vector<WinPatternId>& patterns)
{
    return Search(engine, std::move(hand), context, false, [&](const TileList& tiles) {
        for (WinPatternId p : patterns) {
            if (engine.HasDecomposition(p, tiles, context))
                return true;
        }
        return false;
    });
}
