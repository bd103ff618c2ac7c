/*
 * Hosts one layout section in a window and drives it by hand, with input, frames and commands
 * coming from the caller. Open makes the window and the host, and Load then builds the section
 * inside that host, so the calls must come in this order, before any frame, input or command. Run
 * turns script steps into window messages and runs a frame after each, while OnEvent prints what
 * the control library reports back.
 */
#include "tools/layout_probe/ProbeSession.h"

#include <cstdio>
#include <cstring>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "platform/MainContextPump.h"
#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/Threads.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "ui/binding/BinderDump.h"
#include "ui/binding/ScreenLint.h"
#include "ui/binding/game/GameControlLibrary.h"

namespace {

// Fills its parent and lays the section out again on every size change.
class ProbeHost : public GUI {
 public:
  explicit ProbeHost(ControlLibrary* library) : library_(library) {}
  void OnParentSize(int32_t width, int32_t height) override { SetSize(width, height); }
  void OnSize(int32_t width, int32_t height) override {
    GUI::OnSize(width, height);
    library_->Layout();
  }

 private:
  // Borrowed from the session, which owns the library.
  ControlLibrary* library_;
};

// Every frame ticks by this fixed step, whatever time has really passed: ten frames advance the
// controls by a third of a second.
constexpr float kFrameSeconds = 1.0f / 30;

}  // namespace

ProbeSession::ProbeSession() : library_(CreateGameControlLibrary()) {}

ProbeSession::~ProbeSession() {
  // Reset by hand because members are destroyed only after this body, which would leave the
  // library alive while the window is torn down.
  library_.reset();
  wnd_.Destroy();
  platform::GetMessageQueue().Reset();
}

bool ProbeSession::Open(int32_t width, int32_t height) {
  if (!library_ || !wnd_.Create("layout_probe", width, height, 0x1601, nullptr)) return false;
  shell_ = wnd_.GetShell();
  host_ = new ProbeHost(library_.get());
  if (!host_->Create("probe host", width, height, nullptr, 0) || !shell_->AddChild(host_, 0, 0)) {
    // The host was not added to the shell, so it is still ours to delete. Clearing the pointer
    // makes a later Load answer false.
    delete host_;
    host_ = nullptr;
    return false;
  }
  return true;
}

bool ProbeSession::Load(const std::string& file, const std::string& key) {
  if (!host_ || !library_->Load(file.c_str(), key.c_str(), host_)) return false;
  library_->SetEventSink(this);
  library_->SetEventSinkId(1);
  return true;
}

void ProbeSession::Frame() {
  platform::RunFrameWork();
  shell_->UpdateMouseInside();
  shell_->TickTree(kFrameSeconds);
  shell_->Render();
}

void ProbeSession::Mouse(uint32_t message, int32_t x, int32_t y) {
  int32_t ox = 0, oy = 0;
  platform::GetClientOrigin(wnd_.GetHwnd(), &ox, &oy);
  // The cursor takes screen coordinates and the message client ones: with the client origin at
  // 100,50, a step at 10,20 puts the cursor at 110,70. Moving it first keeps the cursor and the
  // message on the same point.
  platform::HeadlessSetCursor(ox + x, oy + y, wnd_.GetHwnd());
  if (message == platform::WM_MOUSEMOVE) shell_->UpdateMouseInside();
  shell_->HandleMessage(message, 0, platform::MakeMouseLparam(x, y));
}

void ProbeSession::Resize(int32_t width, int32_t height) {
  int32_t ox = 0, oy = 0;
  platform::GetClientOrigin(wnd_.GetHwnd(), &ox, &oy);
  // The client origin is passed back as the position, and the new size is then sent to the shell
  // by hand as WM_SIZE, width in the low half of the lparam and height in the high half.
  platform::MoveNativeWindow(wnd_.GetHwnd(), ox, oy, width, height);
  shell_->HandleMessage(platform::WM_SIZE, platform::SIZE_RESTORED, platform::MakeMouseLparam(width, height));
}

bool ProbeSession::Run(const std::vector<MouseStep>& steps) {
  using platform::WM_LBUTTONDOWN, platform::WM_LBUTTONUP, platform::WM_MOUSEMOVE;
  // A false return stops at the bad step; the steps before it have already taken effect.
  for (const MouseStep& s : steps) {
    if (s.verb == "move") {
      Mouse(WM_MOUSEMOVE, s.a, s.b);
    } else if (s.verb == "down" || s.verb == "up") {
      // The move comes first so that the pointer is already at the point when the button changes.
      Mouse(WM_MOUSEMOVE, s.a, s.b);
      Mouse(s.verb == "down" ? WM_LBUTTONDOWN : WM_LBUTTONUP, s.a, s.b);
    } else if (s.verb == "click" || s.verb == "rclick") {
      const bool left = s.verb == "click";
      Mouse(WM_MOUSEMOVE, s.a, s.b);
      Mouse(left ? WM_LBUTTONDOWN : platform::WM_RBUTTONDOWN, s.a, s.b);
      // No frame runs between press and release here; a script that needs one uses "down" and "up"
      // as separate steps.
      Mouse(left ? WM_LBUTTONUP : platform::WM_RBUTTONUP, s.a, s.b);
    } else if (s.verb == "wait") {
      // Frames keep running while the time passes (hover delays are polled).
      const uint32_t start = platform::TickCount();
      // The unsigned difference stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10
      // is 32 ms. A wait of 0 runs just the frame at the end of the step.
      while (platform::TickCount() - start < static_cast<uint32_t>(s.a)) {
        Frame();
        platform::SleepMs(10);
      }
    } else if (s.verb == "char") {
      // A typed character, to the control that has the keyboard focus.
      if (s.a <= 0 || s.a > 0xFFFF) return false;
      shell_->HandleMessage(platform::WM_CHAR, static_cast<uintptr_t>(s.a), 0);
    } else if (s.verb == "resize") {
      if (s.a <= 0 || s.b <= 0 || s.a > 8192 || s.b > 8192) return false;
      Resize(s.a, s.b);
    } else {
      return false;
    }
    Frame();
  }
  return true;
}

int ProbeSession::Command(uint32_t code, std::vector<uint8_t>& record) {
  // An empty record is passed as a null pointer with size 0.
  return library_->Command(code, record.empty() ? nullptr : record.data(), static_cast<int32_t>(record.size()));
}

bool ProbeSession::SetHook(const std::string& keyword) {
  GUI* control = library_->FindControlFromRoot(keyword.c_str());
  if (!control) return false;
  control->SetShellRole(kRoleHook);  // answers the former holder
  // The role is read back, so true means the control really holds it, not just that it was asked
  // to.
  return control->GetShellRole(kRoleHook) == control;
}

std::string ProbeSession::Dump() const { return DumpBinderTree(library_->GetRootBinder()); }

std::vector<std::string> ProbeSession::Lint() const {
  return LintScreen(host_, host_->GetWidth(), host_->GetHeight()).faults;
}

bool ProbeSession::SavePng(const std::string& path) {
  // Draws once more, so the picture shows the state after the last command or step.
  Frame();
  ISurface* surface = shell_ ? shell_->GetSurface() : nullptr;
  return surface && surface->SaveScreenshot(path.c_str(), '#');
}

int ProbeSession::OnEvent(intptr_t sender, uint32_t code, void* data, uint32_t size) {
  if (!printEvents_ || !data) return 0;
  const char* keyword = static_cast<const char*>(data);
  // The keyword may lack a closing zero, so the read stops at 64 bytes or at the event's size if
  // that is smaller.
  const int length = static_cast<int>(strnlen(keyword, size < 64 ? size : 64));
  std::printf("event %ld %u %.*s", static_cast<long>(sender), code, length, keyword);
  // The data is read as a struct only when both the code and the exact size match; any other event
  // prints just its head.
  if (code == kUiEventChildNotify && size == sizeof(UiChildNotify)) {
    const auto* e = static_cast<const UiChildNotify*>(data);
    std::printf(" code=%d wparam=%d lparam=%d", e->code, e->wparam, e->lparam);
  } else if (code == kUiEventControl && size == sizeof(UiControlEvent)) {
    const auto* e = static_cast<const UiControlEvent*>(data);
    std::printf(" a=%d b=%d c=%d d=%d", e->a, e->b, e->c, e->d);
  } else if (code == kUiEventListRow && size == sizeof(ListRowEvent)) {
    const auto* e = static_cast<const ListRowEvent*>(data);
    std::printf(" row=%.*s button=%d", static_cast<int>(strnlen(e->RowKey, sizeof e->RowKey)), e->RowKey, e->button);
  } else if (code == kUiEventBlogPost && size == sizeof(UiBlogPost)) {
    // The post has no keyword: its first field is the screenshot's path.
    const auto* e = static_cast<const UiBlogPost*>(data);
    std::printf(" text=%.*s", static_cast<int>(strnlen(e->Text, sizeof e->Text)), e->Text);
  }
  std::printf("\n");
  return 0;
}
