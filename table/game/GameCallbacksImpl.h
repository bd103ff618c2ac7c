#pragma once
// The game's start-up callbacks: the engine options, the main window's
// caption and size, the game's and the sound's resource sets, and the game
// GUI that fills the game area.
#include "framework/GameCallbacks.h"

class GameCallbacksImpl : public GameCallbacks {
public:
    int GetAppParams(EngineOptions* options) override;
    int GetWindowParams(WindowParams* params) override;
    int OnAppExit() override { return 1; }
    int AttachUserResources() override;
    const char* GetNetLibName() override { return "Netlink.dll"; }
    int Reserved5() override { return 0; }
    const char* GetLayoutData(uint32_t*) override { return nullptr; }
    GameGuiBase* CreateGameGui(int32_t width, int32_t height, void* listener) override;

    GameGuiBase* GameGui() const { return gameGui_; }

private:
    GameGuiBase* gameGui_ = nullptr;
};

// The window caption (at most 63 bytes, cut on a character boundary).
const char* GameCaption();

// Runs the client: FrameworkMain with the game's callbacks. Answers the
// process's exit code: 0 after a run, non-zero when the start failed.
int RunGame(int argc, char** argv);
