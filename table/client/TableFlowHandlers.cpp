// The handlers of the hand's course: start and end, refreshes, trust,
// offered actions, make-hand mode, the turn clock, the wall, the dice, the
// deal and the wild tiles.

#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"
#include "table/client/logic/MahLogicClient.h"

namespace {
constexpr MahTile kFaceDown = 0x72;
}

int MahTableClient::OnHandStart(const void* record, size_t size)
{
    if (!Accept<GameNoticeRecord>("OnHandStart", record, size))
        return 0;
    ResetPanels();
    // ResetPanels does not touch the ready signs, so they are hidden separately.
    ShowReadySign(AllSeats(), 0);
    GetLogicClient()->ResetForNewHand();
    // Every seat is in play again: the last hand's winners, their finish
    // order and win source would otherwise refuse a second win of the same
    // seat and name the last hand's winner on the end panel.
    GetLogicClient()->ResetSeatResults();
    ShowTrustPanel(0);
    // This has to follow ResetPanels, which clears tileOwners_.
    RememberTileOwners();
    return 1;
}

// The record is not looked at: once the client is ready, a body of any size closes the hand.
int MahTableClient::OnHandFinish(const void*, size_t)
{
    if (!IsReady())
        return 0;
    ShowPlayerTiles(AllSeats(), 1);
    StopTurnClock();
    // The stage is cleared before ShowTrustPanel, which reads it: with a nonzero stage still set,
    // KW_BTN_TRUST would be shown again unless the play has ended.
    GetLogicClient()->ClearMakeHandStage();
    ShowTrustPanel(0);
    return 1;
}

int MahTableClient::OnTableRefresh(const void*, size_t)
{
    if (!IsReady() || GetTableState()->GetMakeHandStage() == 0)
        return 0;
    // The server asks for the whole table again: every row is ordered anew.
    shownRows_.Clear();
    ShowWalls(1);
    ShowPlayerTiles(AllSeats(), 1);
    ShowDiscards(AllSeats(), 1);
    ShowFlowers(AllSeats(), 1);
    ShowSeatWinds(1);
    ShowRoundWind(1);
    RememberTileOwners();
    return 1;
}

int MahTableClient::OnTableRefresh2(const void* record, size_t size) { return OnTableRefresh(record, size); }

int MahTableClient::OnTrust(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameTrustRecord>("OnTrust", record, size);
    if (!r)
        return 0;
    // Trust of another seat is answered with 1 but changes nothing here. For the own seat only the
    // value 1 turns the panel on; any other value turns it off.
    if (r->seat == OwnServerSeat())
        ShowTrustPanel(r->on == 1);
    return 1;
}

int MahTableClient::OnOfferActions(const void* record, size_t size)
{
    if (size != sizeof(GameOfferActionsRecord) || !record)
        return 0;
    if (!IsReady())
        return 1;   // the right size: answered, but nothing to act on yet
    auto* r = static_cast<const GameOfferActionsRecord*>(record);
    if (!CheckSeat("OnOfferActions", r->seat))
        return 0;
    if (HasPlayEnded())
        return 1;   // the stay is over: nothing is offered any more
    // The mask is stored first because ShowActionPanel reads it back from the table state. It
    // reads the own seat's mask, so a record for another seat redraws the panel from what the own
    // seat was last offered.
    GetTableState()->SetOfferedActions(r->seat, r->actions);
    ShowActionPanel(1);
    return 1;
}

int MahTableClient::OnMakeHandStage(const void* record, size_t size)
{
    if (size != sizeof(GameMakeHandStageRecord) || !record)
        return 0;
    if (!IsReady())
        return 1;
    auto* r = static_cast<const GameMakeHandStageRecord*>(record);
    // The stored stage gates the senders: picked hands and single tiles go out only at 3, picked
    // walls and requests only at 10, and 0 makes HasMakeHandStage false.
    GetTableState()->SetMakeHandStage(r->stage);
    if (r->stage == 1)
        ShowWalls(0);
    else if (r->stage == 3)
        ShowNotice("开始做牌......");
    return 1;
}

int MahTableClient::OnTurnClock(const void* record, size_t size)
{
    auto* r = AcceptSeat<GameTurnClockRecord>("OnTurnClock", record, size);
    if (!r)
        return 0;
    // A running clock is stopped even when StartTurnClock then refuses, as it does for an invalid
    // view seat or after the play has ended.
    StopTurnClock();
    StartTurnClock(ToViewSeat(r->seat), r->seconds);
    return 1;
}

int MahTableClient::OnMakeHandTiles(const void* record, size_t size)
{
    auto* r = Accept<GameTileListRecord>("OnMakeHandTiles", record, size);
    if (!r)
        return 0;
    host_->PrintChatLine("做牌中。。。", 0xFFFF00FF);
    auto tiles = r->tiles.View();
    // The tiles are only stored here; the picker row shows them after OnMakeHandPermit has copied
    // them into aux_.offeredTiles.
    GetTableState()->SetPickerTiles(TileList(tiles.begin(), tiles.end()));
    return 1;
}

int MahTableClient::OnMakeHandPermit(const void* record, size_t size)
{
    auto* r = Accept<GameMakeHandPermitRecord>("OnMakeHandPermit", record, size);
    if (!r)
        return 0;
    const uint8_t bits = r->permissions;
    if (bits == 0) {
        HidePicker();
        HideHandButtons();
        HideWallButtons();
        return 1;
    }
    // Each nonzero permit starts the picks afresh from the stored tiles. This must come before
    // ShowPicker and ShowPicked, which draw from these two lists.
    GetTableState()->GetPickerTiles(aux_.offeredTiles);
    aux_.pickedTiles.clear();
    if (bits & 1) {
        ShowPicker();
        ShowPicked();
        commands_.ShowControl("KW_BTN_SPECF_HAND", 1, 0);
        commands_.ShowControl("KW_BTN_SPECF_END", 1, 0);
    }
    if (bits & 2) {
        ShowPicker();
        ShowPicked();
        commands_.ShowControl("KW_BTN_SPECF_DF", 1, 0);
        commands_.ShowControl("KW_BTN_SPECF_END", 1, 0);
    }
    if (bits & 4) {
        ShowPicker();
        ShowPicked();
        commands_.ShowControl("KW_BTN_SPECF_REQ", 0, 0);
        commands_.ShowControl("KW_BTN_SPECF_WALL", 1, 0);
        commands_.ShowControl("KW_BTN_SPECF_END", 1, 0);
    }
    // The bits are handled in rising order and the last one wins. With 12 (4 + 8), bit 4 shows the
    // wall and end buttons, then this block hides both and shows the request button, while the
    // picker rows stay open.
    if (bits & 8) {
        commands_.ShowControl("KW_BTN_SPECF_REQ", 1, 0);
        commands_.ShowControl("KW_BTN_SPECF_WALL", 0, 0);
        commands_.ShowControl("KW_BTN_SPECF_END", 0, 0);
    }
    ShowNotice("您可以开始做牌了......");
    return 1;
}

int MahTableClient::OnMakeHandEnd(const void* record, size_t size)
{
    if (!Accept<GameNoticeRecord>("OnMakeHandEnd", record, size))
        return 0;
    // At stage 10 this leaves KW_BTN_SPECF_REQ visible, so the player can still ask for another
    // round of picks.
    CloseMakeHandPanels();
    return 1;
}

int MahTableClient::OnWall(const void* record, size_t size)
{
    auto* r = Accept<GameWallRecord>("OnWall", record, size);
    if (!r)
        return 0;
    MahTableState* state = GetTableState();
    state->SetWall(TileList(r->tileCount, kFaceDown));
    state->SetDrawPosition(r->drawPosition);
    state->SetReplacementDrawPosition(r->replacementPosition);
    state->SetWallValue3(r->value3);
    state->SetWallValue4(r->value4);
    if (r->redraw)
        ShowWalls(1);
    return 1;
}

namespace {
using AddSkip = bool (MahTableState::*)(const SkipEntry&);
}

// Both wall-take handlers end here and differ only in the skip list that the member pointer
// selects. The skip entry and the draw are recorded before ShowWalls, so the redraw sees both. A
// null record, one that Accept turned down, changes nothing.
static int WallTake(MahTableClient& client, const GameWallTakeRecord* r, AddSkip add)
{
    if (!r)
        return 0;
    MahTableState* state = client.GetTableState();
    (state->*add)(SkipEntry{r->position, r->value});
    state->DrawWallTile();
    client.ShowWalls(1);
    return 1;
}

int MahTableClient::OnWallTakeA(const void* record, size_t size)
{
    return WallTake(*this, Accept<GameWallTakeRecord>("OnWallTakeA", record, size), &MahTableState::AddSkipPositionA);
}

int MahTableClient::OnWallTakeB(const void* record, size_t size)
{
    return WallTake(*this, Accept<GameWallTakeRecord>("OnWallTakeB", record, size), &MahTableState::AddSkipPositionB);
}

int MahTableClient::OnDice(const void* record, size_t size)
{
    auto* r = Accept<GameDiceRecord>("OnDice", record, size);
    if (!r)
        return 0;
    auto dice = r->dice.View();
    ShowDice(std::vector<uint8_t>(dice.begin(), dice.end()));
    // ShowDice plays the first die on KW_CHIP_0, so the two names must stay the same. The end of
    // that animation makes OnAnimationEnd send the continue message.
    AwaitAnimation("KW_CHIP_0");
    return 1;
}

void MahTableClient::OnAnimationEnd(const std::string& keyword)
{
    if (!IsAwaitedAnimation(keyword))
        return;
    // The wait is cleared before sending, so a repeated end of the same animation does not send a
    // second continue.
    ClearAwaitedAnimation();
    SendContinue();
}

int MahTableClient::OnDealDone(const void* record, size_t size)
{
    if (!Accept<GameNoticeRecord>("OnDealDone", record, size))
        return 0;
    GetTableState()->PushPhase(kPhaseDraw);
    // The continue is sent right here, so a dice animation still running must not send another
    // when it ends.
    ClearAwaitedAnimation();
    SendContinue();
    int16_t own = OwnServerSeat();
    if (IsValidSeat(own))
        GetLogicClient()->SortHand(own);
    ShowPlayerTiles(AllSeats(), 1);
    ShowWalls(1);
    return 1;
}

int MahTableClient::OnWildTiles(const void* record, size_t size)
{
    auto* r = Accept<GameWildTilesRecord>("OnWildTiles", record, size);
    if (!r)
        return 0;
    auto wild = r->wild.View();
    auto subs = r->substitutes.View();
    GetTableState()->SetWildTiles(TileList(wild.begin(), wild.end()));
    GetTableState()->SetSubstituteTiles(TileList(subs.begin(), subs.end()));
    // The claim maps and the hand order depend on the wild tiles, so both are worked out after the
    // new lists are stored.
    GetLogicClient()->AdjustClaimMapsForWilds();
    int16_t own = OwnServerSeat();
    if (IsValidSeat(own))
        GetLogicClient()->SortHand(own);
    ShowPlayerTiles(1, 1);
    return 1;
}

bool MahTableClient::CheckSeat(const char* handler, int seat) const
{
    // The seat is checked as an int before it is narrowed: 65537 would become seat 1 as an
    // int16_t, but it exceeds INT16_MAX (32767) and is dropped.
    if (seat >= 0 && seat <= INT16_MAX && IsValidSeat(static_cast<int16_t>(seat)))
        return true;
    WriteLog(kLogToFile, "table: %s dropped a record for seat %d", handler, seat);
    return false;
}
