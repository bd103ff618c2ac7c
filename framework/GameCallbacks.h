#pragma once
// What the game hands the framework at start-up: eight callbacks, asked at
// fixed moments of the start (engine options, window parameters, the end of
// the run, the game's resources, the network library's name, a reserved
// slot, the layout data and the game's main GUI).
#include <cstdint>

#include "engine/EngineStartup.h"

class GameGuiBase;

// The main window as the game describes it; the framework clears it before
// the game fills it and shrinks the size to the desktop work area.
struct WindowParams {
    const char* caption = nullptr;
    uint32_t style = 0;
    int32_t width = 0;
    int32_t height = 0;
    void* parent = nullptr;
};

class GameCallbacks {
public:
    virtual ~GameCallbacks() = default;
    // Fills the engine options; 0 skips the engine (and the whole run).
    virtual int GetAppParams(EngineOptions* options) = 0;
    // Fills the main window's caption, style and size; 0 ends the start.
    virtual int GetWindowParams(WindowParams* params) = 0;
    // The message loop has ended and the engine is released.
    virtual int OnAppExit() = 0;
    // Attaches the game's packs or loose indexes and preloads them; 0 fails
    // the start.
    virtual int AttachUserResources() = 0;
    // The network library's file name; null or empty means "Netlink.dll".
    virtual const char* GetNetLibName() = 0;
    virtual int Reserved5() = 0;
    // Null: "Layout.ini" from disk. Otherwise a file path (size left 0) or
    // ini text of *size bytes.
    virtual const char* GetLayoutData(uint32_t* size) = 0;
    // The game's main GUI, created with the given size and listener; null
    // on failure.
    virtual GameGuiBase* CreateGameGui(int32_t width, int32_t height, void* listener) = 0;
};

// Callbacks that ask for nothing: engine and window defaults accepted, no
// resources of the game's own, "Layout.ini" from disk and the bare game GUI.
// Tools and tests start the framework with these.
class BareGameCallbacks : public GameCallbacks {
public:
    int GetAppParams(EngineOptions*) override { return 1; }
    int GetWindowParams(WindowParams*) override { return 1; }
    int OnAppExit() override { return 1; }
    int AttachUserResources() override { return 1; }
    const char* GetNetLibName() override { return nullptr; }
    int Reserved5() override { return 0; }
    const char* GetLayoutData(uint32_t*) override { return nullptr; }
    GameGuiBase* CreateGameGui(int32_t width, int32_t height, void* listener) override;
};
