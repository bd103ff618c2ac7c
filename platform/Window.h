#pragma once
// Top-level windows of the chosen back end: creation, showing, moving,
// capture, focus, the cursor, the input-method rectangle and the window drag.
// Common code checks its arguments; the back end only makes the calls. The
// sdl back end opens real windows; the headless one keeps scripted windows
// whose cursor position and focus the tests set.
#include <cstdint>

namespace platform {

using WindowHandle = void*;
using CursorHandle = void*;

// Window style bits of the engine's window creation.
constexpr uint32_t kStylePopup = 0x1;
constexpr uint32_t kStyleChild = 0x2;
constexpr uint32_t kStyleBorder = 0x10;
constexpr uint32_t kStyleMinimize = 0x20;
constexpr uint32_t kStyleMaximize = 0x40;
constexpr uint32_t kStyleCaption = 0x100;
constexpr uint32_t kStyleSysMenu = 0x200;
constexpr uint32_t kStyleMinimizeBox = 0x400;
constexpr uint32_t kStyleMaximizeBox = 0x800;
constexpr uint32_t kStyleDoubleClicks = 0x1000;

// Show commands.
constexpr int kShowHide = 0;
constexpr int kShowNormal = 1;
constexpr int kShowMinimize = 6;

// System cursors.
constexpr int kCursorArrow = 32512;
constexpr int kCursorHand = 32649;
constexpr int kCursorIBeam = 32513;

struct WindowRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

struct NativeWindowParams {
  const char* caption = "";  // GBK
  int32_t x = 0, y = 0;      // screen position of the client area
  int32_t width = 1, height = 1;
  uint32_t style = 0;
  WindowHandle parent = nullptr;
};

// Creates a window (hidden until shown); null on failure.
WindowHandle CreateNativeWindow(const NativeWindowParams& params);
bool DestroyNativeWindow(WindowHandle window);
bool IsLiveWindow(WindowHandle window);
bool ShowNativeWindow(WindowHandle window, int command);
bool IsWindowShown(WindowHandle window);
// Places the client area at (x, y) with the given size (sizes below 1 become 1).
bool MoveNativeWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height);
bool GetClientRect(WindowHandle window, WindowRect* out);
// Screen position of the client area's top-left corner.
bool GetClientOrigin(WindowHandle window, int32_t* x, int32_t* y);
bool SetWindowCaption(WindowHandle window, const char* caption);
// The work area of the screen (the whole screen when unknown).
WindowRect GetWorkArea();

// The cursor in screen coordinates, and the window under it (null: none of ours).
bool GetCursorScreenPos(int32_t* x, int32_t* y);
WindowHandle WindowUnderCursor();
void SetCapture(WindowHandle window);
void ReleaseCapture();
WindowHandle GetCapture();
void SetFocus(WindowHandle window);
WindowHandle GetFocus();
CursorHandle LoadSystemCursor(int id);
void ShowCursorShape(CursorHandle cursor);
// Places the input method's composition window at (x, y) of the client area.
bool SetImeRect(WindowHandle window, int32_t x, int32_t y);
// Lets the user move the whole window with the mouse until the left button is released.
bool BeginWindowDrag(WindowHandle window);
// Keeps the window above all others (on) or lets it be covered again.
bool SetWindowTopmost(WindowHandle window, bool on);
// Asks the desktop to draw the user's attention to the window once.
bool FlashNativeWindow(WindowHandle window);

// The headless back end's script hooks: the cursor and the window under it.
void HeadlessSetCursor(int32_t screenX, int32_t screenY, WindowHandle under);
// Where the input method's composition window was last placed (client
// coordinates); false when it never was.
bool HeadlessGetImePoint(WindowHandle window, int32_t* x, int32_t* y);
// Whether the window was last made topmost, and how often it was flashed.
bool HeadlessIsTopmost(WindowHandle window);
int HeadlessFlashCount(WindowHandle window);

}  // namespace platform
