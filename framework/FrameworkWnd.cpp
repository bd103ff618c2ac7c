#include "framework/FrameworkWnd.h"

#include <cstdlib>
#include <new>
#include <string>

#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "framework/LoadingWindow.h"
#include "framework/protocol/PacketCipherSettings.h"
#include "framework/uiGameFramework.h"
#include "platform/Clock.h"
#include "platform/DebugOutput.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "platform/WindowMessages.h"

int32_t FrameBudgetSetting()
{
    const char* text = std::getenv("VM_RUN_FRAMES");
    if (text == nullptr || *text == '\0')
        return -1;
    char* end = nullptr;
    const long frames = std::strtol(text, &end, 10);
    return *end == '\0' && frames > 0 && frames <= 1000000 ? static_cast<int32_t>(frames) : -1;
}

int FrameworkWnd::OnLoadResources(GuiShell*)
{
    startTick_ = platform::TickCount();
    return 1;
}

int FrameworkWnd::OnInitFrameworks(GuiShell* shell) { return CreateFramework(shell); }

int FrameworkWnd::CreateFramework(GuiShell* shell)
{
    std::string error;
    const std::optional<PacketCipherSettings> cipher = LoadPacketCipherSettings(ConfigSettingsSource(), error);
    if (!cipher)
        WriteLog(kLogToFile, "FrameworkWnd => %s", error.c_str());
    // The window takes its size first, so the framework is built at the size
    // it is shown in.
    PlaceInWorkArea(params_.width, params_.height);
    shell->HandleMessage(platform::WM_SIZE, platform::SIZE_RESTORED,
                         platform::MakeMouseLparam(params_.width, params_.height));

    auto* framework = new (std::nothrow) uiGameFramework(callbacks_, cipher);
    if (framework == nullptr || !framework->Create("游戏客户端主框架", shell->GetWidth(), shell->GetHeight(), nullptr, 0)) {
        delete framework;
        WriteLog(kLogToFile, "Can't create framework!");
        return 0;
    }
    framework->SetStartSize(params_.width, params_.height);
    const char* shot = std::getenv("VM_SHOT");
    framework->SetFrameBudget(FrameBudgetSetting(), shot != nullptr ? shot : "");
    SetCurrentFramework(framework);
    if (!shell->AddChild(framework, 0, 0)) {
        SetCurrentFramework(nullptr);
        delete framework;
        return 0;
    }
    framework_ = framework;
    if (GameGuiBase* game = framework->GameGui())
        game->OnFrameworkCreated();
    if (loading_ != nullptr)
        loading_->Hide();
    return 1;
}

void FrameworkWnd::PlaceInWorkArea(int32_t width, int32_t height)
{
    const platform::WindowRect place = CentredWindowRect(platform::GetWorkArea(), width, height);
    Move(place.left, place.top, width, height, 1, 0);
}

int FrameworkWnd::OnShowWindow(GuiShell*)
{
    // Some window systems place a window where it was created when it is
    // first shown, whatever it was moved to while hidden, and report that
    // place back: centre it again at the size it has now. That is not always
    // the start size: the game may have maximised the window while the
    // framework was built, and the start size would leave the window smaller
    // than the frame drawn in it (clicks past its edge would fall outside).
    platform::WindowRect client;
    void* window = GetHwnd();
    if (window != nullptr && platform::GetClientRect(window, &client) && client.right > client.left &&
        client.bottom > client.top)
        PlaceInWorkArea(client.right - client.left, client.bottom - client.top);
    else
        PlaceInWorkArea(params_.width, params_.height);
    startTick_ = platform::TickCount() - startTick_;
    char line[256];
    std::snprintf(line, sizeof line, "uiGameFramework:: TICK: %ld\n", static_cast<long>(startTick_));
    platform::DebugOutput(line);
    return 1;
}

int FrameworkWnd::OnClose(GuiShell*)
{
    return framework_ != nullptr ? framework_->RequestClose() : 1;
}
