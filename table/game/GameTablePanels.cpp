// The game's own parts of the table client: the declarations 512 and 1024,
// the piao choice with its buttons and GOU signs, the ready seats, and the
// game's forms of the hand start, the make-hand stages, the turn clock, the
// panel reset, the action panel and the wait button.

#include "engine/gui/GUI.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/GameMessageType.h"
#include "table/client/MahTableClientInl.h"
#include "table/game/GameAreaPort.h"
#include "table/game/GameTableClient.h"

namespace {
constexpr uint32_t kPiaoStage = 101;
constexpr uint32_t kPiaoEndStage = 4;
constexpr uint32_t kPlayStage = 10;

void ShowIf(GUI* control, bool show)
{
    if (control)
        control->Show(show ? 1 : 0);
}
}  // namespace

int16_t GameTableClient::AreaSeat() const { return area_ ? area_->OwnServerSeat() : OwnServerSeat(); }

void GameTableClient::ShowPiaoButtons(bool zero, bool five, bool ten)
{
    if (!area_)
        return;
    ShowIf(area_->PiaoButton(0), zero);
    ShowIf(area_->PiaoButton(1), five);
    ShowIf(area_->PiaoButton(2), ten);
}

int GameTableClient::SendDeclare1024() { return SendSeatOnly(GM_DECLARE_1024, HasOfferedAction(kActDeclareC)); }
int GameTableClient::SendDeclare512() { return SendSeatOnly(GM_DECLARE_512, HasOfferedAction(kActDeclareB)); }

int GameTableClient::SendPiao(uint32_t value)
{
    if (IsOwnPlayerAway())
        return 1;
    int16_t seat = ActingSeat();
    if (seat < 0)
        return 0;
    GamePiaoRecord r{};
    r.seat = static_cast<uint8_t>(seat);
    r.value = value;
    return Send(GM_PIAO, r);
}

int GameTableClient::SendReadySeats()
{
    if (IsOwnPlayerAway())
        return 1;
    auto r = GameReadySeatsRecord::ForSeat(ActingSeat());
    return r ? Send(GM_READY_SEATS, *r) : 0;
}

int GameTableClient::ShowGouSignOne(int16_t view, int show)
{
    if (!IsValidSeat(view))
        return 0;
    std::string keyword = SeatKeyword("GOU_SIGN_", view);
    if (!show) {
        Commands().ShowControl(keyword, 0, 0);
    } else if (GetHost()->PlayerAtSeat(ToServerSeat(view))) {
        Commands().ShowControl(keyword, 1, 0);
        GetHost()->LayoutControl("", keyword.c_str());
    }
    return 1;
}

int GameTableClient::ShowGouSign(int16_t seat, int32_t value, int show)
{
    if (!IsReady())
        return 0;
    if (seat == AllSeats()) {
        for (int16_t v = 0; v < AllSeats(); ++v)
            ShowGouSignOne(v, show);
        return 1;
    }
    // An unknown seat maps to no view seat: no sign is touched.
    int16_t view = ToViewSeat(seat, -1);
    if (view < 0)
        return 0;
    std::string keyword = SeatKeyword("GOU_SIGN_", view);
    if (!show) {
        Commands().ShowControl(keyword, 0, 0);
    } else if (GetHost()->PlayerAtSeat(seat)) {
        // Frames: 0 piao five, 1 piao, 2 none.
        Commands().SetAnimationFrame(keyword, value == 0 ? 2 : value == 5 ? 0 : 1);
        Commands().ShowControl(keyword, 1, 0);
        GetHost()->LayoutControl("", keyword.c_str());
    }
    return 1;
}

int GameTableClient::OnHandStart(const void* record, size_t size)
{
    if (IsReady() && area_) {
        area_->DropPendingSettlement();
        ShowIf(area_->EndPanel(), false);
        ShowIf(area_->WinTag(), false);
    }
    return MahTableClient::OnHandStart(record, size);
}

int GameTableClient::OnMakeHandStage(const void* record, size_t size)
{
    int result = MahTableClient::OnMakeHandStage(record, size);
    if (!result || !IsReady())
        return result;
    uint32_t stage = GetTableState()->GetMakeHandStage();
    if (stage == kPiaoStage) {
        // The dealer does not choose, nor does a player away from the table.
        bool chooses = GetTableState()->GetDealer() != static_cast<uint16_t>(AreaSeat()) && !IsOwnPlayerAway() &&
                       !HasPlayEnded();
        ShowPiaoButtons(chooses, false, chooses);
    } else if (stage == kPiaoEndStage) {
        StopTurnClock();
        ShowPiaoButtons(false, false, false);
    }
    return result;
}

int GameTableClient::OnTurnClock(const void* record, size_t size)
{
    if (!IsReady() || GetTableState()->GetMakeHandStage() != kPiaoStage)
        return MahTableClient::OnTurnClock(record, size);
    // While the players choose piao the clock runs without a turn pointer.
    auto* r = AcceptSeat<GameTurnClockRecord>("OnTurnClock", record, size);
    if (!r)
        return 0;
    int16_t view = ToViewSeat(r->seat);
    StopTurnClock();
    StartTurnClock(view, r->seconds);
    Commands().ShowControl(SeatKeyword("KW_ASPECT_", view), 0, 0);
    return 1;
}

void GameTableClient::ResetPanels()
{
    if (!IsReady())
        return;
    ShowGouSign(AllSeats(), -1, 0);
    ShowPiaoButtons(false, false, false);
    if (area_)
        ShowIf(area_->WinTag(), false);
    MahTableClient::ResetPanels();
}

void GameTableClient::OnSeatsChanged()
{
    MahTableClient::OnSeatsChanged();
    if (area_)
        area_->OnSeatsChanged();
}

void GameTableClient::EndPlay()
{
    MahTableClient::EndPlay();
    ShowPiaoButtons(false, false, false);
}

void GameTableClient::ShowActionPanel(int show)
{
    // The buttons follow the offered actions only while the hand is played.
    if (show && (!IsReady() || GetTableState()->GetMakeHandStage() != kPlayStage))
        return;
    MahTableClient::ShowActionPanel(show);
}

int GameTableClient::OnWaitClick()
{
    HideClaimPanels();
    if (HasOfferedAction(kActDeclareReady))
        return SendDeclareReady();
    if (HasOfferedAction(kActDeclareC))
        return SendDeclare1024();
    if (HasOfferedAction(kActDeclareB))
        return SendDeclare512();
    return 0;
}

GameTableClient* CreateGameTableClient(TableHost* host)
{
    auto* client = new (std::nothrow) GameTableClient;
    if (client)
        client->Init(host);
    return client;
}
