// Searches over the seat's hand: the discards that keep a waiting hand, the
// tiles that complete the hand, and the shape tests with the claim tile.

#include "table/client/logic/MahLogicClient.h"

#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/SearchBuffers.h"
#include "table/client/logic/SelfDrawValuation.h"

namespace {

// The win patterns the searches try: the standard and the special hands,
// not the wild-count pattern (7) nor ids the rules do not know.
bool IsSearchedPattern(WinPatternId id) { return (id >= 1 && id <= 6) || id == 8; }

// Reads the table's wild tiles and patterns into the buffers and prepares
// the search; answers the search. While the table shows the stamp the search
// was prepared under, with the same filter and rules, the search is kept
// without reading the table again.
WaitingTileSearch& PrepareSearch(SearchBuffers& b, const MahTableState& s, const MahRuleEngine& engine,
                                 bool (*patternOk)(WinPatternId))
{
    const std::uint64_t stamp = s.GetWinSettingsStamp();
    if (stamp == b.preparedStamp && patternOk == b.preparedFilter && b.search.IsPreparedFor(engine))
        return b.search;
    s.GetWildContext(b.wild);
    s.GetWinPatterns(b.tablePatterns);
    b.patterns.clear();
    for (const WinPatternId id : b.tablePatterns) {
        if (patternOk(id))
            b.patterns.push_back(id);
    }
    b.search.Prepare(engine, b.wild, b.patterns);
    b.preparedStamp = stamp;
    b.preparedFilter = patternOk;
    return b.search;
}

} // namespace

bool MahLogicClient::SearchReadyDiscards(std::int16_t seat, TileList& out, bool firstOnly,
                                         bool (*patternOk)(WinPatternId))
{
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return false;
    SearchBuffers& b = *m_searchBuffers;
    WaitingTileSearch& search = PrepareSearch(b, *GetTableState(), *GetRuleEngine(), patternOk);
    GetTableState()->GetHandWithDrawn(seat, b.hand);
    search.FindReadyDiscards(b.hand, out, firstOnly);
    return !out.empty();
}

bool MahLogicClient::ReadyHandSearch(std::int16_t seat, TileList& out)
{
    SearchReadyDiscards(seat, out, false, IsSearchedPattern);
    return false; // the caller reads the list
}

bool MahLogicClient::HasReadyDiscard(std::int16_t seat)
{
    TileList& found = m_searchBuffers->discards;
    return SearchReadyDiscards(seat, found, true, IsSearchedPattern);
}

bool MahLogicClient::WaitingTiles(std::int16_t seat, TileList& out)
{
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return false;
    SearchBuffers& b = *m_searchBuffers;
    const MahTableState& s = *GetTableState();
    WaitingTileSearch& search = PrepareSearch(b, s, *GetRuleEngine(), IsSearchedPattern);
    // The hand is read where the table keeps it unless the table's class
    // answers GetHand its own way.
    const TileList* hand = s.FindHandInPlace(seat);
    if (!hand) {
        b.hand.clear();
        s.GetHand(seat, b.hand);
        hand = &b.hand;
    }
    search.FindWaitingTiles(*hand, out);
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
