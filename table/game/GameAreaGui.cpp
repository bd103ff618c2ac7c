#include "table/game/GameAreaGui.h"

#include <algorithm>
#include <cstdio>
#include <new>

#include "engine/LogFile.h"
#include "engine/graphics/Rect.h"
#include "framework/room/PlayerInfo.h"
#include "framework/uiGameFramework.h"
#include "mahjong/rules/table/MahTableState.h"
#include "table/client/logic/MahLogicClient.h"
#include "table/game/EndPanel.h"
#include "table/game/FrameworkTableHost.h"
#include "table/game/GameTableClient.h"
#include "table/game/uiEmoteView.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

const char* const kGameAreaRequiredControls[32] = {
    "BTN_PIAO_0", "BTN_PIAO_5", "BTN_PIAO_10", "VariousPanel", "UserPanel", "ChatPanel", "HistoryPanel",
    "KW_CHAT_PANEL_RICH_VIEW", "ChatBox", "KW_BTN_EMOTION", "SpeakMenu", "KW_CHAT_PANEL_BTN_SEND", "BaseDi",
    "BtnDrop", "BtnUp", "BtnUserList", "BtnChatPanel", "BtnHistoryPanel", "History1", "History2", "History3",
    "History0", "Score1", "Score2", "Score3", "Score0", "AllScore1", "AllScore2", "AllScore3", "AllScore0",
    "KW_BTN_START_GAME", "KW_BTN_AGREE",
};
const char* const kGameAreaFrameworkControls[6] = {
    "ANITYPE_CHOW", "ANITYPE_PUNG", "ANITYPE_KONG", "ANITYPE_WAIT", "ANITYPE_MJJ", "TAGTYPE_MJJ",
};

namespace {
constexpr int kSeats = 4;
constexpr int32_t kMenuWidth = 165, kMenuHeight = uiEmoteView::kCropHeight;
constexpr int32_t kWinTagAlpha = 50;
constexpr int32_t kMaximizeButton = 504;
constexpr uint32_t kLeftButton = 36, kRightButton = 37, kPhraseMenuCode = 1596;
constexpr uint32_t kGiftRose = 50, kGiftDiamond = 51;
// What a hand puts up around the table: its two dice and the base-score
// plaque (1029).
constexpr const char* kLastHandControls[] = {"KW_CHIP_0", "KW_CHIP_1", "BaseFen", "BaseAg", "BaseText", "Cap",
                                             "CapTopText"};

uint64_t PairToId(uint32_t nid, uint32_t bid) { return static_cast<uint64_t>(bid) << 32 | nid; }
}  // namespace

const RuntimeClass GameAreaGui::kRuntimeClass = {"GameAreaGui", sizeof(GameAreaGui), &GameGuiBase::kRuntimeClass};

GameAreaGui::GameAreaGui(TableHost* host, GameAreaServices* services)
    : host_(host), services_(services),
      viewQueue_([this](uint16_t type, const uint8_t* data, int32_t length) {
          OnViewMessage(type, data, static_cast<size_t>(length));
      }),
      showHandQueue_([this](const DeferredPairQueue::Pair& pair) { OnShowHandRequest(pair); })
{
}

GameAreaGui::~GameAreaGui() { SaveSettings(true); }

const RuntimeClass* GameAreaGui::GetRuntimeClass() const { return &kRuntimeClass; }

// --- Creation ---

bool GameAreaGui::AdaptFramework()
{
    if (host_ != nullptr)
        return true;
    uiGameFramework* framework = CurrentFramework();
    if (framework == nullptr)
        return false;
    ownHost_ = std::make_unique<FrameworkTableHost>(framework);
    host_ = ownHost_.get();
    services_ = ownHost_.get();
    return true;
}

GUI* GameAreaGui::FindIn(const char* module, const char* keyword) const
{
    return host_ != nullptr ? host_->FindControl(module, keyword) : nullptr;
}

GUI* GameAreaGui::Find(const char* keyword) const { return FindIn("", keyword); }

bool GameAreaGui::CreateEndPanel()
{
    GUI* view = FindIn("GV", "KW_GAME_VIEW");
    if (view == nullptr)
        return true;
    auto* panel = new (std::nothrow) ::EndPanel;
    if (panel == nullptr || !panel->Create("结算面板", 1, 1, this, 0) || !view->AddChild(panel, 0, 0)) {
        delete panel;
        WriteLog(kLogToFile, "GameArea => the end panel could not be created");
        return false;
    }
    panel->Enable(1);
    panel->Show(0);
    panel->SetDraggable(1);
    endPanel_ = panel;
    return true;
}

bool GameAreaGui::FindRequiredControls()
{
    GUI* slots[32] = {};
    // In the game view's own module: the frame carries the room's chat
    // under the same keywords (its view, emotion and send buttons), and the
    // side panel must never move or hide those.
    for (int i = 0; i < 32; ++i) {
        slots[i] = FindIn("GV", kGameAreaRequiredControls[i]);
        if (slots[i] == nullptr) {
            WriteLog(kLogToFile, "GameArea => the game view has no %s", kGameAreaRequiredControls[i]);
            return false;
        }
    }
    piaoButtons_ = {slots[0], slots[1], slots[2]};
    variousPanel_ = slots[3];
    userPanel_ = slots[4];
    chatPanel_ = slots[5];
    historyPanel_ = slots[6];
    chatView_ = slots[7];
    chatBox_ = slots[8];
    emotionButton_ = slots[9];
    phraseButton_ = slots[10];
    sendButton_ = slots[11];
    chatBack_ = slots[12];
    btnDrop_ = slots[13];
    btnUp_ = slots[14];
    btnUserList_ = slots[15];
    btnChatPanel_ = slots[16];
    btnHistoryPanel_ = slots[17];
    // Rows in the order 1, 2, 3, 0, kept by view seat.
    for (int column = 0; column < 3; ++column)
        for (int k = 0; k < 4; ++k)
            history_[column][(k + 1) % 4] = slots[18 + column * 4 + k];
    startButton_ = slots[30];
    agreeButton_ = slots[31];
    btnUp_->Show(1);
    PlaceSidePanel(false);
    return true;
}

int GameAreaGui::OnCreate(int32_t width, int32_t height)
{
    if (!GameGuiBase::OnCreate(width, height))
        return 0;
    if (!AdaptFramework()) {
        WriteLog(kLogToFile, "GameArea => no framework to run in");
        return 0;
    }
    // The window's message hook stays with the framework: its timers (the
    // countdowns and the close) arrive through it.
    CreateTableClient();
    if (!CreateEndPanel() || !FindRequiredControls())
        return 0;
    for (int n = 0; n < kSeats; ++n) {
        char keyword[32];
        std::snprintf(keyword, sizeof keyword, "QP_SPEAK_%d", n);
        phraseBubbles_[n] = Find(keyword);
        std::snprintf(keyword, sizeof keyword, "SP_TEXT_%d", n);
        phraseTexts_[n] = Find(keyword);
        for (int column = 0; column < 3; ++column) {
            static constexpr const char* kStems[3] = {"UserSeat", "UserName", "UserScore"};
            std::snprintf(keyword, sizeof keyword, "%s%d", kStems[column], n);
            userCells_[n][column] = Find(keyword);
        }
        std::snprintf(keyword, sizeof keyword, "KW_SIGN_END_FRIEND_%d", n);
        endFriendSigns_[n] = FindIn("GV", keyword);
        std::snprintf(keyword, sizeof keyword, "KW_BTN_END_FRIEND_%d", n);
        endFriendButtons_[n] = FindIn("GV", keyword);
    }
    endFriends_ = FindIn("GV", "KW_END_PANEL");
    rowButtons_ = {FindIn("GV", "KW_ACT_PANEL"), FindIn("GV", "KW_BTN_NOT_TRUST")};
    trustButton_ = FindIn("GV", "KW_BTN_TRUST");
    if (GameTableClient* client = GetTableClient())
        client->SetGameArea(this);
    SelectUserTab();
    return 1;
}

int GameAreaGui::OnFrameworkCreated()
{
    if (services_ != nullptr)
        services_->FrameworkClick("Button", kMaximizeButton, "KW_TITLE_BAR_BTN_MAXIMIZE");
    // The menu lies on the table in the game view itself, above its tiles
    // (the frame's place holder of the same keyword lies under the view).
    if (GUI* view = FindIn("GV", "KW_GAME_VIEW")) {
        auto* menu = new (std::nothrow) uiEmoteView;
        if (menu == nullptr || !menu->Create("俏皮话", kMenuWidth, kMenuHeight, this, 0) ||
            !view->AddChild(menu, 0, 0)) {
            delete menu;
            return 0;
        }
        menu->Show(0);
        menu->Enable(1);
        phraseMenu_ = menu;
        LoadSpeakList();
    }
    boxes_ = {FindIn("GV", "MSGBOX"), FindIn("GV", "MSGBOX2"), FindIn("GV", "MSGBOX3"), FindIn("GV", "MessageBoxSet"),
              phraseMenu_};
    GUI* found[6] = {};
    for (int i = 0; i < 6; ++i)
        if ((found[i] = Find(kGameAreaFrameworkControls[i])) == nullptr) {
            WriteLog(kLogToFile, "GameArea => the game view has no %s", kGameAreaFrameworkControls[i]);
            return 0;
        }
    for (int i = 0; i < 5; ++i)
        animations_[i] = found[i];
    winTag_ = found[5];
    for (int32_t frame = 0; frame < winTag_->GetFrameCount(); ++frame)
        winTag_->SetAnimationAlpha(kWinTagAlpha, 0, frame);
    winTag_->Show(0);
    winTag_->BringToFront();
    LoadSettings();
    ApplySettings(true);
    for (int n = 0; n < kSeats; ++n) {
        char keyword[32];
        std::snprintf(keyword, sizeof keyword, "%s%d", "KW_PLAYER_MAH_", n);
        GUI* area = FindIn("GV", keyword);
        if (area == nullptr || !area->IsKindOf(&PlayerMahUI::kRuntimeClass))
            continue;
        auto* player = static_cast<PlayerMahUI*>(area);
        for (HandMahUI* row : {player->GetMainHand(), player->GetSecondHand()})
            if (row != nullptr)
                row->SetShadowVisible(1);
    }
    return 0;
}

// --- Frames and size ---

int GameAreaGui::OnTick(float elapsed)
{
    viewQueue_.DrainOne();
    showHandQueue_.DrainOne();
    // The players tab follows the room's scores while it shows.
    if (userPanel_ != nullptr && userPanel_->IsVisible())
        RefreshUserPage();
    KeepEndFriendsOnPanel();
    KeepOwnHandStillUnderSettlement();
    KeepOwnBubbleOffRowButtons();
    KeepBoxesInFront();
    return GameGuiBase::OnTick(elapsed);
}

// The end panel (made here, dragged where the player likes) keeps its
// place in proportion to the area, a centred panel stays centred, and it
// stays whole inside the area when that shrinks.
void GameAreaGui::KeepEndPanelInside(int32_t width, int32_t height)
{
    if (endPanel_ != nullptr && endPanel_->IsVisible()) {
        const auto place = [](int32_t at, int32_t size, int32_t before, int32_t now) {
            const int64_t centre = before > 0 ? (int64_t{at} + size / 2) * now / before : int64_t{at} + size / 2;
            return static_cast<int32_t>(std::clamp<int64_t>(centre - size / 2, 0, std::max(0, now - size)));
        };
        const int32_t x = place(endPanel_->GetWindowX() - GetWindowX(), endPanel_->GetWidth(), sizeSeen_.x, width);
        const int32_t y = place(endPanel_->GetWindowY() - GetWindowY(), endPanel_->GetHeight(), sizeSeen_.y, height);
        endPanel_->SetWindowPos(GetWindowX() + x, GetWindowY() + y);
    }
    sizeSeen_ = {width, height};
}

// Where the settlement's top lies when centred on the area, as it is
// shown: the speech bubbles of the left, top and right seats lie above it,
// the raised side panel below it.
int32_t GameAreaGui::EndPanelCeiling() const
{
    const int32_t height = GetHeight() > 0 ? GetHeight() : kAreaHeight;
    return (height - EndPanelSize().y) / 2;
}

GuiPoint GameAreaGui::EndPanelSize() const
{
    if (endPanel_ != nullptr && endPanel_->GetWidth() > 1 && endPanel_->GetHeight() > 1)
        return {endPanel_->GetWidth(), endPanel_->GetHeight()};
    return {560, 350};
}

// The settlement's friend signs and add-friend buttons (the framework
// shows each pair by the player's relation) lie on a strip of the layout
// at the right end of the settlement's score rows: it shows with the
// panel, follows it when dragged, and holds each seat's pair on the row of
// its server seat.
// The banner (the table's notices, the tournament's messages) tells about
// what is on the table: it stays in front of the settlement the game brings
// up (the press still reaches the settlement's buttons under it).
void GameAreaGui::RaiseBanner()
{
    if (GUI* banner = FindIn("GV", "KW_MATCH_MOVING_TEXT"))
        banner->BringToFront();
}

void GameAreaGui::KeepEndFriendsOnPanel()
{
    static constexpr int32_t kStripX = 504, kPairTop = 2;
    if (endFriends_ == nullptr || endPanel_ == nullptr)
        return;
    if (!endPanel_->IsVisible()) {
        if (endFriends_->IsVisible())
            endFriends_->Show(0);
        return;
    }
    if (!endFriends_->IsVisible()) {
        endFriends_->Show(1);
        endFriends_->BringToFront();
        RaiseBanner();
    }
    const int32_t x = endPanel_->GetWindowX() + kStripX;
    const int32_t y = endPanel_->GetWindowY() + ::EndPanel::kTableY - kPairTop;
    if (endFriends_->GetWindowX() != x || endFriends_->GetWindowY() != y)
        endFriends_->SetWindowPos(x, y);
    for (int view = 0; view < kSeats; ++view) {
        const int seat = SettlementRowOf(view);
        if (seat < 0)
            continue;
        const int32_t row = kPairTop + ::EndPanel::kRowStep * seat;
        for (GUI* part : {endFriendSigns_[view], endFriendButtons_[view]})
            if (part != nullptr && part->GetY() != row)
                part->SetPos(part->GetX(), row);
    }
}

// A view seat's friend pair goes with its player: on the row of the seat
// that player held in the settled hand, which is no longer the view seat's
// own once the players have changed seats. The pair of a seat nobody or a
// newcomer holds keeps the seat's row; -1 for no seat.
int GameAreaGui::SettlementRowOf(int view)
{
    const int seat = ToServerSeat(view);
    if (seat < 0 || seat >= kSeats)
        return -1;
    if (const auto player = FindPlayerAtSeat(seat)) {
        const auto& ids = endPanel_->Result().ids;
        for (int s = 0; s < kSeats; ++s)
            if (ids[s] == player->id)
                return s;
    }
    return seat;
}

// While the settlement shows the hand is over: the own hand takes no mouse,
// so that no tile rises under it (a raised tile stands out of its row with
// the row's shadow in the place it left), and a tile that was up when the
// settlement came goes down. Once the settlement has gone (the next hand,
// its start button, a tournament's 开始) the hand takes the mouse again.
void GameAreaGui::KeepOwnHandStillUnderSettlement()
{
    const bool settled = endPanel_ != nullptr && endPanel_->IsVisible();
    if (settled == ownHandStill_)
        return;
    GUI* area = FindIn("GV", "KW_PLAYER_MAH_1");
    if (area == nullptr || !area->IsKindOf(&PlayerMahUI::kRuntimeClass))
        return;
    ownHandStill_ = settled;
    auto* own = static_cast<PlayerMahUI*>(area);
    own->Enable(settled ? 0 : 1);
    if (settled)
        for (HandMahUI* row : {own->GetMainHand(), own->GetSecondHand()})
            if (row != nullptr)
                row->LowerAll(1);
}

void GameAreaGui::OnSize(int32_t width, int32_t height)
{
    KeepEndPanelInside(width, height);
    // The children are not told: the game view lays them out itself.
    GUI* framework = services_ != nullptr ? services_->FrameworkGui() : nullptr;
    if (framework != nullptr)
        settings_.screen = framework->GetWidth() > 1000 ? 1 : 0;
    // The side panel keeps to the bottom right corner.
    if (variousPanel_ != nullptr && btnUp_ != nullptr)
        PlaceSidePanel(!btnUp_->IsVisible());
    if (winTag_ != nullptr && winTag_->IsVisible())
        PlaceWinTag(winTagView_);
    // The speech bubbles shown keep their size and place beside the names.
    for (int view = 0; view < kSeats; ++view)
        if (phraseBubbles_[view] != nullptr && phraseBubbles_[view]->IsVisible())
            FitPhraseBubble(view);
    PlacePhraseBubbles();
}

int GameAreaGui::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam)
{
    if (phraseMenu_ != nullptr && sender == phraseMenu_) {
        if (code == kPhraseMenuCode)
            OnPhraseMenuNotify(static_cast<int32_t>(wparam), static_cast<int32_t>(lparam));
        return 0;
    }
    if ((code == kLeftButton || code == kRightButton) && phraseMenu_ != nullptr && phraseMenu_->IsVisible())
        phraseMenu_->Show(0);
    return 0;
}

// --- The game stream and the players ---

int GameAreaGui::OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size)
{
    TargetProxy::OnGameStream(subId, data, size);
    if (viewQueue_.IsPaused())
        viewQueue_.PushRecord(subId, data, size);
    else
        OnViewMessage(subId, data, size);
    return 0;
}

int GameAreaGui::MatchPlayer(intptr_t flag, intptr_t seat, intptr_t, PlayerInfo* player)
{
    return flag == 0 && player != nullptr && player->GetSeat() == seat && player->GetState() != kPlayerAway ? 0 : -1;
}

int GameAreaGui::OnPlayerEnter(uint32_t nid, uint32_t bid, int32_t zero)
{
    TargetProxy::OnPlayerEnter(nid, bid, zero);
    return 0;
}

int GameAreaGui::OnPlayerFlag(uint32_t nid, uint32_t bid, uint8_t flag)
{
    TargetProxy::OnPlayerMessage6(nid, bid, flag);
    const auto player = host_ != nullptr ? host_->PlayerById(PairToId(nid, bid)) : std::nullopt;
    if (!player)
        return 0;
    const int view = ToViewSeat(player->seat);
    ShowNameField(view, 1);
    if (player->state != kPlayerAway)
        SetHistoryRow(view, 0, 0);
    else if (player->id == host_->SelfId() && agreeButton_ != nullptr)
        agreeButton_->Show(1);
    RefreshUserRow(view);
    return 0;
}

int GameAreaGui::OnPlayerLeave(uint32_t nid, uint32_t bid, const std::string&)
{
    TargetProxy::OnPlayerLeave(nid, bid, 0);
    const auto player = host_ != nullptr ? host_->PlayerById(PairToId(nid, bid)) : std::nullopt;
    if (!player || player->state == kPlayerAway)
        return 0;
    const int view = ToViewSeat(player->seat);
    ShowNameField(view, 0);
    RemoveHistoryRow(view);
    FillUserRow(view, std::nullopt);
    return 0;
}

int GameAreaGui::OnPlayerValue(uint32_t nid, uint32_t bid, uint32_t value)
{
    TargetProxy::OnPlayerMessage8(nid, bid, static_cast<int>(value));
    if (host_ == nullptr || PairToId(nid, bid) != host_->SelfId() || !IsTableReady())
        return 0;
    // The own player ready clears the table (the table client's panel
    // reset): the last hand's wild tile, dice and base-score plaque go with
    // it, or a table with no hand to follow (a tournament's end) keeps them.
    DropLastHandMarks();
    DropPendingSettlement();
    if (endPanel_ != nullptr)
        endPanel_->Show(0);
    return 0;
}

void GameAreaGui::OnSeatsChanged()
{
    DropLastHandMarks();
    winTagGone_ = true;
    for (int view = 0; view < kSeats; ++view)
        for (GUI* part : {phraseBubbles_[view], phraseTexts_[view]})
            if (part != nullptr)
                part->Show(0);
}

void GameAreaGui::DropLastHandMarks()
{
    if (IsTableReady())
        GetTableClient()->Commands().ShowControl("KW_JOKER_MAH", 0, 0);
    for (const char* keyword : kLastHandControls)
        ShowByKeyword(keyword, 0);
    if (winTag_ != nullptr)
        winTag_->Show(0);
}

int GameAreaGui::OnFrameworkMessage9(uint32_t a, uint32_t b, uint32_t c, uint32_t d)
{
    TargetProxy::OnPlayerMessage9(a, b, static_cast<int>(c), static_cast<int>(d));
    if (host_ == nullptr || !IsTableReady())
        return 0;
    if (const auto player = host_->PlayerById(PairToId(a, b)))
        GetTableClient()->StartTurnClock(ViewOf(player->seat), static_cast<int>(d));
    return 0;
}

int GameAreaGui::OnCountdown(int id, int remaining)
{
    return OnCountdown(static_cast<uint32_t>(id), static_cast<uint32_t>(remaining));
}

// --- Seats ---

std::optional<TablePlayer> GameAreaGui::GetOwnPlayer() const
{
    return host_ != nullptr ? host_->PlayerById(host_->SelfId()) : std::nullopt;
}

std::optional<TablePlayer> GameAreaGui::FindPlayerAtSeat(int seat) const
{
    return host_ != nullptr ? host_->PlayerAtSeat(seat) : std::nullopt;
}

int16_t GameAreaGui::OwnServerSeat() const
{
    const auto own = GetOwnPlayer();
    return own && own->seat >= 0 && own->seat < kSeats ? own->seat : -1;
}

int GameAreaGui::OwnSeatOrZero() const
{
    const int16_t seat = OwnServerSeat();
    return seat < 0 ? 0 : seat;
}

int GameAreaGui::ToServerSeat(int32_t viewSeat)
{
    const int16_t v = static_cast<int16_t>(viewSeat);
    if (v < 0)
        return -1;
    if (v > 3)
        return 4;
    return (OwnSeatOrZero() + (v + 3) % 4) % 4;
}

int GameAreaGui::ToViewSeat(int32_t serverSeat)
{
    const int16_t s = static_cast<int16_t>(serverSeat);
    if (s < 0)
        return -1;
    if (s > 3)
        return 4;
    return ((s - OwnSeatOrZero() + 4) % 4 + 1) % 4;
}

bool GameAreaGui::IsTableReady() const
{
    GameTableClient* client = GetTableClient();
    return client != nullptr && client->GetLogicClient() != nullptr && client->GetTableState() != nullptr &&
           client->GetRuleEngine() != nullptr;
}

GUI* GameAreaGui::EndPanel() { return endPanel_; }

GUI* GameAreaGui::PiaoButton(int index) { return index >= 0 && index < 3 ? piaoButtons_[index] : nullptr; }

int GameAreaGui::GetAreaSize(int32_t* width, int32_t* height)
{
    if (width != nullptr)
        *width = kAreaWidth;
    if (height != nullptr)
        *height = kAreaHeight;
    return 1;
}

// --- Chat lines ---

void GameAreaGui::PrintChat(const std::string& text, uint32_t colour)
{
    if (host_ != nullptr)
        host_->PrintChatLine(text.c_str(), colour);
}

int GameAreaGui::FormatGiftText(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t kind, intptr_t count,
                                intptr_t)
{
    if (host_ == nullptr || (kind != kGiftRose && kind != kGiftDiamond))
        return 0;
    const auto id = [](intptr_t nid, intptr_t bid) {
        return PairToId(static_cast<uint32_t>(nid), static_cast<uint32_t>(bid));
    };
    const auto receiver = host_->PlayerById(id(d, c));
    if (!receiver)
        return 0;
    const auto sender = host_->PlayerById(id(b, a));
    const bool rose = kind == kGiftRose;
    char line[512];
    const int senderId = static_cast<int>(b), receiverId = static_cast<int>(d), n = static_cast<int>(count);
    if (sender)
        std::snprintf(line, sizeof line, rose ? "%s(%d)送%s(%d)玫瑰%d朵" : "%s(%d)送%s(%d)钻石%d颗",
                      sender->name.c_str(), senderId, receiver->name.c_str(), receiverId, n);
    else
        std::snprintf(line, sizeof line, rose ? "玩家(%d)送%s(%d)玫瑰%d朵" : "玩家(%d)送%s(%d)钻石%d颗", senderId,
                      receiver->name.c_str(), receiverId, n);
    PrintChat(line, 0xFFFFFFFF);
    return 0;
}
