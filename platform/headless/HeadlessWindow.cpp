// Scripted windows: nothing is shown; the tests set where the cursor is and
// which window lies under it, and feed input through the message queue.
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/WindowBackend.h"

namespace platform {
namespace {

// What a real window system would remember about one window. The client rectangle is the whole
// window, as there is no frame or title bar.
struct ScriptWindow {
  WindowRect client;  // screen coordinates
  bool shown = false;
  std::string caption;
  int32_t imeX = -1, imeY = -1;  // where the composition window was put
  bool topmost = false;
  int flashes = 0;
};

// Window calls only change or read these records. The methods not marked override are for the test
// functions at the end, which reach them through Instance.
class Headless final : public WindowBackend {
 public:
  WindowHandle Create(const NativeWindowParams& p) override {
    std::lock_guard<std::mutex> guard(lock_);
    auto w = std::make_unique<ScriptWindow>();
    w->client = {p.x, p.y, p.x + p.width, p.y + p.height};
    w->caption = p.caption;
    // The record's address serves as the handle, so it is unique among live windows. It must be
    // taken before the move, which empties w.
    WindowHandle handle = w.get();
    windows_.emplace(handle, std::move(w));
    return handle;
  }
  bool Destroy(WindowHandle window) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Whatever still names the window is cleared before its record is freed, so no later query
    // returns a dead handle. Destroying an unknown handle returns false.
    if (capture_ == window) capture_ = nullptr;
    if (focus_ == window) focus_ = nullptr;
    if (under_ == window) under_ = nullptr;
    return windows_.erase(window) != 0;
  }
  bool IsLive(WindowHandle window) override {
    std::lock_guard<std::mutex> guard(lock_);
    return windows_.count(window) != 0;
  }
  bool Show(WindowHandle window, int command) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Any command other than kShowNormal counts as hiding. Here and in the other methods that use
    // at(), the window must be live: an unknown handle throws std::out_of_range.
    windows_.at(window)->shown = command == kShowNormal;
    return true;
  }
  bool IsShown(WindowHandle window) override {
    std::lock_guard<std::mutex> guard(lock_);
    return windows_.at(window)->shown;
  }
  bool Move(WindowHandle window, int32_t x, int32_t y, int32_t width, int32_t height) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Right and bottom are exclusive: moving to (100, 50) with size 800x600 stores {100, 50, 900,
    // 650}. GetClientRect then gives {0, 0, 800, 600} and GetClientOrigin (100, 50).
    windows_.at(window)->client = {x, y, x + width, y + height};
    return true;
  }
  bool GetClientRect(WindowHandle window, WindowRect* out) override {
    std::lock_guard<std::mutex> guard(lock_);
    const WindowRect& c = windows_.at(window)->client;
    *out = {0, 0, c.right - c.left, c.bottom - c.top};
    return true;
  }
  bool GetClientOrigin(WindowHandle window, int32_t* x, int32_t* y) override {
    std::lock_guard<std::mutex> guard(lock_);
    *x = windows_.at(window)->client.left;
    *y = windows_.at(window)->client.top;
    return true;
  }
  bool SetCaption(WindowHandle window, const char* caption) override {
    std::lock_guard<std::mutex> guard(lock_);
    windows_.at(window)->caption = caption;
    return true;
  }
  // A fixed screen size, so that layout doesn't depend on the machine running the script.
  WindowRect GetWorkArea() override { return {0, 0, 1920, 1080}; }
  bool GetCursorScreenPos(int32_t* x, int32_t* y) override {
    std::lock_guard<std::mutex> guard(lock_);
    *x = cursorX_;
    *y = cursorY_;
    return true;
  }
  WindowHandle WindowUnderCursor() override {
    std::lock_guard<std::mutex> guard(lock_);
    return under_;
  }
  void SetCapture(WindowHandle window) override { capture_ = window; }
  WindowHandle GetCapture() override { return capture_; }
  void SetFocus(WindowHandle window) override { focus_ = window; }
  WindowHandle GetFocus() override { return focus_; }
  CursorHandle LoadSystemCursor(int id) override {
    // Stable, distinct non-null handles per cursor id.
    return reinterpret_cast<CursorHandle>(static_cast<uintptr_t>(id));
  }
  void ShowCursorShape(CursorHandle) override {}
  bool SetImeRect(WindowHandle window, int32_t x, int32_t y) override {
    std::lock_guard<std::mutex> guard(lock_);
    ScriptWindow& w = *windows_.at(window);
    w.imeX = x;
    w.imeY = y;
    return true;
  }
  bool GetImePoint(WindowHandle window, int32_t* x, int32_t* y) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = windows_.find(window);
    // imeX starts at -1, which marks a composition window not placed yet. The outputs are then
    // left untouched, as they are for an unknown window.
    if (it == windows_.end() || it->second->imeX < 0) return false;
    *x = it->second->imeX;
    *y = it->second->imeY;
    return true;
  }
  // Reports success but moves nothing; a script changes the position through Move.
  bool BeginWindowDrag(WindowHandle) override { return true; }
  bool SetTopmost(WindowHandle window, bool on) override {
    std::lock_guard<std::mutex> guard(lock_);
    windows_.at(window)->topmost = on;
    return true;
  }
  bool Flash(WindowHandle window) override {
    std::lock_guard<std::mutex> guard(lock_);
    // Flashes are only counted, for HeadlessFlashCount to read.
    ++windows_.at(window)->flashes;
    return true;
  }
  bool IsTopmost(WindowHandle window) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = windows_.find(window);
    // Unlike the setters, this query accepts a window already destroyed and answers false.
    return it != windows_.end() && it->second->topmost;
  }
  int FlashCount(WindowHandle window) {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = windows_.find(window);
    return it == windows_.end() ? 0 : it->second->flashes;
  }

  void SetCursor(int32_t x, int32_t y, WindowHandle under) {
    std::lock_guard<std::mutex> guard(lock_);
    cursorX_ = x;
    cursorY_ = y;
    // A handle that isn't live is stored as null. Together with the clearing in Destroy, this
    // keeps under_ either null or a live window.
    under_ = windows_.count(under) ? under : nullptr;
  }

 private:
  // Not recursive: a method holding it must not call another one that locks.
  std::mutex lock_;
  // Owns the records. Each has its own allocation, so handles stay valid while the map grows or
  // shrinks.
  std::map<WindowHandle, std::unique_ptr<ScriptWindow>> windows_;
  int32_t cursorX_ = -1, cursorY_ = -1;
  WindowHandle under_ = nullptr, capture_ = nullptr, focus_ = nullptr;
};

Headless& Instance() {
  // Built on first use and shared by the backend interface and the test functions, so both see the
  // same windows.
  static Headless backend;
  return backend;
}

}  // namespace

WindowBackend& HeadlessWindowBackend() { return Instance(); }

void HeadlessSetCursor(int32_t screenX, int32_t screenY, WindowHandle under) {
  Instance().SetCursor(screenX, screenY, under);
}

bool HeadlessGetImePoint(WindowHandle window, int32_t* x, int32_t* y) {
  return Instance().GetImePoint(window, x, y);
}

bool HeadlessIsTopmost(WindowHandle window) { return Instance().IsTopmost(window); }
int HeadlessFlashCount(WindowHandle window) { return Instance().FlashCount(window); }

}  // namespace platform
