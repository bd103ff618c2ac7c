#pragma once
// The room framework's root GUI: fills the main window and owns the room
// around the game: the protocol client (this class is one), the launch
// block, the event sink, the module bus with the outer frame and the game
// view, the countdowns and the close countdown. It creates the game's GUI,
// connects to the server and offers its services to the game and the
// controls. Services of room features that are not built yet answer 0.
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
#include "framework/room/ModuleBus.h"
#include "framework/room/PropsStore.h"
#include "framework/room/RoomPlayerRef.h"
#include "platform/Window.h"

struct UiChildNotify;

// The framework window's timers.
inline constexpr uintptr_t kCloseTimer = 100;
inline constexpr uintptr_t kStartTimer = 200;
inline constexpr uintptr_t kCountdownTimer = 400;
// Posted to the framework window when the network link queued something.
inline constexpr uint32_t kInboundMessage = 0x0400 + 300;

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
    int SetCountdown(uint32_t id, uint32_t seconds);
    int GetCountdown(uint32_t id, uint32_t* seconds) const;
    void CloseClient(int seconds) override;
    GUI* FindFrameControl(const char* module, const char* keyword);
    int NavigateFrameView(const char* keyword, const char* url) override;
    int IsMaximized();
    virtual int FriendOpMsg(const char* /*name*/, int32_t /*operation*/, uint64_t /*id*/) { return 0; }
    virtual int OpenPlayerMenu(uint32_t /*nid*/, uint32_t /*bid*/) { return 0; }
    GUI* FindControl(const char* module, const char* keyword);
    int LayoutControl(const char* module, const char* keyword) override;
    int ForceLayoutControl(const char* module, const char* keyword);
    int SendModuleMessage(const char* module, uint32_t code, void* record, int32_t size);
    int BroadcastModuleMessage(uint32_t code, void* record, int32_t size);
    int Stop();
    int OnTimer(uintptr_t id);
    virtual int ShowEmotionPicker(int /*on*/) { return 0; }
    virtual int InsertEmotionCode(int32_t /*index*/) { return 0; }
    virtual int ShowPropWindow(int /*on*/) { return 0; }
    virtual int PlacePropWindow() { return 0; }
    virtual int OnPropWindowMessage(int32_t /*message*/, int32_t /*value*/) { return 0; }
    int LoadResources(const char* packPath, const char* indexInPack, const char* indexFile, const char* password);
    void* CreateModule(const char* name, const char* layoutFile, const char* section);
    int MoveModule(const char* name, int32_t x, int32_t y, int32_t width, int32_t height, int redraw);
    virtual int ShowPlayerMenu() { return 0; }
    int OnMenuWindowEvent(uint32_t message, uintptr_t wparam, intptr_t lparam, int32_t* handled);
    int OnEmotionWindowEvent(uint32_t message, uintptr_t wparam, intptr_t lparam, int32_t* handled);
    virtual int OnPlayerMenuCommand(int32_t /*item*/, int32_t /*value*/) { return 0; }
    virtual int PlaceBlogEditor() { return 0; }
    virtual int OpenBlogEditor(int /*fromGameArea*/) { return 0; }
    virtual int HideBlogEdit() { return 0; }
    int ShowCenterAd() override;
    int ShowControl(const char* keyword, int show, int immediate) override;
    int PlayControlAnimation(const char* keyword, int32_t loops, int32_t step, int32_t mute);
    int EnableControl(const char* keyword, int enable);
    int SetControlText(const char* keyword, const char* text, int32_t length);
    int ShowEnableControl(const char* keyword, int show, int enable) override;
    int IsListed(const char* text) const;
    virtual int BtnToRoom(const char* /*keyword*/) { return 0; }
    virtual int UseBugle();
    virtual int ReqSignUp() { return 0; }
    virtual int ReqMatchSignUp() { return 0; }
    virtual int HideMatchPanels() { return 0; }
    virtual int ReqSendTwitterMsg(const char* /*text*/, const char* /*screenshot*/) { return 0; }
    // The chat panel's input and the nickname of a seated player come with
    // the room's chat and player table; empty until then.
    virtual std::string GetChatInput() { return {}; }
    virtual void SetChatInput(const char* /*text*/) {}
    virtual std::string PlayerNameBySeat(int32_t /*seat*/) { return {}; }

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
    PropsStore& Props() { return propsStore_; }
    ItemLibrary& Items() { return itemLibrary_; }

    // --- Room players as the props and the tournament see them ---
    // The player table fills these; until then no player is known.
    virtual int FindRoomPlayer(uint32_t /*nid*/, uint32_t /*bid*/, RoomPlayerRef* /*out*/) { return 0; }
    virtual int FindRoomPlayerBySeat(int32_t /*seat*/, RoomPlayerRef* /*out*/) { return 0; }
    // Every player of the room in the player table's order.
    virtual std::vector<RoomPlayerRef> RoomPlayers() { return {}; }
    virtual void StoreMatchPlayerValues(uint32_t /*nid*/, uint32_t /*bid*/, const int32_t (&/*values*/)[5]) {}
    // The own player (own id known and listed); 0 otherwise.
    int FindSelf(RoomPlayerRef* out);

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
    // The chat panel's line (the chat panel itself comes with the room's
    // chat); logged until then.
    virtual void AppendChatLine(const std::string& text, uint32_t colour);

protected:
    void OnInboundQueued() override;
    void FillLoginRecord(LoginRecord& login) override;
    void ShowMessageBox(const char* text, const char* caption) override;
    // Ends the window (after the close was granted): posts its close.
    virtual void DestroyFrameworkWindow();
    virtual platform::WindowRect WorkArea() const;
    virtual void MoveFrameworkWindow(int32_t x, int32_t y, int32_t width, int32_t height);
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
};

// A window of that size centred in the work area (integer division towards
// zero).
platform::WindowRect CentredWindowRect(const platform::WindowRect& work, int32_t width, int32_t height);

// The framework GUI of the running program, or null.
uiGameFramework* CurrentFramework();
void SetCurrentFramework(uiGameFramework* framework);
