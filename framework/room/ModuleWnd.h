#pragma once
// A module's window: a virtual window inside the framework's window. It is
// a GUI root of its own placed among the framework GUI's children, so it has
// its own rectangle, z-order (later windows above earlier ones; a popup that
// is shown comes to the front) and visibility, and the framework's one frame
// loop draws it. Child windows are shown at creation; popups stay hidden
// until shown and are kept inside the framework's window.
#include <cstdint>

class GUI;
class MainView;
class ModuleWindowRoot;

class ModuleWnd {
public:
    ModuleWnd() = default;
    ~ModuleWnd();
    ModuleWnd(const ModuleWnd&) = delete;
    ModuleWnd& operator=(const ModuleWnd&) = delete;

    // Creates the window inside the parent GUI; its handle (the root GUI),
    // or null. A second call answers the existing handle.
    void* Create(const char* caption, int32_t width, int32_t height, uint32_t style, GUI* parent);
    // The start-up step: creates the root view that fills the window. 0 when
    // there is no window or the view cannot be made.
    int Start(intptr_t senderId);
    int Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw);
    int Destroy();
    // Shows or hides the window; a popup shown comes to the front, a window
    // hidden gives up the keyboard focus when it held it.
    int Show(int visible);

    void* GetHwnd() const;
    GUI* Root() const;
    MainView* View() const { return view_; }
    bool IsPopup() const { return popup_; }
    bool IsVisible() const;

private:
    friend class ModuleWindowRoot;
    void ClampToParent(int32_t* x, int32_t* y, int32_t width, int32_t height) const;

    ModuleWindowRoot* root_ = nullptr;
    MainView* view_ = nullptr;
    bool popup_ = false;
};
