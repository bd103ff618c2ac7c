#pragma once

#include <cstdint>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/HandSearch.h"

class MahRuleEngine;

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
    // counted hand, allocating nothing, with this engine's own pairs and
    // splits; the others stop at their first reading.
    bool HasReading(WinPatternId pattern, const TileList& hand) const;

    // The split of the hand with faces: wild tiles by the owner's
    // IsWildTile, faces by its MapWildTile. False when it does not fit.
    bool SplitHere(const TileList& tiles, SplitHand& out) const;

private:
    // The hand counted by face; false when it holds a tile no group may hold.
    bool CountHere(const TileList& tiles, FaceCounts& out) const;
    bool Run(WinPatternId pattern, const TileList& hand, ReadingSink& sink) const;
    static bool FitsSize(WinPatternId pattern, std::size_t size);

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
