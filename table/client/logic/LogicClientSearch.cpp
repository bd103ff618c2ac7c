// Searches over the seat's hand: the discards that keep a waiting hand, the
// tiles that complete the hand, and the shape tests with the claim tile.

#include "table/client/logic/MahLogicClient.h"

#include <algorithm>
#include <array>

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/SelfDrawValuation.h"

namespace {

// The win patterns the searches try: the standard and the special hands,
// not the wild-count pattern (7) nor ids the rules do not know.
bool IsSearchedPattern(WinPatternId id) { return (id >= 1 && id <= 6) || id == 8; }

// What the searches read once per call.
struct SearchInput {
    WildContext wild;
    TileList candidates; // the distinct tiles of the tile set, ascending
    WinPatternList patterns;
    // Without wild tiles, a standard hand or seven pairs holds each tile in
    // a pair, a pung or a run of the table's chow list, so a candidate that
    // matches no hand tile and shares no run with one cannot complete it.
    bool skipLoneTiles = false;
    ComboList chows;
};

bool IsSetsOrPairsPattern(WinPatternId id) { return id == 1 || id == 2; }

// The candidates that could join a group with the hand's tiles.
std::array<bool, kTileCodeCount> TilesTouching(const TileList& hand, const ComboList& chows)
{
    std::array<bool, kTileCodeCount> inHand{};
    for (const MahTile t : hand)
        inHand[t & 0x7F] = true;
    std::array<bool, kTileCodeCount> touching = inHand;
    for (const TileList& run : chows) {
        for (const MahTile t : run) {
            for (const MahTile other : run) {
                if (other != t && inHand[other & 0x7F])
                    touching[t & 0x7F] = true;
            }
        }
    }
    return touching;
}

SearchInput ReadSearchInput(const MahTableState& s, const MahRuleEngine& engine,
                            bool (*patternOk)(WinPatternId))
{
    SearchInput in;
    s.GetWildContext(in.wild);
    TileList all;
    engine.GetAllTiles(all);
    DistinctTiles(all, in.candidates);
    WinPatternList patterns;
    s.GetWinPatterns(patterns);
    for (const WinPatternId id : patterns) {
        if (patternOk(id))
            in.patterns.push_back(id);
    }
    in.skipLoneTiles = in.wild.wildTiles.empty() && in.wild.substituteTiles.empty() &&
                       std::all_of(in.patterns.begin(), in.patterns.end(), IsSetsOrPairsPattern);
    if (in.skipLoneTiles)
        s.GetChowCombos(in.chows);
    return in;
}

bool DecomposesUnderAny(const MahRuleEngine& engine, const SearchInput& in, const TileList& hand)
{
    for (const WinPatternId id : in.patterns) {
        if (engine.HasDecomposition(id, hand, in.wild))
            return true;
    }
    return false;
}

} // namespace

bool MahLogicClient::SearchReadyDiscards(std::int16_t seat, TileList& out, bool firstOnly,
                                         bool (*patternOk)(WinPatternId))
{
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return false;
    const MahRuleEngine& engine = *GetRuleEngine();
    const SearchInput in = ReadSearchInput(*GetTableState(), engine, patternOk);
    TileList hand;
    GetTableState()->GetHandWithDrawn(seat, hand);
    engine.SortHand(hand, in.wild);
    TileList discards;
    DistinctTiles(hand, discards);
    TileList rest;
    TileList trial;
    for (const MahTile d : discards) {
        rest = hand;
        RemoveTile(rest, d);
        const auto touching = TilesTouching(rest, in.chows);
        for (const MahTile t : in.candidates) {
            if (in.skipLoneTiles && !touching[t & 0x7F])
                continue;
            trial = rest;
            AppendTile(trial, t);
            if (DecomposesUnderAny(engine, in, trial)) {
                out.push_back(d);
                break;
            }
        }
        if (firstOnly && !out.empty())
            return true;
    }
    return !out.empty();
}

bool MahLogicClient::ReadyHandSearch(std::int16_t seat, TileList& out)
{
    SearchReadyDiscards(seat, out, false, IsSearchedPattern);
    return false; // the caller reads the list
}

bool MahLogicClient::HasReadyDiscard(std::int16_t seat)
{
    TileList found;
    return SearchReadyDiscards(seat, found, true, IsSearchedPattern);
}

bool MahLogicClient::WaitingTiles(std::int16_t seat, TileList& out)
{
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return false;
    const MahRuleEngine& engine = *GetRuleEngine();
    const SearchInput in = ReadSearchInput(*GetTableState(), engine, IsSearchedPattern);
    TileList hand;
    GetTableState()->GetHand(seat, hand);
    engine.SortHand(hand, in.wild);
    const auto touching = TilesTouching(hand, in.chows);
    TileList trial;
    for (const MahTile t : in.candidates) {
        if (in.skipLoneTiles && !touching[t & 0x7F])
            continue;
        trial = hand;
        AppendTile(trial, t);
        if (DecomposesUnderAny(engine, in, trial))
            out.push_back(t);
    }
    return false; // the caller reads the list
}

bool MahLogicClient::IsStandardWinWithClaimTile(std::int16_t seat)
{
    if (SeatGate(seat) != kActionOk)
        return false;
    MahTableState& s = *GetTableState();
    const MahRuleEngine& engine = *GetRuleEngine();
    const SelfDrawValuation scope(s, seat);
    TileList tiles;
    s.GetHandWithClaimTile(seat, tiles);
    WildContext wild;
    s.GetWildContext(wild);
    TileCounts counts;
    engine.CountHand(tiles, wild, counts);
    return s.GetHonourChowsAllowed() ? engine.IsWinShapeWithHonourSets(counts.counts, counts.wilds)
                                     : engine.IsWinShape(counts.counts, counts.wilds);
}

bool MahLogicClient::IsSevenPairsWithClaimTile(std::int16_t seat)
{
    if (SeatGate(seat) != kActionOk)
        return false;
    MahTableState& s = *GetTableState();
    if (s.GetMeldCount(seat) != 0)
        return false;
    const SelfDrawValuation scope(s, seat);
    TileList tiles;
    s.GetHandWithClaimTile(seat, tiles);
    WildContext wild;
    s.GetWildContext(wild);
    TileCounts counts;
    GetRuleEngine()->CountHand(tiles, wild, counts);
    return GetRuleEngine()->IsSevenPairs(counts.counts, counts.wilds);
}
