#pragma once

#include <array>
#include <cstdint>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/KnittedRows.h"
#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahRuleEngineImpl.h"
#include "mahjong/rules/MahTile.h"

// The fixed-size working forms of the decomposition search. A reading is
// searched on small arrays on the stack, so trying a hand allocates nothing;
// only complete readings become MahMeld lists.

// A concealed hand holds at most 17 tiles; longer lists are refused.
constexpr int kMaxSearchTiles = 32;

// A tile that a group of a reading may hold: a suited tile of rank 1-9, a
// wind or a dragon. Flowers, the face-down tile and other codes never are.
constexpr bool IsGroupTile(MahTile tile)
{
    return IsTileCode(tile) && TileKind(tile) != 6;
}

// A tile that is not wild: the tile as held and the face it stands for (a
// substitute tile stands for the first wild tile).
struct HeldTile {
    MahTile face = 0;
    MahTile held = 0;
};

// A hand split for the search: its tiles that are not wild, in hand order,
// and its wild tiles, in hand order. Wild tiles are always used from the
// front, so the wild tiles still free are those from wildBegin on.
struct SplitHand {
    std::array<HeldTile, kMaxSearchTiles> tiles{};
    int tileCount = 0;
    std::array<MahTile, kMaxSearchTiles> wilds{};
    int wildBegin = 0;
    int wildEnd = 0;

    int FreeWilds() const { return wildEnd - wildBegin; }
    int Size() const { return tileCount + FreeWilds(); }
    bool AddTile(MahTile face, MahTile held);
    bool AddWild(MahTile held);
    // Index of the first tile with this face, -1 when there is none.
    int FindFace(MahTile face) const;
    void EraseTile(int index);
    // Takes the first tile of the face, else the next free wild tile;
    // false (and nothing taken) when neither is left.
    bool TakeFaceOrWild(MahTile face, MahTile& held);
};

// A hand counted by face, for the tests that only ask whether a reading
// exists: whether one does does not depend on the order of the tiles.
struct FaceCounts {
    std::array<std::uint8_t, kTileCodeCount> counts{};
    int tiles = 0;
    int wilds = 0;

    // The lowest face from `from` on with a count, or kTileCodeCount.
    int LowestFrom(int from) const;
};

// One group of a reading in fixed-size form.
struct SearchGroup {
    std::uint8_t type = MeldNone;
    std::uint8_t size = 0;
    std::array<MahTile, kMaxSearchTiles> tiles{};
    std::array<MahTile, kMaxSearchTiles> faces{};

    void Add(MahTile held, MahTile face);
    MahMeld ToMeld() const;
    static SearchGroup FromMeld(const MahMeld& meld);
};

// Takes each face of a group from the hand's tiles, else the next free wild
// tile, into a group of the type; false when the wild tiles run short.
template <typename Faces>
bool TakeGroup(SplitHand& hand, std::uint8_t type, const Faces& faces, SearchGroup& group)
{
    group = SearchGroup{};
    group.type = type;
    for (MahTile face : faces) {
        MahTile held = 0;
        if (!hand.TakeFaceOrWild(face, held))
            return false;
        group.Add(held, face);
    }
    return true;
}

// A group of the next free wild tiles, standing for themselves.
SearchGroup TakeWilds(SplitHand& hand, std::uint8_t type, int count);

// The groups from the root of a reading down to the node being tried.
class GroupPath {
public:
    void Push(const SearchGroup& group) { m_groups[static_cast<std::size_t>(m_depth++)] = group; }
    void Pop() { --m_depth; }
    bool Full() const { return m_depth >= kMaxDepth; }
    MeldList ToMelds() const;

private:
    static constexpr int kMaxDepth = kMaxSearchTiles + 2;
    std::array<SearchGroup, kMaxDepth> m_groups{};
    int m_depth = 0;
};

// Receives each complete reading. A sink that wants only the answer stops
// the search at the first reading.
class ReadingSink {
public:
    virtual ~ReadingSink() = default;
    virtual void Reading(const GroupPath& path) = 0;
    bool Stopped() const { return m_stopped; }

protected:
    bool m_stopped = false;
};

// Appends every reading to a candidate list.
class CandidateSink final : public ReadingSink {
public:
    CandidateSink(WinPatternId pattern, CandidateList& out) : m_pattern(pattern), m_out(out) {}
    void Reading(const GroupPath& path) override;

private:
    WinPatternId m_pattern;
    CandidateList& m_out;
};

// Stops at the first reading.
class FirstReadingSink final : public ReadingSink {
public:
    void Reading(const GroupPath&) override { m_stopped = true; }
};

// The depth-first covers of a split hand: by sets taken from the chow and
// pung maps (each holding the first remaining tile, chows before pungs, in
// map order, wild tiles filling what is missing), or by pairs.
class SetSearch {
public:
    SetSearch(const ComboMap& chows, const ComboMap& pungs) : m_chows(chows), m_pungs(pungs) {}

    // The sets holding the tile, chows before pungs in map order, each with
    // the hand left after it; visit answers false to stop.
    template <typename Visit>
    void ForEachSetWithTile(MahTile tile, const SplitHand& hand, Visit&& visit) const;

    // Covers the hand by sets under the path; each complete cover goes to
    // the sink. True when at least one cover was found.
    bool ExtendWithSets(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const;
    // Covers the hand by pairs: two equal tiles, else a tile and a wild tile
    // (a tile with a second copy never takes a wild tile), else two wild
    // tiles. There is at most one such cover.
    bool ExtendWithPairs(const SplitHand& hand, GroupPath& path, ReadingSink& sink) const;

    // Whether the counted hand is covered by sets, the same covers as
    // ExtendWithSets; the counts are restored before it answers.
    bool CanCoverWithSets(FaceCounts& hand, int from = 0) const;
    // Whether a pair of ForEachPair and sets cover the counted hand.
    bool CanCoverWithPairAndSets(FaceCounts& hand) const;

private:
    // Takes the combination's tiles from the counts, wild tiles filling what
    // is missing. Answers the tiles taken from the counts as a bit mask (bit
    // i for the combination's tile i), or -1, nothing taken, when the wild
    // tiles run short.
    static std::int64_t Take(FaceCounts& hand, const TileList& combo);
    // Gives back the first `taken` tiles of the combination as Take took them.
    static void Give(FaceCounts& hand, const TileList& combo, std::size_t taken, std::int64_t fromCounts);

    const ComboMap& m_chows;
    const ComboMap& m_pungs;
};

// Pair candidates of a split hand in the order of MahRuleEngine::ListPairs:
// two equal tiles by ascending face, then each face with the first wild
// tile, then the first two wild tiles. Each comes with the hand left after
// it; visit answers false to stop.
template <typename Visit>
void ForEachPair(const SplitHand& hand, Visit&& visit);

// The knitted rows the hand completes with its wild tiles, in table order,
// each with the hand left after it.
template <typename Visit>
void ForEachKnittedRow(const SplitHand& hand, Visit&& visit);

// Distinct faces of the tiles that are not wild, ascending; returns the count.
int DistinctFaces(const SplitHand& hand, std::array<MahTile, kMaxSearchTiles>& out);


// --- templates ---------------------------------------------------------------

template <typename Visit>
void SetSearch::ForEachSetWithTile(MahTile tile, const SplitHand& hand, Visit&& visit) const
{
    const ComboMap* const maps[] = {&m_chows, &m_pungs};
    const std::uint8_t types[] = {MeldHandChow, MeldHandPung};
    for (int m = 0; m < 2; ++m) {
        const auto found = maps[m]->find(tile);
        if (found == maps[m]->end())
            continue;
        for (const TileList& combo : found->second) {
            if (combo.size() > static_cast<std::size_t>(kMaxSearchTiles))
                continue;
            SplitHand rest = hand;
            SearchGroup group;
            if (TakeGroup(rest, types[m], combo, group) && !visit(group, rest))
                return;
        }
    }
}

template <typename Visit>
void ForEachPair(const SplitHand& hand, Visit&& visit)
{
    std::array<MahTile, kMaxSearchTiles> faces{};
    const int faceCount = DistinctFaces(hand, faces);
    // Takes the first tile of the face into the group.
    auto takeTile = [](SplitHand& rest, SearchGroup& group, MahTile face) {
        const int index = rest.FindFace(face);
        group.Add(rest.tiles[static_cast<std::size_t>(index)].held, face);
        rest.EraseTile(index);
    };
    for (int i = 0; i < faceCount; ++i) {
        const MahTile face = faces[static_cast<std::size_t>(i)];
        SplitHand rest = hand;
        SearchGroup group;
        group.type = MeldPair;
        takeTile(rest, group, face);
        if (rest.FindFace(face) < 0)
            continue;
        takeTile(rest, group, face);
        if (!visit(group, rest))
            return;
    }
    if (hand.FreeWilds() >= 1) {
        for (int i = 0; i < faceCount; ++i) {
            const MahTile face = faces[static_cast<std::size_t>(i)];
            SplitHand rest = hand;
            SearchGroup group;
            group.type = MeldPair;
            takeTile(rest, group, face);
            group.Add(rest.wilds[static_cast<std::size_t>(rest.wildBegin++)], face);
            if (!visit(group, rest))
                return;
        }
    }
    if (hand.FreeWilds() >= 2) {
        SplitHand rest = hand;
        const SearchGroup group = TakeWilds(rest, MeldWildPair, 2);
        visit(group, rest);
    }
}

template <typename Visit>
void ForEachKnittedRow(const SplitHand& hand, Visit&& visit)
{
    for (const auto& row : kKnittedRows) {
        SplitHand rest = hand;
        SearchGroup group;
        if (TakeGroup(rest, MeldSpecial, row, group) && !visit(group, rest))
            return;
    }
}
