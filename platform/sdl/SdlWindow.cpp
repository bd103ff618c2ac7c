// SDL windows: borderless windows of the given client size; the window
// handle is the SDL_Window pointer.
#include <SDL.h>

#include <map>

#include "platform/TextCodec.h"
#include "platform/WindowBackend.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {
namespace {

SDL_Window* Sdl(WindowHandle w) { return static_cast<SDL_Window*>(w); }

// Keeps one table, styles_, as both the style store and the list of live windows: Create adds to
// it and Destroy removes. The other methods cast the handle straight to an SDL window without a
// lookup, so callers must pass one that is still live.
class SdlBackend final : public WindowBackend {
 public:
  WindowHandle Create(const NativeWindowParams& p) override {
    if (!EnsureSdlVideo()) return nullptr;
    // The window starts hidden; it appears when Show is called.
    Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS;
    SDL_Window* w = SDL_CreateWindow(GbkToUtf8(p.caption).c_str(), p.x, p.y, p.width, p.height, flags);
    if (!w) return nullptr;
    // SDL has already set this title at creation; setting it again through the helper also writes
    // the X11 legacy name.
    SetSdlWindowTitle(w, GbkToUtf8(p.caption).c_str());
    styles_[w] = p.style;
    return w;
  }
  bool Destroy(WindowHandle window) override {
    styles_.erase(window);
    ForgetSdlWindowName(Sdl(window));
    // Capture is released before the window goes, so capture_ never keeps a pointer to a destroyed
    // window.
    if (capture_ == window) SetCapture(nullptr);
    SDL_DestroyWindow(Sdl(window));
    return true;
  }
  bool IsLive(WindowHandle window) override { return styles_.count(window) != 0; }
  bool Show(WindowHandle window, int command) override {
    if (command == kShowHide) SDL_HideWindow(Sdl(window));
    else if (command == kShowMinimize) SDL_MinimizeWindow(Sdl(window));
    else {
      // Commands other than hide and minimize all end here, shown and raised.
      SDL_ShowWindow(Sdl(window));
      SDL_RaiseWindow(Sdl(window));
    }
    return true;
  }
  bool IsShown(WindowHandle window) override {
    return (SDL_GetWindowFlags(Sdl(window)) & SDL_WINDOW_SHOWN) != 0;
  }
  bool Move(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height) override {
    SDL_SetWindowSize(Sdl(window), width, height);
    SDL_SetWindowPosition(Sdl(window), x, y);
    // A move also brings the window to the front, even when only its size or position was meant to
    // change.
    SDL_RaiseWindow(Sdl(window));
    return true;
  }
  bool GetClientRect(WindowHandle window, WindowRect* out) override {
    // The windows have no border, so SDL's window size is the client size and its position the
    // client origin.
    int w = 0, h = 0;
    SDL_GetWindowSize(Sdl(window), &w, &h);
    *out = {0, 0, w, h};
    return true;
  }
  bool GetClientOrigin(WindowHandle window, int32_t* x, int32_t* y) override {
    int wx = 0, wy = 0;
    SDL_GetWindowPosition(Sdl(window), &wx, &wy);
    *x = wx;
    *y = wy;
    return true;
  }
  bool SetCaption(WindowHandle window, const char* caption) override {
    SetSdlWindowTitle(Sdl(window), GbkToUtf8(caption).c_str());
    return true;
  }
  WindowRect GetWorkArea() override {
    // Falls back in steps: usable bounds, full display bounds, then this 1024 by 768 default if
    // SDL answers neither.
    SDL_Rect r{0, 0, 1024, 768};
    if (EnsureSdlVideo() && SDL_GetDisplayUsableBounds(0, &r) != 0) SDL_GetDisplayBounds(0, &r);
    // SDL gives width and height, the caller wants right and bottom: y 30 with height 1050 gives
    // bottom 1080.
    return {r.x, r.y, r.x + r.w, r.y + r.h};
  }
  bool GetCursorScreenPos(int32_t* x, int32_t* y) override {
    int gx = 0, gy = 0;
    SDL_GetGlobalMouseState(&gx, &gy);
    *x = gx;
    *y = gy;
    return true;
  }
  WindowHandle WindowUnderCursor() override {
    SDL_Window* w = SDL_GetMouseFocus();
    // A focused window counts only when this backend created it.
    if (w && styles_.count(w)) return w;
    // While the mouse is captured the focus stays with the capturing window;
    // test the cursor against its rectangle.
    if (capture_) {
      int gx = 0, gy = 0, wx = 0, wy = 0, ww = 0, wh = 0;
      SDL_GetGlobalMouseState(&gx, &gy);
      SDL_GetWindowPosition(Sdl(capture_), &wx, &wy);
      SDL_GetWindowSize(Sdl(capture_), &ww, &wh);
      // Right and bottom edges are outside: a window at x 100, 200 wide, covers 100 to 299.
      if (gx >= wx && gx < wx + ww && gy >= wy && gy < wy + wh) return capture_;
    }
    return nullptr;
  }
  void SetCapture(WindowHandle window) override {
    capture_ = window;
    SDL_CaptureMouse(window ? SDL_TRUE : SDL_FALSE);
  }
  WindowHandle GetCapture() override { return capture_; }
  void SetFocus(WindowHandle window) override {
    // Raising a window in SDL also asks for input focus. Null is ignored, so focus cannot be
    // cleared this way.
    if (window) SDL_RaiseWindow(Sdl(window));
  }
  WindowHandle GetFocus() override { return SDL_GetKeyboardFocus(); }
  CursorHandle LoadSystemCursor(int id) override {
    if (!EnsureSdlVideo()) return nullptr;
    // Cursors are made once for each id and then shared, so callers must not free them. An id
    // other than hand or I-beam gets the arrow.
    auto it = cursors_.find(id);
    if (it != cursors_.end()) return it->second;
    SDL_SystemCursor kind = SDL_SYSTEM_CURSOR_ARROW;
    if (id == kCursorHand) kind = SDL_SYSTEM_CURSOR_HAND;
    if (id == kCursorIBeam) kind = SDL_SYSTEM_CURSOR_IBEAM;
    SDL_Cursor* c = SDL_CreateSystemCursor(kind);
    cursors_[id] = c;
    return c;
  }
  void ShowCursorShape(CursorHandle cursor) override {
    // Null leaves the current cursor as it is.
    if (cursor) SDL_SetCursor(static_cast<SDL_Cursor*>(cursor));
  }
  bool SetImeRect(WindowHandle, int32_t x, int32_t y) override {
    // Only a point is given, so the input area is a single pixel there.
    SDL_Rect r{x, y, 1, 1};
    SDL_SetTextInputRect(&r);
    return true;
  }
  bool BeginWindowDrag(WindowHandle window) override {
    BeginSdlWindowDrag(Sdl(window));
    return true;
  }
  bool SetTopmost(WindowHandle window, bool on) override {
    SDL_SetWindowAlwaysOnTop(Sdl(window), on ? SDL_TRUE : SDL_FALSE);
    return true;
  }
  bool Flash(WindowHandle window) override {
    return SDL_FlashWindow(Sdl(window), SDL_FLASH_BRIEFLY) == 0;
  }

  uint32_t StyleOf(WindowHandle window) const {
    auto it = styles_.find(window);
    // An unknown window answers 0, the same as a window created with style 0.
    return it == styles_.end() ? 0 : it->second;
  }

 private:
  std::map<WindowHandle, uint32_t> styles_;
  std::map<int, SDL_Cursor*> cursors_;
  WindowHandle capture_ = nullptr;
};

// The single backend, built on first use. SdlWindowBackend and SdlWindowStyle must share it, or
// style lookups would miss the windows created.
SdlBackend& Instance() {
  static SdlBackend backend;
  return backend;
}

}  // namespace

WindowBackend& SdlWindowBackend() { return Instance(); }

uint32_t SdlWindowStyle(SDL_Window* window) { return Instance().StyleOf(window); }

}  // namespace platform
