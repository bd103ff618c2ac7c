#pragma once
// The room framework's root GUI: fills the main window and owns the room
// around the game: the protocol client (this class is one), the launch
// block, the event sink, the module bus with the outer frame and the game
// view, the countdowns and the close countdown. It creates the game's GUI,
// connects to the server and offers its services to the game and the
// controls. A service that finds no control or module to act on answers 0.
// The room's own services (players, user list, chat, faces, requests and
// replies) live in framework/room/, one concern per file.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "framework/GameCallbacks.h"
#include "framework/GameGuiBase.h"
#include "framework/LaunchData.h"
#include "framework/protocol/FrameworkClient.h"
#include "framework/room/FrameworkHost.h"
#include "framework/room/ItemLibrary.h"
#include "framework/room/MatchUserTable.h"
#include "framework/room/ModuleBus.h"
#include "framework/room/PlayerTable.h"
#include "framework/room/PropsStore.h"
#include "framework/room/RoomPanels.h"
#include "framework/room/RoomPlayerRef.h"
#include "platform/Window.h"

struct UiChildNotify;

// The framework window's timers.
inline constexpr uintptr_t kCloseTimer = 100;
inline constexpr uintptr_t kStartTimer = 200;
inline constexpr uintptr_t kCountdownTimer = 400;
// Posted to the framework window when the network link queued something.
inline constexpr uint32_t kInboundMessage = 0x0400 + 300;
// The settlement's and the tournament's buttons that ask the server for
// something: greyed while the client counts down to its close.
inline constexpr const char* kButtonsGreyedAtClose[] = {
    "KW_BTN_START_GAME",     "KW_BTN_CHANGE_SEAT",  "KW_BTN_MATCH_SIGN_UP",   "KW_MATCH_BTN_JI_XU",
    "KW_MATCH_BTN_BU_CHONG", "KW_MATCH_BTN_LI_KAI", "KW_MATCH_BTN_CHONG_ZHI",
};

class uiGameFramework : public GUI, public FrameworkClient {
public:
    static const RuntimeClass kRuntimeClass;

    // The cipher settings are absent when the configuration lacks them; the
    // framework then starts but cannot connect (the reason is logged).
    uiGameFramework(GameCallbacks* callbacks, const std::optional<PacketCipherSettings>& cipher,
                    ProtocolClientOptions options = {});
    ~uiGameFramework() override;
    const RuntimeClass* GetRuntimeClass() const override;

    // --- GUI ---
    int OnCreate(int32_t width, int32_t height) override;
    int OnTick(float elapsed) override;
    int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
    void OnSize(int32_t width, int32_t height) override;
    void OnParentSize(int32_t width, int32_t height) override;
    intptr_t OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled) override;

    // --- Start-up pieces (creation steps) ---
    // Creates the network link, reads the command line and fetches the launch
    // block (or enters replay mode). 1 on success; the failure is logged.
    int ReadLaunchData();
    // The port and host of the launch block; 1 when the connect started.
    int Connect();

    // --- Services (framework operations) ---
    int OnControlEvent(uint32_t code, int32_t a, int32_t b, const char* type, int32_t value, const char* keyword);
    int SendChat(uint32_t colour, const char* text);
    void PrintChatLine(uint32_t colour, const std::string& text) override;
    void PrintSystemLine(uint32_t colour, const std::string& text) override;
    int GetSelfId(uint32_t* nid, uint32_t* bid) const;
    virtual int GetPlayerIdBySeat(int32_t seat, uint32_t* nid, uint32_t* bid);
    int RequestStart();
    int SendFrameworkMessage12(uint32_t nidA, uint32_t bidA, uint32_t nidB, uint32_t bidB, uint32_t value1,
                               uint32_t value2);
    int SendFrameworkMessage13(uint32_t nidA, uint32_t bidA, uint32_t nidB, uint32_t bidB, uint32_t value1,
                               uint32_t value2);
    int SendFrameworkMessage14(uint32_t value1, uint32_t value2);
    int SetCountdown(uint32_t id, uint32_t seconds);
    int GetCountdown(uint32_t id, uint32_t* seconds) const;
    void CloseClient(int seconds) override;
    GUI* FindFrameControl(const char* module, const char* keyword);
    int NavigateFrameView(const char* keyword, const char* url) override;
    int IsMaximized();
    virtual int OpenPlayerMenu(uint32_t nid, uint32_t bid);
    GUI* FindControl(const char* module, const char* keyword);
    int LayoutControl(const char* module, const char* keyword) override;
    int ForceLayoutControl(const char* module, const char* keyword);
    int SendModuleMessage(const char* module, uint32_t code, void* record, int32_t size);
    int BroadcastModuleMessage(uint32_t code, void* record, int32_t size);
    int Stop();
    int OnTimer(uintptr_t id);
    virtual int ShowEmotionPicker(int on);
    int InsertEmotionCode(uint32_t index);
    virtual int ShowPropWindow(int on);
    virtual int PlacePropWindow();
    virtual int OnPropWindowMessage(int32_t message, int32_t value);
    int LoadResources(const char* packPath, const char* indexInPack, const char* indexFile, const char* password);
    void* CreateModule(const char* name, const char* layoutFile, const char* section);
    int MoveModule(const char* name, int32_t x, int32_t y, int32_t width, int32_t height, int redraw);
    virtual int ShowPlayerMenu();
    int HidePlayerMenu();
    int OnMenuWindowEvent(uint32_t message, uintptr_t wparam, intptr_t lparam, int32_t* handled);
    int OnEmotionWindowEvent(uint32_t message, uintptr_t wparam, intptr_t lparam, int32_t* handled);
    virtual int OnPlayerMenuCommand(int32_t item, int32_t code);
    int CreateMenuModule();
    int CreateEmotionModule();
    int PlaceEmotionPicker();
    // The picker opened from that button (null: the room's), whose input
    // box takes the picked code.
    int OpenEmotionPicker(GUI* button);
    uiEditCtrl* EmotionInput();
    // --- Blog editor and screenshots ---
    int CreateBlogModule();
    int ShowBlogEdit(const char* screenshot, int attach, int offerScreenshot);
    virtual int HideBlogEdit();
    virtual int PlaceBlogEditor();
    int OpenBlogFromTitleBar();
    int OpenBlogFromGameArea();
    // Saves the game GUI's area of the window as "BufferImage/<local
    // time>.jpg" after emptying the folder; 1 with the path, 0 with an empty
    // path when saving failed, 0 with the path untouched without a game GUI.
    int TakeScreenshot(std::string* path);
    // The resolved "Ad/Ad.png" with its folder made, when the advertisement
    // control exists; empty otherwise.
    std::string PrepareCenterAdPath() override;
    int ShowCenterAd() override;
    int ShowControl(const char* keyword, int show, int immediate) override;
    int PlayControlAnimation(const char* keyword, int32_t loops, int32_t step, int32_t mute);
    int EnableControl(const char* keyword, int enable);
    int SetControlText(const char* keyword, const char* text, int32_t length);
    int ShowEnableControl(const char* keyword, int show, int enable) override;
    int IsListed(const char* text) const;
    virtual int UseBugle();
    virtual int HideMatchPanels();
    // The chat input with "<" and ">" escaped (empty without the input).
    virtual std::string GetChatInput() { return panels_.GetChatInput(); }
    virtual void SetChatInput(const char* text) { panels_.SetChatInput(text); }

    // --- Players ---
    int GetPlayerById(uint32_t nid, uint32_t bid, PlayerInfo** out) const;
    int GetSelf(PlayerInfo** out) const;
    int GetPlayerBySeat(int32_t seat, PlayerInfo** out) const;
    // The first player the game's MatchPlayer accepts (the first player
    // without a game GUI).
    int FindPlayer(intptr_t a, intptr_t b, intptr_t c, PlayerInfo** out) const;
    PlayerInfo* FindPlayerById(uint32_t nid, uint32_t bid) const;
    PlayerInfo* FindPlayerByPtNumId(uint32_t low, uint32_t high) const;
    const PlayerTable& Players() const { return players_; }
    RoomPanels& Panels() { return panels_; }
    bool IsSelf(uint32_t nid, uint32_t bid) const;
    // The player when known and at the table (state other than 5), or null.
    PlayerInfo* FindSeatedPlayer(uint32_t nid, uint32_t bid) const;
    // Whether the player is in the table; a message about anybody else
    // changes nothing and leaves a log line naming it (`what`).
    bool IsInRoom(uint32_t nid, uint32_t bid, const char* what) const;
    // The player a reply names: by platform number when the reply carried a
    // non-zero one, else by the id pair; each miss logged with its line.
    PlayerInfo* ResolveReplyPlayer(uint32_t bid, uint32_t nid, uint64_t ptnumid, const char* ptnumidMiss,
                                   const char* idMiss) const;
    void SetUserListColumns(const uint8_t* codes, const uint8_t* widths, uint8_t count) override;
    void OnPlayerRecord(uint32_t nid, uint32_t bid, const PlayerRecord* record, const PlayerStatus* status) override;
    void OnPlayerChanged(uint32_t nid, uint32_t bid, uint8_t value) override;
    void OnPlayerLeft(uint32_t nid, uint32_t bid, const char* text) override;
    void OnPlayerArrived(uint32_t nid, uint32_t bid, uint32_t value) override;
    void OnPlayerMessage9(uint32_t nid, uint32_t bid, const uint32_t (&values)[3]) override;

    // --- Faces and signs (answers 0 for an unknown player or a missing control) ---
    int ShowPlayerFace(uint32_t nid, uint32_t bid);
    int HidePlayerFace(uint32_t nid, uint32_t bid);
    int SetFaceBlogText(uint32_t nid, uint32_t bid, const char* text);
    int SetFaceImage(uint32_t nid, uint32_t bid, int32_t kind, const char* path);
    int ClearFaceImage(uint32_t nid, uint32_t bid, int32_t kind);
    int ShowDiamondSign(uint32_t nid, uint32_t bid);
    int ShowFriendSign(uint32_t nid, uint32_t bid);

    // --- Chat ---
    int SetChatTarget(uint32_t nid, uint32_t bid);
    void GetChatTarget(uint32_t* nid, uint32_t* bid) const;
    // Reads [EMOTION] PathRes of the layout ini (relative to the executable's
    // folder) and hands it to the chat view and the emotion picker.
    void LoadEmotionPath(const char* pathRes);
    const std::string& EmotionFolder() const { return emotionFolder_; }
    void ConvertEmotionCodes(std::string& out, const char* text) const;
    std::string ComposeEmotionLine(const char* name, const char* message) override;

    // --- Room requests (1 once sent; 0 for an unknown player or a refused body) ---
    virtual int BtnToRoom(const char* keyword);
    int ReqVipKickUser(uint32_t nid, uint32_t bid, const char* message);
    virtual int ReqSendTwitterMsg(const char* text, const char* screenshot);
    virtual int FriendOpMsg(uint32_t nid, uint32_t bid, const char* name, int32_t operation);
    virtual int ReqSignUp();
    virtual int ReqMatchSignUp();
    int ReqQueryFollowState(uint32_t nid, uint32_t bid);
    int ReqGetUserRecent(uint32_t nid, uint32_t bid);
    int ReqRelationForce(uint32_t nid, uint32_t bid, uint8_t operation);
    int ReqPlayerFaceFrame(uint32_t nid, uint32_t bid, uint32_t type);
    int SendChatRequest(uint8_t kind, uint32_t colour, uint32_t bid, uint32_t nid, const char* text);
    // The current tournament's id (of the last player count; 0 before one).
    virtual uint32_t GetMatchId() const { return matchId_; }

    // --- Room replies ---
    void OnPacketRespVipKickUser(const uint8_t* body, size_t length) override;
    void OnPacketRspPlayerFaceFrame(const uint8_t* body, size_t length) override;
    void OnPacketChatMsg(const uint8_t* body, size_t length) override;
    void OnPacketPopupMsgBox(const uint8_t* body, size_t length) override;
    void OnPacketRespSendTwitterMsg(const uint8_t* body, size_t length) override;
    void RespFriendOp(const uint8_t* body, size_t length) override;
    void RespQueryFollowState(const uint8_t* body, size_t length) override;
    void RespGetUserRecent(const uint8_t* body, size_t length) override;
    void RespRelationForce(const uint8_t* body, size_t length) override;
    void RespSignup(const uint8_t* body, size_t length) override;

    // A new connection may send its own leave.
    void OnConnectState(int state) override;

    // --- Props (FrameworkProps.cpp) ---
    // Asks for the own props data (11050); the send answer.
    int RequestPropsData();
    // Uses (buying what is missing when the balance allows) a prop; the
    // target text, when empty, names the area and num id. 1 when sent.
    int UseProps(uint32_t propId, uint32_t wanted, int32_t areaId, int32_t numId, const char* target);
    // Uses a prop on a known player: type 0, 1 (mode by the own count) or
    // 2; 1 when sent.
    int UsePropsOnPlayer(uint32_t nid, uint32_t bid, uint32_t propId, uint32_t wanted, uint32_t type);
    // Copies the own player's store entry into the item library; 0 when the
    // own player is unknown.
    int RefreshOwnProps();
    // Icon folder and props XML from Layout.ini [PROPS]; 0 without the folder.
    int InitItemLibrary();
    void OnPacketRespPlayerPropsData(const uint8_t* body, size_t length) override;
    void OnPacketRespUseProps(const uint8_t* body, size_t length) override;
    void OnPacketRptAttUpdate(const uint8_t* body, size_t length) override;
    void OnPacketOtherTimeProps(const uint8_t* body, size_t length) override;
    void OnPacketHintUseProps(const uint8_t* body, size_t length) override;
    // The prop window and the prop tip (FrameworkPropWindow.cpp).
    int CreatePropModule();
    void HidePropWindow();
    int OnPropCaseClick(int32_t propId);
    int CreatePropTipModule();
    int ShowPropTip(int on);
    int PlacePropTip();
    // Fills the tip's texts; 0 when the prices cannot be read.
    int FillPropTip(int32_t propId);
    int ShowPropTipFor(int32_t propId);
    int HidePropTipFor(int32_t propId);
    // The mouse entering a case has nothing to do yet.
    virtual int OnPropCaseEnter(int32_t /*propId*/) { return 1; }
    PropsStore& Props() { return propsStore_; }
    ItemLibrary& Items() { return itemLibrary_; }

    // --- Room players as the props and the tournament see them ---
    // Filled from the player table (RoomPlayers.cpp); the seat lookup skips
    // players away from the table.
    virtual int FindRoomPlayer(uint32_t nid, uint32_t bid, RoomPlayerRef* out);
    virtual int FindRoomPlayerBySeat(int32_t seat, RoomPlayerRef* out);
    // Every player of the room in the player table's order.
    virtual std::vector<RoomPlayerRef> RoomPlayers();
    virtual void StoreMatchPlayerValues(uint32_t nid, uint32_t bid, const int32_t (&values)[5]);
    // The own player (own id known and listed); 0 otherwise.
    int FindSelf(RoomPlayerRef* out);

    // --- Tournament (FrameworkMatch.cpp, FrameworkMatchCommands.cpp) ---
    void OnPacketMatchPlayerCount(const uint8_t* body, size_t length) override;
    void OnPacketMatchPlayerInfo(const uint8_t* body, size_t length) override;
    void OnPacketMatchHint(const uint8_t* body, size_t length) override;
    void OnPacketMatchInfo(const uint8_t* body, size_t length) override;
    void OnBatchProtocol(const uint8_t* body, size_t length) override;
    // Rebuilds the match list: own user, room players, then by rank.
    virtual int RefreshMatchUserList();
    virtual int UpdateMatchUserRow(uint32_t nid, uint32_t bid);
    virtual int SetListCell(GUI* list, const char* rowKey, const char* column, const char* text);
    // Applies the last OI values to the seated players (notify: tell the game).
    virtual int ApplyMatchPlayerValues(int notify);
    // Rebuilds the list once when match records arrived since the last one.
    void FlushMatchUserList();
    int AddMatchMovingText(const std::string& text) override;
    int SetMatchRankNumber(int32_t value);
    int ShowMatchRank(int32_t value);
    int ShowMatchPlayerCount(int32_t count);
    void HideMatchNormal() override;
    int ShowMatchNormal(const char* text, uint32_t seconds);
    // 继续 pressed: the choice is made, so the result panel of the
    // tournament that ended and the buttons of the choice go.
    int CloseMatchResult();
    int CheckMatchRoundButton(int32_t total, int32_t current);
    int ShowMatchTurnCount(int32_t count);
    int ShowMatchTurnName(const char* text);
    int ShowMatchOutName(const char* text);
    int ShowMatchOutRule(const char* text);
    int ShowMatchDiploma(const std::string& text);
    int ShowMatchFailure(const std::string& text);
    int SetMatchTime(const std::string& text) override;
    int SetMatchAd(const std::string& text) override;
    int SetMatchPlayerCountText(const std::string& text) override;
    int SetMatchPromotionCount(const std::string& text) override;
    int SetMatchPlayerValues(const std::string& text) override;
    int SetMatchScoreCount(const std::string& text) override;
    int SetMatchInfoTexts(const std::string& text) override;
    int ShowMatchMessage(const std::string& text) override;
    int ShowMatchOutAndClose(const std::string& text) override;
    int StartMatchRestTime(const std::string& text) override;
    void StopMatchRestTime() override;
    // The match clock stops where it stands at the tournament's end, still
    // showing its time.
    void StopMatchClock();
    // The match clock and the rest clock stop where they stand (the client
    // closes: no clock runs on, and the rest's end cannot close it again).
    void StopMatchClocks();
    // A new tournament opens: the panel's round, rank, counts and list of
    // the last one go, as before the first.
    int ClearMatchPanel();
    int ShowMatchRestButtons(const std::string& text) override;
    int ShowMatchContinueButton(const std::string& text) override;
    int ShowMatchAward(const std::string& text) override;
    const MatchUserTable& MatchUsers() const { return matchUsers_; }

    // --- Close, resize, maximise ---
    int RequestClose();
    int Resize(int32_t width, int32_t height);
    int SetMaximized(int on);
    int ToggleMaximized() { return SetMaximized(maximized_ ? 0 : 1); }

    // --- Event sink handlers ---
    int OnClick(intptr_t sender, const UiChildNotify& event);
    int OnListRowEvent(intptr_t sender, const char* keyword, const char* rowKey, uint8_t button);
    int OnPopupEvent(intptr_t sender, uint32_t message, uintptr_t wparam, intptr_t lparam, int32_t* handled);
    int OnMenuResized(intptr_t sender);
    int OnTitleDrag();
    int OnBlogSend(const char* screenshot, const char* text);

    // --- The framework's state ---
    GameGuiBase* GameGui() const { return gameGui_; }
    GameStreamGui* GetGameGui() override { return gameGui_; }
    ModuleBus& Modules() { return modules_; }
    FrameworkHost& Host() { return host_; }
    const DynamicData& LaunchBlock() const { return dynamicData_; }
    bool IsReplayMode() const { return replay_; }
    int32_t CloseCountdown() const { return closeCountdown_; }
    // The main window's size at start-up (restore size).
    void SetStartSize(int32_t width, int32_t height);
    // Headless runs: close after this many frames, saving the last frame.
    void SetFrameBudget(int32_t frames, std::string shotPath);
    // A line in the chat panel's view, its colour kept readable on the chat
    // page; the log gets it too.
    virtual void AppendChatLine(const std::string& text, uint32_t colour);
    // Moves and sizes the window's client area (the maximise and restore
    // buttons; the automation channel's size request).
    virtual void MoveFrameworkWindow(int32_t x, int32_t y, int32_t width, int32_t height);

protected:
    void OnInboundQueued() override;
    void FillLoginRecord(LoginRecord& login) override;
    void ShowMessageBox(const char* text, const char* caption) override;
    // Ends the window (after the close was granted): posts its close.
    virtual void DestroyFrameworkWindow();
    // The close countdown began: what the stay offered stops (buttons,
    // clocks, the game's table).
    void EndStayForClose(int seconds);
    virtual platform::WindowRect WorkArea() const;
    virtual void MinimizeFrameworkWindow();
    virtual void PostFrameworkClose();
    virtual int StartTimer(uintptr_t id);
    virtual void KillTimer(uintptr_t id);
    // Sends the chat input (keyword KW_CHAT_PANEL_BTN_SEND or Enter).
    int SendChatInput();
    // The creation steps after the window's hook is taken; 1 when all ran.
    int CreateSteps(int32_t width, int32_t height);
    int CreateFrameworkModules(int32_t width, int32_t height);
    int CreateGameGuiStep();
    void SaveShot();
    // The mouse in the framework GUI's coordinates.
    virtual void GetFrameworkMouse(int32_t* x, int32_t* y);
    // "KW_MATCH_USER_LIST" of the frame module.
    virtual GUI* MatchUserListControl();
    void WriteMatchRow(GUI* list, uint64_t id);
    void PrintMatchSystemLine(const std::string& text);
    int ShowMatchText(const char* keyword, const char* text);
    // Sets the text of a text control of the frame module.
    int SetFrameText(const char* keyword, const std::string& text);
    int ShowMatchPanel(const std::string& text, const MatchPanelRow* rows, size_t count, const char* panel);
    // Asks for a player's recent post, follow state and friend state.
    void AskPlayerState(uint32_t nid, uint32_t bid);
    static GameGuiBase* GameGuiOf(const void* framework);
    int OpenBlogWithShot(int32_t mode);
    // The player and the control of that stem at its view seat, or null.
    template <class Control>
    Control* SeatControl(uint32_t nid, uint32_t bid, const char* stem, PlayerInfo** player);

private:
    struct Countdown {
        uint32_t seconds = 0;
        bool active = false;
    };
    GameCallbacks* callbacks_;
    std::optional<PacketCipherSettings> cipher_;
    FrameworkHost host_;
    ModuleBus modules_;
    GameGuiBase* gameGui_ = nullptr;
    DynamicData dynamicData_;
    LaunchDataLoader loader_;
    std::map<uint32_t, Countdown> countdowns_;
    int32_t closeCountdown_ = 0;
    bool closeTimerRunning_ = false;
    bool closeGranted_ = false;
    int32_t timer200Value_ = 0;
    bool replay_ = false;
    int maximized_ = 0;
    // Set when this connection's leave was sent, so the leave goes out once.
    bool leaveSent_ = false;
    int32_t startWidth_ = 0;
    int32_t startHeight_ = 0;
    int32_t frameBudget_ = -1;
    std::string shotPath_;
    bool shotSaved_ = false;
    PropsStore propsStore_;
    ItemLibrary itemLibrary_;
    MatchUserTable matchUsers_;
    uint32_t matchId_ = 0;
    std::string matchPlayerValues_;
    bool matchListDirty_ = false;
    // The room's players are kept up to kMaxRoomPlayers; a newcomer past it
    // is logged once until the room has room again.
    static constexpr size_t kMaxRoomPlayers = 4096;
    bool roomFullLogged_ = false;
    PlayerTable players_{&uiGameFramework::GameGuiOf, this};
    RoomPanels panels_{this};
    uint32_t chatTargetNid_ = 0;
    uint32_t chatTargetBid_ = 0;
    std::string emotionFolder_;
    GUI* emotionOpener_ = nullptr;  // in a module that lives as long as the framework
    int32_t blogMode_ = 0;
    std::string blogPicture_;  // the picture the blog editor was opened with
};

// The kinds of face pictures.
inline constexpr int32_t kFaceKindMatch = 2;
inline constexpr int32_t kFaceKindPlayer = 4;
// The friend operation that asks for the relation.
inline constexpr int32_t kFriendOpQuery = 7;

// A window of that size centred in the work area (integer division towards
// zero).
platform::WindowRect CentredWindowRect(const platform::WindowRect& work, int32_t width, int32_t height);

// The framework GUI of the running program, or null.
uiGameFramework* CurrentFramework();
void SetCurrentFramework(uiGameFramework* framework);
