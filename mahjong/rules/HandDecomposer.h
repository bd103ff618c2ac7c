#pragma once

#include <cstdint>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/HandSearch.h"

class MahRuleEngine;
class MahRuleEngineImpl;

// Reads a hand under one win pattern:
//   1 a pair and sets (any size)       5 knitted with honours (14 or 17)
//   2 seven pairs (14 tiles)           6 a knitted row and a standard rest
//   3 a lone tile and eight pairs (17) 7 at least the wild-win count of wild tiles
//   4 knitted-distinct (14 or 17)      8 thirteen orphans (14 tiles)
// Readings come depth first: the alternatives of each level in the order
// they are found, so the first reading is the one found first.
//
// Wild tiles stand for any tile; a substitute tile stands for the first wild
// tile's face, as it does when the hand is counted. A hand holding a tile no
// group may hold (a flower, a face-down tile) has no reading.
class HandDecomposer {
public:
    HandDecomposer(const MahRuleEngine& owner, const ComboMap& chows, const ComboMap& pungs,
                   std::uint8_t wildWinCount, const WildContext& context);

    // Appends every reading to out. The pairs and the splits of the hand come
    // from the owner's ListPairs and SplitWildTiles, so that an engine which
    // replaces them changes the readings. True when a reading was found.
    bool Collect(WinPatternId pattern, const TileList& hand, CandidateList& out) const;

    // Whether the hand has a reading. Patterns 1 and 2 are answered on the
    // counted hand, allocating nothing, while the owner's pairs and splits
    // are the engine's own; otherwise the search stops at its first reading.
    bool HasReading(WinPatternId pattern, const TileList& hand) const;

    // The split of the hand with faces: wild tiles by the owner's
    // IsWildTile, faces by its MapWildTile. False when it does not fit.
    bool SplitHere(const TileList& tiles, SplitHand& out) const;

    // The hand counted by face; false when it holds a tile no group may hold
    // or more tiles than a search takes.
    bool CountHere(const TileList& tiles, FaceCounts& out) const;
    // Counts one held tile more (delta 1) or less (delta -1), as a wild tile
    // or under its face; false, nothing counted, when no group may hold it.
    bool CountTile(MahTile held, FaceCounts& counts, int delta) const;
    // Patterns 1 and 2 on a counted hand of the pattern's size, as HasReading
    // answers them while the owner's pairs and splits are the engine's own.
    // The counts are restored before it answers.
    bool HasCountedReading(WinPatternId pattern, FaceCounts& counts) const;
    // Seven pairs: each tile without a partner takes a wild tile.
    static bool SevenPairsFit(int singles, int wilds) { return singles <= wilds; }
    // Whether a hand of this many tiles, wild tiles included, may have a
    // reading under the pattern.
    static bool FitsSize(WinPatternId pattern, std::size_t size);

private:
    bool Run(WinPatternId pattern, const TileList& hand, ReadingSink& sink) const;
    // Whether the owner reads pairs and splits hands as this engine does.
    bool OwnPairsAndSplits() const;

    bool SplitByOwner(const TileList& tiles, SplitHand& out) const;
    MahTile Face(MahTile held) const;
    // The whole hand as one special group.
    SearchGroup WholeHand(const TileList& hand) const;
    bool Leaf(const SearchGroup& group, ReadingSink& sink) const;

    // A pair and sets under the path.
    bool DecomposeStandard(const TileList& hand, GroupPath& path, ReadingSink& sink) const;
    bool DecomposeSevenPairs(const TileList& hand, ReadingSink& sink) const;
    bool DecomposeLoneTileAndPairs(const SplitHand& hand, ReadingSink& sink) const;
    bool DecomposeAllSeparate(const TileList& hand, ReadingSink& sink) const;
    bool DecomposeKnittedWithHonours(const TileList& hand, ReadingSink& sink) const;
    bool DecomposeKnittedStraight(const TileList& hand, ReadingSink& sink) const;
    bool DecomposeWildHand(const TileList& hand, ReadingSink& sink) const;
    bool DecomposeThirteenOrphans(const TileList& hand, ReadingSink& sink) const;

    const MahRuleEngine& m_owner;
    SetSearch m_search;
    std::uint8_t m_wildWinCount;
    const WildContext& m_context;
};

// The decomposer of the implementation's set maps and wild-win count, under
// the wild context (which must outlive it).
HandDecomposer DecomposerOf(const MahRuleEngineImpl& impl, const WildContext& context);
