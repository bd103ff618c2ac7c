/*
 * Drives the client's window from launch to close. OnCreate reads the launch data, builds the
 * frame, the game view and the game's own GUI in that order, then connects unless a replay was
 * asked for. From then on queued packets are dispatched both on each tick and on a posted window
 * message, while other window messages pass to the game and then to the GUI base. Closing goes
 * through CloseClient, which leaves the server once, may count down, and then closes the window.
 * The game GUI pointer is shared by all of this and can be null.
 */
#include "framework/uiGameFramework.h"

#include <cstring>
#include <utility>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "framework/CommandLine.h"
#include "framework/automation/AutomationChannel.h"
#include "framework/browser/ChatColours.h"
#include "framework/room/GuiComponent.h"
#include "framework/room/LevelTable.h"
#include "framework/room/MainView.h"
#include "platform/MessageBox.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessageCodes.h"
#include "platform/WindowMessages.h"
#include "platform/WindowTimer.h"

namespace {

// Not owned. SetCurrentFramework sets it, and the destructor clears it if it still points at the
// object being destroyed.
uiGameFramework* currentFramework = nullptr;

// The base class needs settings even when none were given. The zeroed set only lets construction
// go on; cipher_ still records that they are absent, and Connect refuses on that.
PacketCipherSettings CipherOrZero(const std::optional<PacketCipherSettings>& cipher)
{
    return cipher ? *cipher : PacketCipherSettings{};
}

} // namespace

uiGameFramework* CurrentFramework() { return currentFramework; }
void SetCurrentFramework(uiGameFramework* framework) { currentFramework = framework; }

const RuntimeClass uiGameFramework::kRuntimeClass = {"uiGameFramework", sizeof(uiGameFramework),
                                                     &GUI::kRuntimeClass};

uiGameFramework::uiGameFramework(GameCallbacks* callbacks, const std::optional<PacketCipherSettings>& cipher,
                                 ProtocolClientOptions options)
    : FrameworkClient(CipherOrZero(cipher), std::move(options)), callbacks_(callbacks), cipher_(cipher),
      host_(this), modules_(&host_)
{
}

uiGameFramework::~uiGameFramework()
{
    if (void* window = GetHwnd())
        platform::KillWindowTimers(window);
    // No network callback may reach a framework being taken apart.
    ReleaseLink();
    // The game GUI lives in the game view's tree and goes with it.
    gameGui_ = nullptr;
    panels_.Forget();
    modules_.ReleaseAll();
    players_.Clear();
    countdowns_.clear();
    // Another framework may have become the current one since, and its entry must stay.
    if (currentFramework == this)
        currentFramework = nullptr;
}

const RuntimeClass* uiGameFramework::GetRuntimeClass() const { return &kRuntimeClass; }

// --- Creation ---

int uiGameFramework::ReadLaunchData()
{
    if (!CreateLink()) {
        WriteLog(kLogToFileAndDebugger, "错误 : 初始化通讯库失败!");
        return 0;
    }
    const std::vector<std::string> words = ProcessCommandLine();
    // The second word names the launch data to fetch, so fewer than two words cannot start the
    // client.
    if (words.size() < 2) {
        WriteLog(kLogToFileAndDebugger, "错误 : 命令行数据不完整!");
        return 0;
    }
    // A replay succeeds without fetching anything, so dynamicData_ is not filled; CreateSteps
    // therefore returns before Connect, which would read it.
    if (words.size() > 2 && words[2] == kReplayModeWord) {
        replay_ = true;
        return 1;
    }
    if (!loader_.Fetch(words[1].c_str(), &dynamicData_)) {
        WriteLog(kLogToFileAndDebugger, "LaunchData => %s", loader_.Refusal().c_str());
        WriteLog(kLogToFileAndDebugger, "错误 : 获取动态数据 %s 失败!", words[1].c_str());
        return 0;
    }
    return 1;
}

int uiGameFramework::CreateFrameworkModules(int32_t width, int32_t height)
{
    const std::string base = GetBaseDir();
    if (!modules_.CreateFixed(kModuleFrame, width, height, this, base.c_str()))
        return 0;
    // The frame module has to exist before this lookup, and the size of the control found here
    // becomes the size of the game view.
    GUI* view = FindControl("FW", "KW_GAME_VIEW");
    if (view == nullptr) {
        WriteLog(kLogToFile, "外框XML没有配置游戏区");
        return 0;
    }
    FrameworkModule* gameView = nullptr;
    if (CreateGuiComponent(kFrameworkModuleIid, &gameView) != 0 || gameView == nullptr) {
        WriteLog(kLogToFile, "创建游戏区窗口失败");
        return 0;
    }
    if (gameView->Create("游戏区", view->GetWidth(), view->GetHeight(), kModuleChildStyle, this, base.c_str()) ==
        nullptr) {
        gameView->Release();
        WriteLog(kLogToFile, "创建游戏区窗口失败");
        return 0;
    }
    if (modules_.LoadSection(gameView, ResolvePath(kFrameworkLayoutFile).c_str(), "KW_GAME_VIEW") != 0) {
        WriteLog(kLogToFile, "创建游戏区CfgGui失败");
        gameView->Release();
        return 1;
    }
    // Set last, so the slot receives only a view that was created and whose layout loaded; after
    // either failure the view is released instead.
    modules_.SetSlot(kModuleGameView, gameView);
    return 1;
}

int uiGameFramework::CreateGameGuiStep()
{
    GUI* area = FindControl("GV", "KW_GAME_AREA");
    if (area == nullptr) {
        WriteLog(kLogToFile, "游戏区主GUI获取失败");
        return 0;
    }
    GameGuiBase* game = callbacks_ != nullptr ? callbacks_->CreateGameGui(0, 0, nullptr) : nullptr;
    if (game == nullptr) {
        WriteLog(kLogToFile, "错误 : 创建游戏区失败!");
        return 0;
    }
    // Until the area accepts the GUI this function owns it and must delete it. Afterwards the
    // view's tree owns it, and gameGui_ is only a borrowed pointer.
    if (!area->AddChild(game, 0, 0)) {
        delete game;
        WriteLog(kLogToFile, "添加游戏区GUI失败!");
        return 0;
    }
    gameGui_ = game;
    return 1;
}

int uiGameFramework::OnCreate(int32_t width, int32_t height)
{
    if (!GUI::OnCreate(width, height))
        return 0;
    // Registered before the steps run and withdrawn below if they fail, but only while the role
    // still names this object.
    SetShellRole(kRoleHook);
    if (CreateSteps(width, height))
        return 1;
    // A framework that did not join leaves the window no pointer to itself.
    if (GetShellRole(kRoleHook) == this)
        ClearShellRole(kRoleHook);
    return 0;
}

// The order matters: the launch data decides whether this is a replay, the frame supplies the
// place for the game view, and the game GUI needs an area to be added to. A 0 from here makes
// OnCreate fail.
int uiGameFramework::CreateSteps(int32_t width, int32_t height)
{
    if (!ReadLaunchData()) {
        WriteLog(kLogToFile, "错误 : 初始化客户端失败!");
        return 0;
    }
    LoadLevelsFile(kLevelsFile);
    if (!CreateFrameworkModules(width, height) || !CreateGameGuiStep())
        return 0;
    LoadEmotionPath(nullptr);
    Resize(width, height);
    InitItemLibrary();
    ShowCenterAd();
    StartTimer(kCountdownTimer);
    // A replay has no server, so creation is complete here; otherwise the result of the connection
    // decides.
    if (replay_)
        return 1;
    return Connect();
}

int uiGameFramework::Connect()
{
    if (!cipher_) {
        WriteLog(kLogToFile, "uiGameFramework => the packet cipher settings are missing; no connection is made");
        return 0;
    }
    const int port = ParseLaunchPort(dynamicData_.PortText());
    const std::string host = dynamicData_.Host();
    return FrameworkClient::Connect(port, host.c_str());
}

// --- The frame and the window's messages ---

int uiGameFramework::OnTick(float elapsed)
{
    // Without a connection there are no packets to dispatch and no heartbeat to send.
    if (!replay_) {
        DispatchQueued();
        SendHeartbeat();
    }
    FlushMatchUserList();
    // A budget of 3 saves the frame and closes on the third tick. The value -1 set by
    // SetFrameBudget fails the first test and is never counted down.
    if (frameBudget_ > 0 && --frameBudget_ == 0) {
        SaveShot();
        CloseClient(0);
    }
    automation::Poll(*this);
    return GUI::OnTick(elapsed);
}

int uiGameFramework::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height)
{
    return GUI::OnDraw(x, y, width, height);
}

void uiGameFramework::OnParentSize(int32_t width, int32_t height) { SetSize(width, height); }

void uiGameFramework::OnSize(int32_t width, int32_t height)
{
    GUI::OnSize(width, height);
    // Sizes that arrive before creation stop at the base class; CreateSteps calls Resize itself
    // once the modules exist.
    if (IsCreated())
        Resize(width, height);
}

intptr_t uiGameFramework::OnWindowMessage(uint32_t message, uintptr_t wparam, intptr_t lparam, int* handled)
{
    if (message == platform::WM_TIMER) {
        OnTimer(wparam);
        if (handled != nullptr)
            *handled = 1;
        return 0;
    }
    if (message == automation::kAnswerMessage) {
        automation::SendAnswer();
        if (handled != nullptr)
            *handled = 1;
        return 0;
    }
    // Lets packets be handled without waiting for the next tick. A tick may already have emptied
    // the queue by the time this message arrives.
    if (message == kInboundMessage) {
        DispatchQueued();
        FlushMatchUserList();
        if (handled != nullptr)
            *handled = 1;
        return 0;
    }
    if (message == platform::WM_LBUTTONDOWN || message == platform::WM_RBUTTONDOWN) {
        // A press outside a shown popup module takes its focus away.
        const int32_t x = static_cast<int16_t>(lparam & 0xFFFF) - GetWindowX();
        // Both coordinates are signed 16-bit halves of lparam, x low and y high, so 0xFFF6 means
        // -10 and not 65526. Subtracting the window position makes them comparable with the
        // popup's root.
        const int32_t y = static_cast<int16_t>((lparam >> 16) & 0xFFFF) - GetWindowY();
        for (ModuleSlot slot : {kModuleMenu, kModuleBlogEdit, kModulePropTip, kModuleEmotion}) {
            auto* module = dynamic_cast<GuiComponent*>(modules_.Slot(slot));
            if (module == nullptr || !module->Window().IsPopup() || !module->Window().IsVisible())
                continue;
            const GUI* root = module->Window().Root();
            // The right and bottom edges are outside: a root at x 20 with width 100 covers 20 to
            // 119.
            const bool inside = x >= root->GetX() && y >= root->GetY() && x < root->GetX() + root->GetWidth() &&
                                y < root->GetY() + root->GetHeight();
            // The view gets a focus-loss message made up here, with a handled flag of its own, so
            // the press itself stays unhandled and still reaches the game and the GUI below.
            if (!inside && module->Window().View() != nullptr) {
                int popupHandled = 0;
                module->Window().View()->OnWindowMessage(platform::WM_KILLFOCUS, 0, 0, &popupHandled);
            }
        }
    }
    if (gameGui_ != nullptr)
        gameGui_->OnWindowMessage(message, wparam, lparam);
    return GUI::OnWindowMessage(message, wparam, lparam, handled);
}

void uiGameFramework::OnInboundQueued()
{
    // Posted instead of dispatched on the spot, so the packets are handled when the window takes
    // the message. Without a window they stay queued for OnTick.
    if (void* window = GetHwnd())
        platform::PostMessage(window, kInboundMessage, 0, 0);
}

// --- Connection ---

void uiGameFramework::FillLoginRecord(LoginRecord& login)
{
    login.loginValue = dynamicData_.LoginValue();
    login.bid = dynamicData_.Bid();
    login.nid = dynamicData_.Nid();
    // Copies the full size of the login field as raw bytes, so the launch data must hold at least
    // that many bytes from the offset on.
    std::memcpy(login.loginText, dynamicData_.bytes + DynamicData::kLoginTextOffset, sizeof login.loginText);
}

void uiGameFramework::OnConnectState(int state)
{
    // A new connection has not left yet.
    if (state == kConnectStateConnected)
        leaveSent_ = false;
    FrameworkClient::OnConnectState(state);
}

void uiGameFramework::ShowMessageBox(const char* text, const char* caption)
{
    platform::ShowMessageBox(GetHwnd(), text, caption, 0);
}

// --- Close ---

void uiGameFramework::CloseClient(int seconds)
{
    // Repeated calls send one leave per connection; OnConnectState clears the flag when a new
    // connection is up.
    if (IsConnected() && !leaveSent_) {
        Leave();
        leaveSent_ = true;
    }
    if (seconds > 0) {
        // Read before the flag is set below. CloseClient(10) followed by CloseClient(5) restarts
        // the countdown at 5, but EndStayForClose runs only for the first call.
        const bool starting = !closeTimerRunning_;
        KillTimer(kCloseTimer);
        closeCountdown_ = seconds;
        closeTimerRunning_ = true;
        StartTimer(kCloseTimer);
        if (starting)
            EndStayForClose(seconds);
        return;
    }
    // Zero or negative seconds close at once. The shot is taken while the window still exists; if
    // OnTick has already saved it, SaveShot does nothing.
    closeGranted_ = true;
    SaveShot();
    DestroyFrameworkWindow();
}

void uiGameFramework::EndStayForClose(int seconds)
{
    // The stay is over however the countdown came (left, sent away, the
    // rest ran out, the link lost): the buttons that would ask the server
    // for more show greyed until the window closes (EnableControl keeps
    // them so), the tournament's clocks stop where they stand, and the game
    // stops its table.
    for (const char* keyword : kButtonsGreyedAtClose)
        EnableControl(keyword, 0);
    StopMatchClocks();
    if (gameGui_ != nullptr)
        gameGui_->OnCloseCountdown(seconds);
}

void uiGameFramework::DestroyFrameworkWindow() { PostFrameworkClose(); }

void uiGameFramework::PostFrameworkClose() { CloseWindow(); }

int uiGameFramework::Stop()
{
    KillTimer(kCloseTimer);
    KillTimer(kStartTimer);
    KillTimer(kCountdownTimer);
    // Cleared with the timer, so a later countdown counts as a new start in CloseClient.
    closeTimerRunning_ = false;
    if (gameGui_ != nullptr) {
        gameGui_->OnStop();
        gameGui_->OnWindowMessage(platform::WM_DESTROY, 0, 0);
    }
    return 0;
}

int uiGameFramework::StartTimer(uintptr_t id)
{
    void* window = GetHwnd();
    // The period is 1000 ms, one tick a second. Without a window no timer can be set and the
    // result is 0.
    return window != nullptr && platform::SetWindowTimer(window, id, 1000) ? 1 : 0;
}

void uiGameFramework::KillTimer(uintptr_t id)
{
    if (void* window = GetHwnd())
        platform::KillWindowTimer(window, id);
}

// --- Headless runs ---

void uiGameFramework::SetStartSize(int32_t width, int32_t height)
{
    startWidth_ = width;
    startHeight_ = height;
}

void uiGameFramework::SetFrameBudget(int32_t frames, std::string shotPath)
{
    // Zero and negative budgets both become -1, which means no limit.
    frameBudget_ = frames > 0 ? frames : -1;
    shotPath_ = std::move(shotPath);
}

void uiGameFramework::SaveShot()
{
    if (shotPath_.empty() || shotSaved_)
        return;
    // Marked before the attempt, so a failed save is logged once and not tried again.
    shotSaved_ = true;
    ISurface* surface = GetSurface();
    if (surface == nullptr || !surface->SaveScreenshot(shotPath_.c_str(), '#'))
        WriteLog(kLogToFile, "uiGameFramework => can't save the frame to %s", shotPath_.c_str());
}

// --- Chat lines ---

void uiGameFramework::AppendChatLine(const std::string& text, uint32_t colour)
{
    // The log keeps the colour as it was received, which may differ from the one shown after the
    // adjustment below.
    WriteLog(kLogToFile, "[chat %08X] %s", colour, text.c_str());
    // The chat column lies on the dark chat page: the line's own colour
    // unless it is too dark to read there.
    panels_.AppendChatLine(true, text.c_str(), chat_colours::ReadableOnChatPage(colour));
}
