#include "framework/FrameworkMain.h"

#include <algorithm>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/IniFile.h"
#include "engine/resources/ResourceManager.h"
#include "framework/FrameworkApp.h"
#include "framework/FrameworkWnd.h"
#include "framework/GameCallbacks.h"
#include "framework/uiGameFramework.h"
#include "platform/NetLink.h"
#include "platform/Window.h"
#include "ui/controls/mahjong/WidgetPools.h"

namespace {

// Runs the window from creation to the end of its message loop; the answer
// says whether the start got as far as the loop.
int RunMainWindow(FrameworkApp& app, GameCallbacks* callbacks, WindowParams params)
{
    const platform::WindowRect work = platform::GetWorkArea();
    params.width = std::min(params.width, work.right - work.left);
    params.height = std::min(params.height, work.bottom - work.top);
    FrameworkWnd window(callbacks, params, &app.Loading());
    int result = kStartFailed;
    if (window.Create(params.caption != nullptr ? params.caption : "", 1, 1, params.style, params.parent) &&
        window.Start(0, 30, 0, 1)) {
        SetMainWindow(window.GetHwnd());
        TrimWorkingSet();
        app.Run(window.GetHwnd());
        result = kRunFinished;
    } else {
        WriteLog(kLogToFile, "FrameworkMain => the main window could not be started");
    }
    window.Destroy();
    SetCurrentFramework(nullptr);
    // The screens are gone; the tile and card widgets they left idle for
    // reuse go too, while the resources they draw from are still there.
    DrainWidgetPools();
    return result;
}

} // namespace

// The layout ini: the game's text or file, else "Layout.ini" from disk.
IIniFile* LoadLayoutIni(GameCallbacks* callbacks)
{
    uint32_t size = 0;
    const char* data = callbacks->GetLayoutData(&size);
    IIniFile* ini = CreateIniFile();
    if (ini == nullptr)
        return nullptr;
    if (data != nullptr && size != 0)
        ini->LoadFromMemory(data, size, 0);
    else
        ini->LoadFile(ResolvePath(data != nullptr ? data : "Layout.ini").c_str(), 0);
    return ini;
}

int FrameworkMain(void* instance, GameCallbacks* callbacks)
{
    if (callbacks == nullptr)
        return kStartFailed;
    SetBaseDir(nullptr);
    if (!platform::NetLinkStartup())
        return kNoNetworkLibrary;
    IIniFile* layout = LoadLayoutIni(callbacks);

    int result = kStartFailed;
    EngineOptions options;
    options.Init();
    if (callbacks->GetAppParams(&options)) {
        FrameworkApp app(callbacks, layout);
        if (app.Initialize(instance, &options, nullptr)) {
            WindowParams params;
            if (callbacks->GetWindowParams(&params))
                result = RunMainWindow(app, callbacks, params);
            else
                WriteLog(kLogToFile, "FrameworkMain => the game gave no window parameters");
        }
        app.Loading().Hide();
        app.Release(nullptr);
        callbacks->OnAppExit();
    }
    if (layout != nullptr)
        layout->Release();
    platform::NetLinkCleanup();
    return result;
}

int GetFramework(uiGameFramework** out)
{
    uiGameFramework* framework = CurrentFramework();
    if (out != nullptr)
        *out = framework;
    return framework != nullptr ? 0 : 1;
}
