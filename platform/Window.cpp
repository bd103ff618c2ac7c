/*
 * Forwards window calls to one back end after checking handles and output pointers. Calls that act
 * on a given window first pass through Live, so a null or dead handle ends in false or in no
 * action. Sizes and captions are normalised here, which spares the back ends from doing so.
 */
#include "platform/Window.h"

#include "platform/Backend.h"
#include "platform/WindowBackend.h"

namespace platform {
namespace {

// The choice is made on the first window call and kept for the process, so the back end must be
// selected before that.
WindowBackend& Chosen() {
  static WindowBackend& backend = IsHeadless() ? HeadlessWindowBackend() : SdlWindowBackend();
  return backend;
}

// Null is answered here and never reaches the back end's IsLive.
bool Live(WindowHandle window) { return window && Chosen().IsLive(window); }

}  // namespace

// Works on a copy so the caller's parameters stay unchanged. A parent that is no longer live is
// dropped, and the window is created without one instead of failing.
WindowHandle CreateNativeWindow(const NativeWindowParams& params) {
  NativeWindowParams p = params;
  if (!p.caption) p.caption = "";
  if (p.width < 1) p.width = 1;
  if (p.height < 1) p.height = 1;
  if (p.parent && !Live(p.parent)) p.parent = nullptr;
  return Chosen().Create(p);
}

bool DestroyNativeWindow(WindowHandle window) { return Live(window) && Chosen().Destroy(window); }
bool IsLiveWindow(WindowHandle window) { return Live(window); }
bool ShowNativeWindow(WindowHandle window, int command) { return Live(window) && Chosen().Show(window, command); }
bool IsWindowShown(WindowHandle window) { return Live(window) && Chosen().IsShown(window); }

bool MoveNativeWindow(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height) {
  if (!Live(window)) return false;
  return Chosen().Move(window, x, y, width < 1 ? 1 : width, height < 1 ? 1 : height);
}

// The output pointer is tested first; on false from these checks nothing has been written to it.
bool GetClientRect(WindowHandle window, WindowRect* out) {
  return out && Live(window) && Chosen().GetClientRect(window, out);
}

bool GetClientOrigin(WindowHandle window, int32_t* x, int32_t* y) {
  return x && y && Live(window) && Chosen().GetClientOrigin(window, x, y);
}

bool SetWindowCaption(WindowHandle window, const char* caption) {
  return Live(window) && Chosen().SetCaption(window, caption ? caption : "");
}

WindowRect GetWorkArea() { return Chosen().GetWorkArea(); }
bool GetCursorScreenPos(int32_t* x, int32_t* y) { return x && y && Chosen().GetCursorScreenPos(x, y); }
WindowHandle WindowUnderCursor() { return Chosen().WindowUnderCursor(); }
// A dead or null window leaves the present capture as it is, so null cannot be used here to
// release it.
void SetCapture(WindowHandle window) {
  if (Live(window)) Chosen().SetCapture(window);
}
// Goes straight to the back end with null, because the function above would ignore it.
void ReleaseCapture() { Chosen().SetCapture(nullptr); }
WindowHandle GetCapture() { return Chosen().GetCapture(); }
void SetFocus(WindowHandle window) {
  if (Live(window)) Chosen().SetFocus(window);
}
WindowHandle GetFocus() { return Chosen().GetFocus(); }
CursorHandle LoadSystemCursor(int id) { return Chosen().LoadSystemCursor(id); }
void ShowCursorShape(CursorHandle cursor) { Chosen().ShowCursorShape(cursor); }
bool SetImeRect(WindowHandle window, int32_t x, int32_t y) { return Live(window) && Chosen().SetImeRect(window, x, y); }
bool BeginWindowDrag(WindowHandle window) { return Live(window) && Chosen().BeginWindowDrag(window); }
bool SetWindowTopmost(WindowHandle window, bool on) { return Live(window) && Chosen().SetTopmost(window, on); }
bool FlashNativeWindow(WindowHandle window) { return Live(window) && Chosen().Flash(window); }

}  // namespace platform
