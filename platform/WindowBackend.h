/*
 * Separates the public window functions from the code that carries them out, with one
 * implementation for headless runs and one for sdl. Window.cpp holds a reference to the chosen
 * object and sends its calls there, asking IsLive before those that act on a given window.
 */
#pragma once
// What a window back end implements. Window.cpp checks the arguments and
// picks the back end once; the back ends only make the calls.
#include "platform/Window.h"

namespace platform {

class WindowBackend {
 public:
  virtual ~WindowBackend() = default;
  // Arrives with a non-null caption, a width and height of at least 1, and a parent that is null
  // or live.
  virtual WindowHandle Create(const NativeWindowParams& params) = 0;
  virtual bool Destroy(WindowHandle window) = 0;
  // May be asked about a handle whose window is already destroyed, but not about null.
  virtual bool IsLive(WindowHandle window) = 0;
  virtual bool Show(WindowHandle window, int command) = 0;
  virtual bool IsShown(WindowHandle window) = 0;
  virtual bool Move(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height) = 0;
  virtual bool GetClientRect(WindowHandle window, WindowRect* out) = 0;
  virtual bool GetClientOrigin(WindowHandle window, int32_t* x, int32_t* y) = 0;
  virtual bool SetCaption(WindowHandle window, const char* captionGbk) = 0;
  virtual WindowRect GetWorkArea() = 0;
  virtual bool GetCursorScreenPos(int32_t* x, int32_t* y) = 0;
  virtual WindowHandle WindowUnderCursor() = 0;
  // Null releases the capture.
  virtual void SetCapture(WindowHandle window) = 0;
  virtual WindowHandle GetCapture() = 0;
  virtual void SetFocus(WindowHandle window) = 0;
  virtual WindowHandle GetFocus() = 0;
  virtual CursorHandle LoadSystemCursor(int id) = 0;
  virtual void ShowCursorShape(CursorHandle cursor) = 0;
  virtual bool SetImeRect(WindowHandle window, int32_t x, int32_t y) = 0;
  virtual bool BeginWindowDrag(WindowHandle window) = 0;
  virtual bool SetTopmost(WindowHandle window, bool on) = 0;
  virtual bool Flash(WindowHandle window) = 0;
};

// The caller keeps the returned reference, so the object must outlive the last window call.
WindowBackend& HeadlessWindowBackend();
WindowBackend& SdlWindowBackend();

}  // namespace platform
