#pragma once

#include <array>
#include <optional>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/HandDecomposer.h"
#include "mahjong/rules/HandSearch.h"
#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/StandardGroups.h"
#include "mahjong/rules/VirtualSlots.h"

// The searches over a hand: the tiles that complete it (its waiting tiles)
// and the discards that leave it waiting. A hand is complete when
// MahRuleEngine::DecomposeByPattern finds a reading of it under one of the
// given win patterns; the tiles tried are the distinct tiles of the tile
// set, in ascending order, and each answer comes once, in that order.
//
// Three ways lead to the same answers:
// - general: the hand sorted by SortHand, each tile appended and every
//   pattern decomposed. It runs whenever the engine's class replaces one of
//   the operations the other two stand in for.
// - counted: the hand counted by face once, each tile counted in and out
//   again, the pair-and-sets and seven-pairs patterns answered on the counts
//   by the set search of the decompositions (with wild tiles, or with sets
//   other than the standard ones).
// - standard: without wild tiles and with the standard sets, the groups of
//   the hand settled once, then only the group of each tile tried, and only
//   tiles next to the hand's own (StandardGroups).
// Other patterns are decomposed tile by tile in every way. The counted and
// standard ways allocate nothing once the object's buffers have grown, so
// one object serves search after search.
class WaitingTileSearch {
public:
    WaitingTileSearch() = default;
    WaitingTileSearch(const WaitingTileSearch&) = delete;
    WaitingTileSearch& operator=(const WaitingTileSearch&) = delete;

    // Takes what the searches need; the engine must outlive them. Called
    // again with the same engine, rules, wild tiles and patterns, it keeps
    // what it worked out.
    void Prepare(const MahRuleEngine& engine, const WildContext& context, const std::vector<WinPatternId>& patterns);
    // Whether what was prepared still holds for the engine's rules: the
    // same engine, of the class it had then, its rules unchanged, and that
    // class keeping the tile set and the rules record as the base engine has
    // them (a replaced tile set may answer differently at any call). The
    // caller vouches for the wild tiles and patterns.
    bool IsPreparedFor(const MahRuleEngine& engine) const
    {
        return m_engine == &engine && m_keptOperations && virtual_slots::TableOf(&engine) == m_keptOperations
            && engine.MahRuleEngine::GetImpl()->GetRevision() == m_revision;
    }

    // The tiles that complete the hand (in any order), ascending; `out` is
    // replaced.
    void FindWaitingTiles(const TileList& hand, TileList& out);
    // The distinct tiles of the hand, ascending, whose discard leaves a hand
    // that some tile completes; `out` is replaced. Stops at the first with
    // firstOnly.
    void FindReadyDiscards(const TileList& hand, TileList& out, bool firstOnly);

private:
    enum class Way { General, Counted, Standard };

    // Sorts the hand for the general way and the other patterns, and counts
    // it for the counted and standard ways.
    void Start(const TileList& hand);
    // Offers each tile that completes the hand as it now stands (`tiles`
    // sorted, or counted), ascending, to visit until it answers false.
    template <typename Visit>
    void ForEachWaitingTile(const TileList& tiles, Visit&& visit);
    // General: whether the tiles with t appended have a reading.
    bool DecomposesWith(const TileList& tiles, MahTile t);
    // Counted and standard: the hand counted by face, tile by tile.
    void CountHand(const TileList& hand);
    void Count(MahTile held, int delta);
    // Settles what every tile tried on the counted hand shares; false when
    // no tile can complete it.
    bool BeginHand();
    // Whether the counted hand with t is complete; `tiles` is the hand as a
    // sorted list, read for the other patterns only.
    bool CompletesWith(const TileList& tiles, MahTile t);
    // Standard way: whether t is a standard tile held, or a suited one a
    // rank from a tile held. Without wild tiles only such a tile can
    // complete the hand: as its pair or pung, or in a run, which holds a
    // tile one rank from it.
    bool NextToHand(MahTile t) const
    {
        if (t >= kTileCodeCount || !IsGroupTile(t))
            return false;
        const auto& counts = m_faces.counts;
        if (TileKind(t) > 3)
            return counts[t] != 0;
        // Ranks 0 and 10 are never counted.
        return (counts[t - 1] | counts[t] | counts[t + 1]) != 0;
    }

    const MahRuleEngine* m_engine = nullptr;
    std::uint64_t m_revision = 0; // the engine's rules when prepared
    // The engine's virtual table when prepared, when its class keeps
    // GetAllTiles and GetImpl as the base engine has them; else null, and
    // nothing prepared is kept.
    const void* m_keptOperations = nullptr;
    WildContext m_context;
    std::vector<WinPatternId> m_patterns;
    const TileList* m_candidates = nullptr;
    Way m_way = Way::General;
    bool m_pairAndSets = false; // pattern 1 among the patterns
    bool m_sevenPairs = false;  // pattern 2 among them
    bool m_otherPatterns = false;
    std::optional<HandDecomposer> m_decomposer;

    // The hand being searched.
    FaceCounts m_faces;
    int m_size = 0;
    int m_stray = 0; // tiles no group may hold
    int m_singles = 0; // standard way: faces held an odd number of times
    bool m_tryPairAndSets = false;
    bool m_trySevenPairs = false;
    StandardGroups m_groups;

    // Buffers kept from search to search.
    TileList m_sorted;
    TileList m_rest;
    TileList m_trial;
    TileList m_allTiles;
    TileList m_distinctTiles;
    TileList m_discards;
    CandidateList m_readings;
};
