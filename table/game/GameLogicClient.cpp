/*
 * Extends the generic mahjong logic client with melds of dragons or winds, pungs on a tile added
 * to a meld, and its own search for ready discards. The list methods ask whether the action is
 * offered, then pass the seat's tiles from the table state to the rule engine. A set meld or an
 * addition is applied in two steps: a Take method handles the tiles, and the matching Record
 * method runs only if that answered kActionOk. RecordPung corrects the other seat's meld before
 * the generic record runs.
 */
#include "table/game/GameLogicClient.h"

#include <algorithm>
#include <new>
#include <utility>

#include "mahjong/fans/FanFactoryAccess.h"
#include "mahjong/fans/GameFactories.h"
#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

LogicClientFactories GameFactories()
{
    LogicClientFactories f;
    f.createTableState = &CreateTableState;
    f.createRuleEngine = &CreateRuleEngine;
    f.createFanCalc = &CreateFanCalc;
    f.acquireFanFactory = &AcquireFanFactory;
    f.releaseFanFactory = &ReleaseFanFactory;
    return f;
}

bool IsDragon(MahTile t) { return t == 'Q' || t == 'R' || t == 'S'; }
bool IsWind(MahTile t) { return t >= 'A' && t <= 'D'; }

// A set meld of the added tile's kind: the dragon set for a dragon, the wind
// set for a wind.
bool IsSetMeldFor(const MahMeld& held, MahTile tile)
{
    // Both types pass, so a set that has already taken an extra tile can take another. The empty
    // check must precede front().
    if ((held.type != MeldHonourSet && held.type != MeldHonourSetAdd) || held.tiles.empty())
        return false;
    // The first tile alone tells the kind, so a set must be stored with Q or A in front. Held Q R
    // S with an added S matches; held A B C D with an added Q does not.
    const MahTile first = held.tiles.front();
    return (first == 'Q' && IsDragon(tile)) || (first == 'A' && IsWind(tile));
}

} // namespace

MahLogicClient* CreateGameLogicClient()
{
    // A failed allocation gives null, which the caller must expect. Init runs after construction,
    // so any virtual call it makes reaches this class's overrides.
    auto* client = new (std::nothrow) GameLogicClient();
    if (client)
        client->Init();
    return client;
}

GameLogicClient::GameLogicClient() : MahLogicClient(GameFactories()) {}

GameLogicClient::~GameLogicClient() = default;

bool GameLogicClient::ListPungChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    if (!IsActionOffered(seat, kActPung))
        return false;
    if (CurrentPhase() != kPhaseAddedKong)
        return MahLogicClient::ListPungChoices(seat, out);
    // After a tile was added to a kong or a set meld, that tile is the one
    // to claim, from the seat that added it.
    MahTableState& s = *GetTableState();
    TileList hand;
    s.GetHand(seat, hand);
    // The current seat is passed as the source because it is the one that added the tile. The
    // answer below is true even if no pung was found, so the list itself must be checked.
    GetRuleEngine()->ListPungMelds(hand, s.GetKongTile(),
                                   static_cast<std::uint8_t>(s.GetCurrentSeat()), out);
    return true;
}

// Gathers the generic kongs, then the set melds, then the additions. The partial answers are
// ignored and the result is true even with nothing found, so callers must look at the list. Both
// helpers clear part before anything else, which lets it be reused without adding the same melds
// twice.
bool GameLogicClient::ListKongChoices(std::int16_t seat, MeldList& out)
{
    MahLogicClient::ListKongChoices(seat, out);
    MeldList part;
    ListSetMeldChoices(seat, part);
    AppendMelds(out, part);
    ListSetMeldAdditionChoices(seat, part);
    AppendMelds(out, part);
    return true;
}

bool GameLogicClient::ListSetMeldChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    // Only GameRuleEngine can list set melds. The cast gives null for a missing engine or one of
    // another type, and the method then answers false with an empty list.
    auto* engine = dynamic_cast<GameRuleEngine*>(GetRuleEngine());
    if (!engine || !IsActionOffered(seat, kActSetMeld))
        return false;
    TileList tiles;
    GetTableState()->GetHandWithDrawn(seat, tiles);
    engine->ListSetMelds(tiles, static_cast<std::uint8_t>(seat), out);
    return true;
}

bool GameLogicClient::ListSetMeldAdditionChoices(std::int16_t seat, MeldList& out)
{
    out.clear();
    auto* engine = dynamic_cast<GameRuleEngine*>(GetRuleEngine());
    if (!engine || !IsActionOffered(seat, kActSetMeldAddition))
        return false;
    // An addition needs both sides: the melds already laid out and the hand, drawn tile included,
    // that supplies the extra dragon or wind.
    MeldList melds;
    GetTableState()->GetMelds(seat, melds);
    TileList tiles;
    GetTableState()->GetHandWithDrawn(seat, tiles);
    engine->ListSetMeldAdditions(melds, tiles, out);
    return true;
}

namespace {

bool IsStandardPattern(WinPatternId id) { return id == 1; }

// Some reading has a run of the hand whose faces hold t in second place.
bool CompletesInsideRun(const CandidateList& found, MahTile t)
{
    for (const DecompositionCandidate& c : found) {
        for (const MahMeld& m : c.melds) {
            // Only the middle tile counts: a run 4-5-6 completed by the 5 qualifies, while the
            // same run completed by the 4 or the 6 does not.
            if (m.type == MeldHandChow && m.faces.size() >= 2 && m.faces[1] == t)
                return true;
        }
    }
    return false;
}

} // namespace

// Finds the discards that leave the hand waiting, by brute force: for each distinct tile d of the
// hand it tries each distinct tile t of the game in its place and decomposes the result. With 14
// different tiles in hand and 34 kinds in the game that is up to 476 decompositions, so it is
// costly to call often.
bool GameLogicClient::ReadyHandSearch(std::int16_t seat, TileList& out)
{
    out.clear();
    if (SeatGate(seat) != kActionOk)
        return false;
    const MahTableState& s = *GetTableState();
    const MahRuleEngine& engine = *GetRuleEngine();
    WinPatternList patterns;
    s.GetWinPatterns(patterns);
    // The search below decomposes by pattern 1 alone, so a table without that pattern has nothing
    // to find.
    if (std::find_if(patterns.begin(), patterns.end(), IsStandardPattern) == patterns.end())
        return false;
    WildContext wild;
    s.GetWildContext(wild);
    TileList all;
    TileList candidates;
    engine.GetAllTiles(all);
    DistinctTiles(all, candidates);
    TileList hand;
    s.GetHandWithDrawn(seat, hand);
    engine.SortHand(hand, wild);
    TileList discards;
    DistinctTiles(hand, discards);
    TileList trial;
    CandidateList found;
    for (const MahTile d : discards) {
        for (const MahTile t : candidates) {
            // Each trial starts again from the full hand, because the last one was altered. One
            // tile out and one in keeps the size: 14 - 1 + 1 = 14.
            trial = hand;
            RemoveTile(trial, d);
            AppendTile(trial, t);
            engine.DecomposeByPattern(1, trial, wild, found);
            if (CompletesInsideRun(found, t)) {
                out.push_back(d);
                // One completing tile is enough; stopping here also keeps d from being listed
                // twice.
                break;
            }
        }
    }
    return !out.empty();
}

ActionResult GameLogicClient::ApplyDeclareReady(std::int16_t seat, bool reveal)
{
    return MahLogicClient::ApplyDeclareReady(seat, reveal);
}

ActionResult GameLogicClient::ApplyDeclareReadyB(std::int16_t seat, bool reveal)
{
    // The qualified call bypasses virtual dispatch, so a subclass that overrides ApplyDeclareReady
    // does not change this variant or the next one.
    return MahLogicClient::ApplyDeclareReady(seat, reveal);
}

ActionResult GameLogicClient::ApplyDeclareReadyC(std::int16_t seat, bool reveal)
{
    return MahLogicClient::ApplyDeclareReady(seat, reveal);
}

ActionResult GameLogicClient::TakePungTiles(std::int16_t seat, MahMeld meld)
{
    return TakeClaimedMeldTiles(seat, meld, kActionBadSeat);
}

ActionResult GameLogicClient::RecordPung(std::int16_t seat, MahMeld meld)
{
    MahTableState* s = GetTableState();
    if (s && CurrentPhase() == kPhaseAddedKong && !meld.claimed.empty()) {
        // The pung robs the tile just added to a set meld: the adder's meld
        // gives it back.
        const MahTile robbed = meld.claimed.front();
        MeldList melds;
        // This fills a local list, so the change reaches the table only through SetMelds below.
        s->GetMelds(meld.sourceSeat, melds);
        bool changed = false;
        for (MahMeld& m : melds) {
            // Relies on the added tile being the last one of the meld: Q R S S robbed of S becomes
            // Q R S again.
            if (m.type == MeldHonourSetAdd && !m.tiles.empty() && m.tiles.back() == robbed) {
                m.tiles.pop_back();
                changed = true;
            }
        }
        if (changed)
            s->SetMelds(meld.sourceSeat, melds);
    }
    // The meld is moved away only here, after its claimed tile and source seat have been read.
    return MahLogicClient::RecordPung(seat, std::move(meld));
}

ActionResult GameLogicClient::ApplySetMeld(std::int16_t seat, MahMeld meld)
{
    // Take gets a copy so that the meld is still whole for Record. If Take fails, its error is
    // returned as it is and no phase is recorded.
    const ActionResult r = TakeSetMeldTiles(seat, meld);
    return r != kActionOk ? r : RecordSetMeld(seat, std::move(meld));
}

ActionResult GameLogicClient::TakeSetMeldTiles(std::int16_t seat, MahMeld meld)
{
    return TakeOwnMeldTiles(seat, meld);
}

ActionResult GameLogicClient::RecordSetMeld(std::int16_t seat, MahMeld meld)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    // The dragon set counts as a pung; the wind set as an exposed kong, so
    // a replacement draw follows it.
    const TileList& faces = meld.faces.empty() ? meld.tiles : meld.faces;
    // Q R S starts with Q and is recorded as a pung; A B C D starts with A and is recorded as an
    // exposed kong. A meld with neither faces nor tiles also falls to the kong side.
    const bool dragons = !faces.empty() && faces.front() == 'Q';
    RecordPhase(seat, dragons ? kPhasePung : kPhaseExposedKong);
    return kActionOk;
}

ActionResult GameLogicClient::ApplySetMeldAddition(std::int16_t seat, MahMeld meld)
{
    const ActionResult r = TakeSetMeldAdditionTile(seat, meld);
    return r != kActionOk ? r : RecordSetMeldAddition(seat, std::move(meld));
}

ActionResult GameLogicClient::TakeSetMeldAdditionTile(std::int16_t seat, MahMeld meld)
{
    // IsSetMeldFor is the test for which held meld may receive the tile, so a dragon cannot land
    // in a wind set.
    return TakeTileIntoMeld(seat, meld, IsSetMeldFor, MeldHonourSetAdd);
}

ActionResult GameLogicClient::RecordSetMeldAddition(std::int16_t seat, MahMeld meld)
{
    return RecordAddedKong(seat, std::move(meld));
}
