#pragma once
// The game's main GUI: the object the framework knows as its game GUI. It
// owns the table client (through its TargetProxy part) and gives it the
// framework as a TableHost, hands every game-stream record to the table
// client first and then handles its view part (flash, round result, quick
// phrases, scores, the show-hand exchange), and runs the game's own screen
// around the table: the end panel, the side panels, the settings, the
// screenshot and the quick-phrase menu. Everything but OnGameStream runs on
// the UI thread; the two deferred queues carry work to the frame tick.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/GameGuiBase.h"
#include "table/client/TableHost.h"
#include "table/game/DeferredQueue.h"
#include "table/game/EndResult.h"
#include "table/game/GameAreaPort.h"
#include "table/game/GameSettings.h"
#include "table/game/TargetProxy.h"

class EndPanel;
class FrameworkTableHost;
class GameAreaServices;
class uiEmoteView;
class uiTextCtrl;
struct RoundResultRecord;

// The controls the game area needs in the game view to start: creation
// answers 0 when one of them is missing.
extern const char* const kGameAreaRequiredControls[32];
extern const char* const kGameAreaFrameworkControls[6];

class GameAreaGui : public GameGuiBase, public TargetProxy, public GameAreaPort {
 public:
    static const RuntimeClass kRuntimeClass;
    static constexpr uint32_t kClientVersion = 120110329;
    static constexpr uint32_t kSystemTextColour = 0xFFFF00FF;
    static constexpr int32_t kAreaWidth = 1024, kAreaHeight = 738;
    // Between a speech bubble (or the win seal) and what it keeps clear of.
    static constexpr int32_t kBubbleGap = 4;

    // Without a host the game area adapts the running framework when it is
    // created; tests hand in their own.
    explicit GameAreaGui(TableHost* host = nullptr, GameAreaServices* services = nullptr);
    ~GameAreaGui() override;
    const RuntimeClass* GetRuntimeClass() const override;

    // --- GUI ---
    int OnCreate(int32_t width, int32_t height) override;
    int OnTick(float elapsed) override;
    void OnSize(int32_t width, int32_t height) override;
    void OnLButton(int32_t, int32_t, int32_t) override {}
    void OnRButton(int32_t, int32_t, int32_t) override {}
    void OnMouseMove(int32_t, int32_t) override {}
    int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

    // --- GameGuiBase ---
    int OnGameStream(uint16_t subId, const uint8_t* data, uint16_t size) override;
    int OnControlEvent(uint32_t code, int32_t wparam, int32_t lparam, const char* type, int32_t value,
                       const char* keyword) override;
    int MatchPlayer(intptr_t flag, intptr_t seat, intptr_t, PlayerInfo* player) override;
    int OnPlayerEnter(uint32_t nid, uint32_t bid, int32_t zero) override;
    int OnPlayerFlag(uint32_t nid, uint32_t bid, uint8_t flag) override;
    int OnPlayerLeave(uint32_t nid, uint32_t bid, const std::string& text) override;
    int OnPlayerValue(uint32_t nid, uint32_t bid, uint32_t value) override;
    int OnFrameworkMessage9(uint32_t a, uint32_t b, uint32_t c, uint32_t d) override;
    int OnCountdown(uint32_t id, uint32_t secondsLeft) override;
    int OnCloseCountdown(int32_t seconds) override;
    // While a settlement waits to come up, the room's start and change-seat
    // buttons wait with it (they belong on it): 1, held; otherwise 0 and
    // the framework shows them.
    int OnEnterButtons(uint8_t flags) override;
    void GetClientVersion(uint32_t& version) override { version = kClientVersion; }
    uint32_t GetSystemTextColour() override { return kSystemTextColour; }
    // Every chat line the framework prints also goes to the side panel's
    // chat page; the framework prints it in the room's chat as well (0).
    int OnPrintChatLine(uint32_t colour, const char* text) override;
    int FormatGiftText(intptr_t a, intptr_t b, intptr_t c, intptr_t d, intptr_t kind, intptr_t count,
                       intptr_t) override;
    int OnFrameworkCreated() override;
    int GetAreaSize(int32_t* width, int32_t* height) override;
    int ToServerSeat(int32_t viewSeat) override;
    int ToViewSeat(int32_t serverSeat) override;

    // --- TargetProxy ---
    uint16_t PlayerCount() const override { return 4; }
    TableHost* Framework() override { return host_; }
    int OnCountdown(int id, int remaining) override;

    // --- GameAreaPort ---
    GUI* EndPanel() override;
    GUI* WinTag() override { return winTag_; }
    GUI* PiaoButton(int index) override;
    // -1 while the own player has no seat (the table client sends nothing
    // for an unknown seat); the seat conversions count it as 0.
    int16_t OwnServerSeat() const override;
    void DropPendingSettlement() override;
    void OnSeatsChanged() override;

    // --- Players and the table ---
    std::optional<TablePlayer> GetOwnPlayer() const;
    std::optional<TablePlayer> FindPlayerAtSeat(int seat) const;
    bool IsTableReady() const;
    ::EndPanel* GetEndPanel() const { return endPanel_; }
    uiEmoteView* PhraseMenu() const { return phraseMenu_; }
    const GameSettings& Settings() const { return settings_; }
    GameSettings& Settings() { return settings_; }
    DeferredRecordQueue& ViewQueue() { return viewQueue_; }
    DeferredPairQueue& ShowHandQueue() { return showHandQueue_; }

    // --- View messages ---
    int OnViewMessage(uint16_t type, const uint8_t* data, size_t size);
    int OnFlashMessage(const uint8_t* data, size_t size);
    int OnRoundResult(const uint8_t* data, size_t size);
    int OnBaseScore(const uint8_t* data, size_t size);
    int OnTableMode(const uint8_t* data, size_t size);
    int OnQuickPhrase(const uint8_t* data, size_t size);
    int OnSeatDraw(const uint8_t* data, size_t size);
    int OnDeclareFirst(const uint8_t* data, size_t size);
    int OnDeclareSecond(const uint8_t* data, size_t size);
    int OnSeatSign(const uint8_t* data, size_t size);
    int OnSeatScores(const uint8_t* data, size_t size);
    int OnShowHandMessage(const uint8_t* data, size_t size);
    int OnShowHandRefused(const uint8_t* data, size_t size);
    void OnShowHandRequest(const DeferredPairQueue::Pair& pair);
    void RequestShowHands();
    int SendShowHandRequest(uint16_t value, const char* name, uint32_t idFirst, uint32_t idSecond);
    int SendShowHandAnswer(uint8_t agree, uint32_t idFirst, uint32_t idSecond);
    void ShowEndPanel(const EndResult& result);
    void PlaceWinTag(int view);
    size_t LastSendLength() const { return lastSendLength_; }

    // --- Settings and the screenshot ---
    void LoadSettings();
    // Writes the settings back; with onlyChanged, only when they differ from
    // what was read (closing the game does not touch an unchanged file).
    void SaveSettings(bool onlyChanged = false);
    // The files read (in order) and the one written; by default Config.ini
    // beside the program and in the state folder.
    void UseSettingsFiles(std::vector<std::string> read, std::string save);
    void ApplySettings(bool atStart);
    void FlashIfInBackground();
    void SetTopmost(int on);
    void OpenSettingsBox();
    void AcceptSettingsBox();
    void CancelSettingsBox();
    // The path written, or empty when nothing was saved.
    std::string TakeScreenshot();

    // --- Quick phrases ---
    virtual int SendQuickPhrase(int32_t phraseId, int32_t male);
    virtual int TogglePhraseMenu();
    virtual int LoadSpeakList();
    virtual int OnPhraseMenuNotify(int32_t type, int32_t value);
    int LoadSpeakListFrom(const std::string& path);

    // --- Panels around the table ---
    void SelectUserTab();
    void SelectChatTab();
    void SelectHistoryTab();
    void ExpandSidePanel();
    void CollapseSidePanel();
    void ShowChatPanel(int on);
    void FitSidePages();
    void FitPhraseBubble(int view);
    void KeepEndPanelInside(int32_t width, int32_t height);
    void KeepEndFriendsOnPanel();
    int SettlementRowOf(int view);
    // The last hand's wild tile, dice, base-score plaque and win tag go.
    void DropLastHandMarks();
    void KeepOwnHandStillUnderSettlement();
    // The boxes a player opens stay in front of what the table brings up
    // after them (see GameAreaPanels.cpp).
    void KeepBoxesInFront();
    // At the bottom right, raised or lowered, with its pages fitted.
    void PlaceSidePanel(bool raised);
    void ShowUserPanel(int on);
    void ShowHistoryPanel(int on);
    void SetHistoryRow(int view, int64_t hand, int64_t total);
    void RemoveHistoryRow(int view);
    void SetHistoryScores(int view, int64_t hand, int64_t total);
    // The players tab: a row per view seat with the seat, the nickname and
    // the room score ("UserSeat", "UserName", "UserScore" + view seat).
    void RefreshUserPage();
    void RefreshUserRow(int view);
    void FillUserRow(int view, const std::optional<TablePlayer>& player);
    void ShowNameField(int view, int show);
    void ShowPhraseBubble(int view, const std::string& text);
    void PlacePhraseBubbles();

 private:
    friend class GameAreaGuiAccess;
    struct Control {
        const char* keyword;
        GUI** slot;
    };

    GUI* Find(const char* keyword) const;
    GUI* FindIn(const char* module, const char* keyword) const;
    uiTextCtrl* FindText(const char* keyword) const;
    // The seat of the own player for the conversions: 0 when unknown.
    int OwnSeatOrZero() const;
    int16_t ViewOf(int serverSeat) { return static_cast<int16_t>(ToViewSeat(serverSeat)); }
    bool AdaptFramework();
    bool CreateEndPanel();
    bool FindRequiredControls();
    void FillRoundResult(const RoundResultRecord& record, EndResult& result);
    void PrintChat(const std::string& text, uint32_t colour);
    void ShowByKeyword(const char* keyword, int show);
    // Shows a box in front of everything in the game view.
    void OpenBox(const char* keyword);
    bool IsCurrentTab(GUI* button) const;
    void RaisePanel();
    GuiPoint SidePanelPlace(bool raised) const;
    int32_t SidePanelHeight(bool raised) const;
    void PlaceChatInput(int32_t panelHeight);
    void PlaceTrustButton();
    int32_t EndPanelCeiling() const;
    GuiPoint EndPanelSize() const;
    int32_t RowButtonsTop(int32_t left, int32_t right) const;
    void RaiseBanner();
    void KeepOwnBubbleOffRowButtons();
    int32_t BubbleRowFoot() const;
    // The widest a speech bubble gets: its text's line limit and margins.
    int32_t BubbleMaxWidth(int view) const;
    // The outer edge of a seat's name with its wind disc: right or left.
    int32_t NameEdge(int view, bool right) const;
    int HandleClick(const std::string& keyword);
    // Moves the line typed into the chat page's box into the framework's
    // chat input (nothing while the page is hidden or the box empty).
    void HandOverChatBoxLine();
    void PlaceHistoryRow(int view, int line);
    int HistoryLine(int view) const;

    TableHost* host_;
    GameAreaServices* services_;
    std::unique_ptr<FrameworkTableHost> ownHost_;
    uint8_t sendBuffer_[2048] = {};
    uint16_t lastSendLength_ = 0;
    GameSettings settings_;
    bool settingsLoaded_ = false;
    GameSettings loadedSettings_;
    std::optional<std::vector<std::string>> settingsRead_;
    std::string settingsSave_;
    GUI* phraseButton_ = nullptr;
    GUI* startButton_ = nullptr;
    uiEmoteView* phraseMenu_ = nullptr;
    // The boxes a player opens in the game view: the close confirmation,
    // the show-hand question and refusal, the settings and the phrase menu.
    std::array<GUI*, 5> boxes_{};
    std::array<GUI*, 4> phraseBubbles_{};
    std::array<GUI*, 4> phraseTexts_{};
    // The buttons above the own row: the claim buttons' panel and, in
    // trust, the stop-trust button; which showed (a bit each) when the own
    // bubble was last placed against them.
    std::array<GUI*, 2> rowButtons_{};
    unsigned rowButtonsSeen_ = 0;
    // The players tab's cells by view seat (seat, name, score): the tab is
    // refreshed every frame it shows, so they are looked up once.
    std::array<std::array<GUI*, 3>, 4> userCells_{};
    // The settlement's friend strip and its pairs, by view seat.
    GUI* endFriends_ = nullptr;
    std::array<GUI*, 4> endFriendSigns_{};
    std::array<GUI*, 4> endFriendButtons_{};
    // Whether the own hand was last set still for a settlement.
    bool ownHandStill_ = false;
    uint32_t lastPhraseTime_ = 0;
    GUI* variousPanel_ = nullptr;
    GUI* userPanel_ = nullptr;
    GUI* chatPanel_ = nullptr;
    GUI* historyPanel_ = nullptr;
    GUI* btnDrop_ = nullptr;
    GUI* btnUp_ = nullptr;
    GUI* btnUserList_ = nullptr;
    GUI* btnChatPanel_ = nullptr;
    GUI* btnHistoryPanel_ = nullptr;
    GUI* agreeButton_ = nullptr;
    // Above the side panel, raised or lowered (PlaceTrustButton).
    GUI* trustButton_ = nullptr;
    std::optional<DeferredPairQueue::Pair> pendingShowHand_;
    // Rows 1, 2, 3, 0 of names, scores and totals.
    std::array<std::array<GUI*, 4>, 3> history_{};
    GUI* chatView_ = nullptr;
    GUI* chatBox_ = nullptr;
    GUI* emotionButton_ = nullptr;
    GUI* sendButton_ = nullptr;
    GUI* chatBack_ = nullptr;
    std::array<GUI*, 5> animations_{};
    GUI* winTag_ = nullptr;
    int winTagView_ = -1;  // the view seat the win tag marks
    bool winTagGone_ = false;  // the settlement's seal went with the table
    // A settlement waits for its countdown to show it (see ShowEndPanel),
    // and the enter buttons the room sent meanwhile wait to show with it.
    bool settlementPending_ = false;
    uint8_t heldEnterButtons_ = 0;
    std::array<GUI*, 3> piaoButtons_{};
    ::EndPanel* endPanel_ = nullptr;
    GuiPoint sizeSeen_{0, 0};  // the area's size at the last resize
    // The end panel's result waits for countdown 18.
    DeferredRecordQueue viewQueue_;
    DeferredPairQueue showHandQueue_;
};
