// The end of a seat's play: wins, declared waiting hands, hands without a
// winner, and the valuation of a hand by the fan calculator.

#include "table/client/logic/MahLogicClient.h"

#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/SelfDrawValuation.h"

// Records how the seat won, values the hand and stores the result. kActionNoDecomposition does not
// mean that nothing happened: status, win source and end kind are already written by then.
ActionResult MahLogicClient::ApplyWin(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    // RecordPhase stores the acting seat with each phase, so in a kong phase this is the seat that
    // made the kong. It is the default win source.
    const std::int16_t current = s.GetCurrentSeat();
    std::uint8_t status = kSeatPlaying;
    bool withSource = true;
    std::int16_t source = current;
    switch (CurrentPhase()) {
    case kPhaseDraw:
        status = kSeatWonSelfDrawn;
        withSource = false;
        break;
    case kPhaseDiscard:
        // The last discarder cannot win from another seat's discard, so its win is recorded as
        // self-drawn and without a source.
        if (seat == s.GetLastDiscarder()) {
            status = kSeatWonSelfDrawn;
            withSource = false;
        } else {
            status = kSeatWonDiscard;
            source = s.GetLastDiscarder();
        }
        break;
    case kPhaseExposedKong:
    case kPhaseConcealedKong:
    case kPhaseAddedKong:
        status = kSeatWonKongTile;
        break;
    case kPhaseFlower:
        status = kSeatWonFlower;
        break;
    default:
        return kActionWrongPhase; // nothing recorded
    }

    // The fan checkers read the seat's status and win source, so both are
    // recorded before the hand is valued.
    s.SetSeatStatus(seat, status);
    if (withSource)
        s.SetSeatCounter(seat, static_cast<std::uint16_t>(source));
    // A robbed kong no longer counts for its owner.
    switch (CurrentPhase()) {
    case kPhaseExposedKong: s.AddExposedKongsCounted(current, 1); break;
    case kPhaseConcealedKong: s.AddConcealedKongsCounted(current, 1); break;
    case kPhaseAddedKong: s.AddAddedKongsCounted(current, 1); break;
    default: break;
    }
    MeldList groups;
    FanCountList fans;
    const bool valued = BestDecomposition(seat, groups, fans);
    // Written even when the valuation failed, because DealerChanges works from the end kind and
    // not from the stored fans.
    s.SetEndKind(status);
    // The server named the winner, so the seat has finished either way; a
    // hand the calculator cannot value keeps no (empty) valuation.
    if (!valued)
        return kActionNoDecomposition;
    StoreWin(seat, groups, fans, GetFanCalc()->FanTotal(fans));
    return kActionOk;
}

// Joins the melds the seat has already laid out with the groups found in the rest of the hand, so
// the stored list covers the whole win. SettleReadyHand may pass empty lists and a total of 0.
void MahLogicClient::StoreWin(std::int16_t seat, const MeldList& groups,
                              const FanCountList& fans, std::int32_t total)
{
    MahTableState& s = *GetTableState();
    MeldList winMelds;
    s.GetMelds(seat, winMelds);
    AppendMelds(winMelds, groups);
    s.SetWinMelds(seat, winMelds);
    s.SetWinFans(seat, fans);
    s.SetWinFanTotal(seat, static_cast<std::uint32_t>(total));
}

// Both lists are emptied first, so a caller that gets false never sees results of an earlier call.
// The fan calculator is tested separately because IsReady covers only the table state and the rule
// engine.
bool MahLogicClient::BestDecomposition(std::int16_t seat, MeldList& melds, FanCountList& fans)
{
    melds.clear();
    fans.clear();
    if (SeatGate(seat) != kActionOk || !GetFanCalc())
        return false;
    const SelfDrawValuation scope(*GetTableState(), seat);
    return GetFanCalc()->BestDecomposition(seat, melds, fans);
}

// An answer of 0 can mean a hand without a decomposition as well as one whose fans add up to 0.
std::int32_t MahLogicClient::BestScore(std::int16_t seat)
{
    MeldList melds;
    FanCountList fans;
    if (!BestDecomposition(seat, melds, fans))
        return 0;
    return GetFanCalc()->FanTotal(fans);
}

// Sets only the declared flag; StartReadyHand later turns it into an active ready hand. Without
// reveal no search is made and no tiles are locked.
ActionResult MahLogicClient::ApplyDeclareReady(std::int16_t seat, bool reveal)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    if (reveal) {
        TileList discards;
        // ReadyHandSearch answers false even when it finds discards, so the list has to be looked
        // at instead.
        ReadyHandSearch(seat, discards);
        if (discards.empty())
            return kActionNoReadyDiscard;
        // What stays after one copy of each possible discard is locked.
        TileList tiles;
        s.GetHandWithDrawn(seat, tiles);
        // With 14 tiles and two different possible discards, 12 tiles stay locked.
        RemoveTiles(tiles, discards);
        s.SetReadyHandTiles(seat, tiles);
    }
    s.SetReadyDeclared(seat, 1);
    return kActionOk;
}

ActionResult MahLogicClient::ActivateReadyHand(std::int16_t seat, bool record)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    StartReadyHand(seat, record);
    return kActionOk;
}

// Makes no checks of its own: the caller must have made sure that the table exists and the seat is
// valid, as ActivateReadyHand does through SeatGate.
void MahLogicClient::StartReadyHand(std::int16_t seat, bool record)
{
    MahTableState& s = *GetTableState();
    s.SetReadyDeclared(seat, 0);
    s.SetReadyHand(seat, 1);
    if (!record)
        return;
    TileList tiles;
    s.GetHandWithDrawn(seat, tiles);
    // Replaces the tiles that a revealing declaration may have locked before.
    s.SetReadyHandTiles(seat, tiles);
    TileList waiting;
    // The waiting tiles are searched once and stored; SettleReadyHand later tries exactly this
    // list.
    WaitingTiles(seat, waiting);
    s.SetWaitingTiles(seat, waiting);
}

ActionResult MahLogicClient::SettleReadyHand(std::int16_t seat)
{
    if (const ActionResult gate = SeatGate(seat))
        return gate;
    MahTableState& s = *GetTableState();
    if (!s.GetReadyHand(seat))
        return kActionWrongPhase;
    // Only a total above 0 is kept. Totals of 8, 12 and 12 keep the second hand; if no tile gives
    // more than 0, empty lists and 0 are stored.
    std::int32_t best = 0;
    MeldList bestMelds;
    FanCountList bestFans;
    TileList waiting;
    s.GetWaitingTiles(seat, waiting);
    for (const MahTile tile : waiting) {
        // The calculator is told only the seat, so each waiting tile has to be put on the table as
        // the drawn tile before it can be valued.
        s.SetDrawnTile(seat, tile);
        MeldList melds;
        FanCountList fans;
        if (!BestDecomposition(seat, melds, fans))
            continue;
        const std::int32_t total = GetFanCalc()->FanTotal(fans);
        if (total > best) { // a later equal total does not replace an earlier one
            best = total;
            bestMelds = std::move(melds);
            bestFans = std::move(fans);
        }
    }
    // Set after the tries, so they are valued under the seat's earlier status. From here on
    // EndWithoutWinner leaves the seat alone, since it is no longer playing.
    s.SetSeatStatus(seat, kSeatReadySettled);
    StoreWin(seat, bestMelds, bestFans, best);
    return kActionOk;
}

ActionResult MahLogicClient::SettleReadyHands()
{
    if (!IsReady())
        return kActionOk;
    const std::int16_t count = static_cast<std::int16_t>(GetPlayerCount());
    for (std::int16_t seat = 0; seat < count; ++seat) {
        if (GetTableState()->GetReadyHand(seat))
            SettleReadyHand(seat);
    }
    return kActionOk;
}

// Only seats still playing become seats without a winner; those that have won or been settled keep
// their status.
bool MahLogicClient::EndWithoutWinner()
{
    if (!IsReady())
        return false;
    MahTableState& s = *GetTableState();
    s.SetEndKind(kSeatNoWinner);
    const std::int16_t count = static_cast<std::int16_t>(GetPlayerCount());
    for (std::int16_t seat = 0; seat < count; ++seat) {
        if (s.GetSeatStatus(seat) == kSeatPlaying)
            s.SetSeatStatus(seat, kSeatNoWinner);
    }
    return true;
}

bool MahLogicClient::DealerChanges()
{
    if (!IsReady())
        return false;
    const MahTableState& s = *GetTableState();
    const std::uint8_t end = s.GetEndKind();
    // After a win the dealer stays only if the dealer was the first to finish. With dealer 2, a
    // first finish by seat 0 changes the dealer and one by seat 2 does not.
    if (end >= kSeatWonSelfDrawn && end <= kSeatWonKongTile)
        return s.FindSeatByFinishOrder(1) != static_cast<std::int16_t>(s.GetDealer());
    return end == kSeatNoWinner && !s.GetDealerStaysOnNoWinner();
}

bool MahLogicClient::IsWallExhausted()
{
    if (!IsReady())
        return false;
    // With 14 reserved tiles the wall is exhausted at a count of 14, while at 15 one more tile can
    // be drawn.
    return GetTableState()->GetWallCount() <= GetTableState()->GetReservedWallTiles();
}
