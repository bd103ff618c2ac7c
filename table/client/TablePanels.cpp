// The table's small panels: names and signs, the turn clock, the dice, the
// winds, the base score, trust, notices, the action panel, the make-hand
// rows and buttons, the panel reset, and the voices and animations.

#include <algorithm>

#include "engine/gui/GUI.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/MahTableClientInl.h"
#include "table/client/logic/MahLogicClient.h"

// EndPlay sets playEnded_ before it stops the clock, so a turn record that arrives later cannot
// start it again.
void MahTableClient::StartTurnClock(int16_t view, int seconds)
{
    // A seat the table does not have (-1 from an unknown server seat) has no
    // pointer to turn to; once the stay is over no turn is counted.
    if (!IsValidSeat(view) || playEnded_)
        return;
    commands_.StartMahClock("KW_MAH_CLOCK", static_cast<int16_t>(seconds));
    commands_.SetMahClockTurn("KW_MAH_CLOCK", view);
    commands_.ShowControl("KW_MAH_CLOCK", 1, 0);
    host_->LayoutControl("", "KW_MAH_CLOCK");
}

void MahTableClient::StopTurnClock() { commands_.StopMahClock("KW_MAH_CLOCK"); }

// Hides the panels of the last hand without clearing the table state behind them; of the client's
// own data only tileOwners_ is emptied. Ready signs, player names and the trust panel are not
// touched, so a caller that wants them gone hides them itself.
void MahTableClient::ResetPanels()
{
    if (!IsReady())
        return;
    tileOwners_.clear();
    int16_t all = AllSeats();
    ShowPlayerTiles(all, 0);
    ShowDiscards(all, 0);
    ShowFlowers(all, 0);
    ShowWaitSign(all, 0);
    ShowWalls(0);
    ShowLastDiscard(0, 1);
    ShowMeldChoices(0);
    ShowActionPanel(0);
    ShowRoundWind(0);
    ShowSeatWinds(0);
    ShowBaseScore(0);
    commands_.ShowControl("KW_END_PANEL", 0, 0);
    StopTurnClock();
    HidePicker();
    HideHandButtons();
    HideWallButtons();
}

int MahTableClient::ShowTrustPanel(int on)
{
    if (!IsReady())
        return 0;
    if (IsOwnPlayerAway())
        return 1;
    int16_t own = ActingSeat();
    // The trust flag is recorded even when the stage keeps the panel hidden.
    if (own >= 0)
        GetTableState()->SetSeatValue1(own, on != 0);
    // The make-hand stage and playEnded_ decide with the flag. At stage 3 in running play, on = 1
    // shows the panel and KW_BTN_NOT_TRUST, and on = 0 shows only KW_BTN_TRUST. At stage 0 all
    // three are hidden. After the play has ended a shown panel stays, but neither button does.
    bool shown = on != 0 && GetTableState()->GetMakeHandStage() != 0;
    commands_.ShowControl("KW_TRUST_PANEL", shown, 0);
    commands_.ShowControl("KW_BTN_NOT_TRUST", shown && !playEnded_, 0);
    if (shown) {
        // The panel comes to the front with its button above it, so the
        // button that ends trust stays visible and clickable.
        BringControlToFront("", "KW_TRUST_PANEL");
        BringControlToFront("", "KW_BTN_NOT_TRUST");
    }
    commands_.ShowControl("KW_BTN_TRUST", GetTableState()->GetMakeHandStage() != 0 && !shown && !playEnded_, 0);
    return 1;
}

void MahTableClient::ShowPlayerName(int16_t view, int show)
{
    if (!IsReady())
        return;
    ForSeats(view, [&](int16_t v) {
        std::string keyword = SeatKeyword("KW_PLAYER_NAME_", v);
        if (!show) {
            commands_.ShowControl(keyword, 0, 0);
            return;
        }
        auto player = PlayerAtViewSeat(v);
        // An empty seat is left as it is, so a name shown earlier goes only through a call with
        // show 0.
        if (!player)
            return;
        commands_.SetControlText(keyword, player->name, 0);
        commands_.ShowControl(keyword, 1, 0);
        host_->LayoutControl("", keyword.c_str());
    });
}

// The sign is shown for any seated player without a look at gameState: the caller decides who is
// ready. An empty seat keeps its sign unchanged.
void MahTableClient::ShowReadySign(int16_t view, int show)
{
    if (!IsReady())
        return;
    ForSeats(view, [&](int16_t v) {
        std::string keyword = SeatKeyword("KW_PLAYER_READY_", v);
        if (!show) {
            commands_.ShowControl(keyword, 0, 0);
        } else if (PlayerAtViewSeat(v)) {
            commands_.ShowControl(keyword, 1, 0);
            BringControlToFront("", keyword);
            host_->LayoutControl("", keyword.c_str());
        }
    });
}

void MahTableClient::ShowWaitSign(int16_t view, int show)
{
    if (!IsReady())
        return;
    ForSeats(view, [&](int16_t v) {
        std::string keyword = SeatKeyword("KW_WAIT_SIGN_", v);
        int16_t seat = ToServerSeat(v);
        MahTableState* state = GetTableState();
        // Show is only a permission: a seat that is neither ready nor declared has its sign hidden
        // even with show 1, so callers can pass all seats. The state is kept by server seat, the
        // controls by view seat.
        bool waiting = state->GetReadyHand(seat) || state->GetReadyDeclared(seat);
        commands_.ShowControl(keyword, show && waiting, 0);
        if (show && waiting)
            BringControlToFront("GV", keyword);
        host_->LayoutControl("GV", keyword.c_str());
    });
}

void MahTableClient::ShowDice(const std::vector<uint8_t>& values)
{
    if (!IsReady())
        return;
    for (size_t i = 0; i < values.size(); ++i) {
        // The index picks the control and the value picks the animation: {3, 5} plays game.chip3
        // on KW_CHIP_0 and game.chip5 on KW_CHIP_1. A die without a control is skipped along with
        // its sound.
        std::string keyword = "KW_CHIP_" + std::to_string(i);
        if (!host_->FindControl("GV", keyword.c_str()))
            continue;
        // Only the faces 1 to 6 have a die animation.
        if (values[i] >= 1 && values[i] <= 6)
            commands_.PlayAnimation(keyword, "game.chip" + std::to_string(values[i]), 1);
        host_->PlayEffect("game.snd_chip", 100, 0, 1.0f, false);
        host_->LayoutControl("GV", keyword.c_str());
    }
}

void MahTableClient::ShowActionPanel(int show)
{
    if (!IsReady())
        return;
    if (!show) {
        commands_.ShowControl("KW_ACT_PANEL", 0, 0);
        return;
    }
    int16_t own = ActingSeat();
    ActionMask mask = 0;
    // With an unknown own seat the mask stays 0, which turns off the buttons and closes the panel
    // below.
    if (own >= 0)
        GetTableState()->GetOfferedActions(own, mask);
    // One button can stand for several actions; it is shown when at least one of its bits is
    // offered.
    static constexpr struct {
        const char* keyword;
        ActionMask bits;
    } kButtons[] = {
        {"KW_ACT_BTN_CANCEL", kActPass},
        {"KW_ACT_BTN_CHOW", kActChow},
        {"KW_ACT_BTN_PUNG", kActPung},
        {"KW_ACT_BTN_HU", kActWin},
        {"KW_ACT_BTN_KONG", kActKongs | kActSetMeld | kActSetMeldAddition},
        {"KW_ACT_BTN_WAIT", kActDeclareReady | kActDeclareB | kActDeclareC},
        {"KW_ACT_BTN_REPLACE", kActFlower},
    };
    for (const auto& b : kButtons)
        commands_.ShowControl(b.keyword, (mask & b.bits) != 0, 0);
    // The test mask is 0x3FFD, which leaves out bit 1 and the bits from 14 up. An offer of 0x0002
    // alone therefore closes the panel, while 0x0003 opens it through bit 0.
    if (mask & (0xFD | 0x3F00)) {
        commands_.ShowControl("KW_ACT_PANEL", 1, 0);
        host_->LayoutControl("GV", "KW_ACT_BUFFER");
        host_->LayoutControl("GV", "KW_ACT_PANEL");
    } else {
        // The meld list goes with the panel; OnMeldChoiceEvent checks that the list is visible, so
        // a late click on it sends nothing.
        commands_.ShowControl("KW_COMB_LIST", 0, 0);
        commands_.ShowControl("KW_ACT_PANEL", 0, 0);
    }
}

void MahTableClient::ShowRoundWind(int show)
{
    if (!IsReady())
        return;
    uint8_t wind = GetTableState()->GetRoundWind();
    if (!show || wind < 'A' || wind > 'D') {
        commands_.ShowControl("KW_QUAN_FENG", 0, 0);
        return;
    }
    // The codes 'A' to 'D' become the frames 0 to 3, so 'C' shows frame 2.
    commands_.SetAnimationFrame("KW_QUAN_FENG", wind - 'A');
    commands_.ShowControl("KW_QUAN_FENG", 1, 0);
    host_->LayoutControl("", "KW_QUAN_FENG");
}

void MahTableClient::ShowSeatWinds(int show)
{
    if (!IsReady())
        return;
    if (!show) {
        for (int16_t v = 0; v < AllSeats(); ++v)
            commands_.ShowControl(SeatKeyword("KW_MEN_FENG_", v), 0, 0);
        return;
    }
    int16_t dealer = static_cast<int16_t>(GetTableState()->GetDealer());
    if (!IsValidSeat(dealer))
        return;
    int16_t seat = dealer;
    // The walk starts at the dealer, who gets wind 0, and each next seat gets the following
    // number. It stops when NextSeat returns to the dealer, or the dealer's sign would be
    // overwritten with a later wind.
    for (int w = 0; w < AllSeats(); ++w) {
        ShowSeatWind(ToViewSeat(seat), w);
        seat = GetLogicClient()->NextSeat(seat);
        if (seat == dealer || !IsValidSeat(seat))
            break;
    }
}

void MahTableClient::ShowSeatWind(int16_t view, int wind)
{
    if (!IsValidSeat(view))
        return;
    std::string keyword = SeatKeyword("KW_MEN_FENG_", view);
    commands_.SetAnimationFrame(keyword, wind);
    commands_.ShowControl(keyword, 1, 0);
    host_->LayoutControl("", keyword.c_str());
}

// Takes a server seat, not a view seat. An invalid or empty seat gives an empty string.
std::string MahTableClient::GetSeatName(int16_t seat) const
{
    if (!IsValidSeat(seat))
        return {};
    auto player = host_->PlayerAtSeat(seat);
    return player ? player->name : std::string();
}

void MahTableClient::ShowBaseScore(int show)
{
    if (!IsReady())
        return;
    if (!show) {
        commands_.ShowControl("KW_BASE_SCORE_BACK", 0, 0);
        commands_.ShowControl("KW_BASE_SCORE", 0, 0);
        return;
    }
    // The score is read only at this moment; a later change of the round value needs another call
    // to appear.
    commands_.SetNumber("KW_BASE_SCORE", static_cast<int32_t>(GetTableState()->GetRoundValue5()), 0, 0);
    commands_.ShowControl("KW_BASE_SCORE_BACK", 1, 0);
    // The number is shown again too: the reset hid it with its plaque.
    commands_.ShowControl("KW_BASE_SCORE", 1, 0);
    host_->LayoutControl("", "KW_BASE_SCORE");
}

bool MahTableClient::ShowNotice(const std::string& text)
{
    if (!commands_.AddMovingText("KW_MATCH_MOVING_TEXT", text))
        return false;
    BringControlToFront("", "KW_MATCH_MOVING_TEXT");
    return true;
}

void MahTableClient::BringControlToFront(const char* module, const std::string& keyword)
{
    if (GUI* control = host_->FindControl(module, keyword.c_str()))
        control->BringToFront();
}

void MahTableClient::ShowPicker()
{
    if (!IsReady())
        return;
    // Each code once however many copies are offered; wild tiles first.
    TileList tiles;
    // Only this local copy is reduced and sorted; aux_.offeredTiles keeps its copies. With two
    // copies of a tile offered, the first click removes one and the tile stays in the row; the
    // second click makes it disappear.
    DistinctTiles(aux_.offeredTiles, tiles);
    WildContext wild;
    GetTableState()->GetWildContext(wild);
    GetRuleEngine()->SortHand(tiles, wild);
    commands_.SetOutGatherId("KW_TO_SPECF_MAH", 3);
    commands_.SetOutDirection("KW_TO_SPECF_MAH", 1);
    commands_.SetOutRowLength("KW_TO_SPECF_MAH", 15);
    commands_.SetOutTiles("KW_TO_SPECF_MAH", TilesToEntries(tiles));
    commands_.ShowControl("KW_TO_SPECF_PANEL", 1, 0);
    commands_.ShowControl("KW_TO_SPECF_MAH", 1, 0);
    host_->LayoutControl("", "KW_TO_SPECF_PANEL");
    host_->LayoutControl("", "KW_TO_SPECF_MAH");
}

// Unlike the picker row, this one shows each picked copy in list order. An empty list is still
// sent, which is how the row is emptied after a press.
void MahTableClient::ShowPicked()
{
    if (!IsReady())
        return;
    commands_.SetHandGatherId("KW_SPECF_MAH", 1);
    commands_.SetHandTiles("KW_SPECF_MAH", TilesToEntries(aux_.pickedTiles));
    commands_.ShowControl("KW_SPECF_MAH", 1, 0);
    host_->LayoutControl("", "KW_SPECF_MAH");
}

// Only the controls are hidden; the offered and picked lists keep their tiles.
void MahTableClient::HidePicker()
{
    for (const char* k : {"KW_TO_SPECF_PANEL", "KW_TO_SPECF_MAH", "KW_SPECF_MAH"})
        commands_.ShowControl(k, 0, 0);
}

void MahTableClient::HideHandButtons()
{
    for (const char* k : {"KW_BTN_SPECF_HAND", "KW_BTN_SPECF_DF", "KW_BTN_SPECF_END"})
        commands_.ShowControl(k, 0, 0);
}

// KW_BTN_SPECF_END belongs to both button groups, so hiding either group removes it. Code that
// closes one group and keeps the other has to show it again.
void MahTableClient::HideWallButtons()
{
    for (const char* k : {"KW_BTN_SPECF_REQ", "KW_BTN_SPECF_WALL", "KW_BTN_SPECF_END"})
        commands_.ShowControl(k, 0, 0);
}

void MahTableClient::PlayTileVoice(int16_t view, uint8_t tile)
{
    auto player = PlayerAtViewSeat(view);
    std::string sound;
    if (player && FindTileVoice(tile, player->male, sound))
        host_->PlayEffect(sound.c_str(), 100, 0, 1.0f, false);
}

void MahTableClient::PlayActionVoice(int16_t view, uint8_t key)
{
    auto player = PlayerAtViewSeat(view);
    std::string sound;
    if (player && FindActionVoice(key, player->male, sound))
        host_->PlayEffect(sound.c_str(), 100, 0, 1.0f, false);
}

// The view seat only finds the player whose male flag goes into the lookup. The keyword depends on
// the key and that flag, not on the seat, so an empty seat or an unknown key plays nothing.
void MahTableClient::PlayActionAnimation(int16_t view, uint8_t key)
{
    auto player = PlayerAtViewSeat(view);
    std::string keyword;
    if (!player || !FindActionAnimation(key, player->male, keyword))
        return;
    commands_.PlayControlAnimation(keyword, 1, 1, 0);
    commands_.ShowControl(keyword, 1, 0);
    host_->LayoutControl("", keyword.c_str());
}
