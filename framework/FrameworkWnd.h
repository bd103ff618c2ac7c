#pragma once
// The client's main window: its initialise step builds the framework GUI
// that fills it, and its close asks the framework whether it may close.
#include <cstdint>

#include "engine/BaseWnd.h"
#include "framework/GameCallbacks.h"

class uiGameFramework;
class LoadingWindow;

// VM_RUN_FRAMES: a whole number of frames 1..1000000 to run before closing,
// else -1 (unset, empty, not a number, trailing characters, out of range).
int32_t FrameBudgetSetting();

class FrameworkWnd : public BaseWnd {
public:
    FrameworkWnd(GameCallbacks* callbacks, const WindowParams& params, LoadingWindow* loading)
        : callbacks_(callbacks), params_(params), loading_(loading)
    {
    }

    int OnLoadResources(GuiShell* shell) override;
    int OnInitFrameworks(GuiShell* shell) override;
    int OnShowWindow(GuiShell* shell) override;
    int OnClose(GuiShell* shell) override;

    uiGameFramework* Framework() const { return framework_; }

private:
    int CreateFramework(GuiShell* shell);
    // The window at the size, centred in the desktop work area.
    void PlaceInWorkArea(int32_t width, int32_t height);

    GameCallbacks* callbacks_;
    WindowParams params_;
    LoadingWindow* loading_;
    uiGameFramework* framework_ = nullptr;
    uint32_t startTick_ = 0;
};
