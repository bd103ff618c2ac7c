// The window object: creation and destruction of its window, the registry of
// windows, the window procedure and the role slots.
#include "engine/gui/GuiShell.h"

#include <cstring>
#include <map>

#include "engine/BaseWnd.h"
#include "engine/LogFile.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/MessageNames.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"

using namespace platform;

// Runs a top-level window from creation to destruction. Create builds the native window and its
// surface, then enters the shell in a registry keyed by window handle; the queue's handler finds
// the shell there and passes messages through WindowProc to HandleMessage, which runs frames or
// routes input. Role slots hold window-wide posts such as focus and modal, and their changes are
// announced through OnStateChange. Destruction stops the frame thread first, then takes down the
// window, the surface, the registry entry and the tree.
const RuntimeClass GuiShell::kRuntimeClass = {"GuiShell", 204, &GUI::kRuntimeClass};

namespace {

// Built on first use, so it exists even when another static object's constructor asks for it.
std::map<WindowHandle, GuiShell*>& Registry() {
  static std::map<WindowHandle, GuiShell*> registry;
  return registry;
}

WindowHandle mainWindow = nullptr;

// Hands the queue's dispatched messages to the shell's window procedure.
class ShellHandler : public MessageHandler {
 public:
  intptr_t HandleMessage(const Message& m) override {
    GuiShell* shell = FindGuiShell(m.window);
    return shell ? shell->WindowProc(m.message, m.wparam, m.lparam) : 0;
  }
};
ShellHandler shellHandler;

}  // namespace

GuiShell* FindGuiShell(WindowHandle window) {
  auto it = Registry().find(window);
  return it == Registry().end() ? nullptr : it->second;
}

// Compares addresses and never reads through the pointer, so it can be asked about a shell already
// deleted. A shell is not live before Create has registered it.
bool IsLiveShell(const GuiShell* shell) {
  for (const auto& [window, s] : Registry())
    if (s == shell) return true;
  return false;
}

void DestroyAllGuiShells() {
  auto& registry = Registry();
  // Starts again from begin() each round, because deleting a shell runs code that may change the
  // registry and invalidate a held iterator.
  while (!registry.empty()) {
    GuiShell* shell = registry.begin()->second;
    registry.erase(registry.begin());
    delete shell;
  }
}

WindowHandle GetMainWindow() { return mainWindow; }

int SetMainWindow(WindowHandle window) {
  if (!IsLiveWindow(window) || !FindGuiShell(window)) return 0;
  mainWindow = window;
  return 1;
}

GuiShell::GuiShell(BaseWnd* window) : wnd_(window) {}

const RuntimeClass* GuiShell::GetRuntimeClass() const { return &kRuntimeClass; }

void GuiShell::OnSize(int32_t width, int32_t height) {
  if (ISurface* surface = GetSurface()) surface->Resize(width, height);
  GUI::OnSize(width, height);
}

WindowHandle GuiShell::Create(const char* caption, int32_t width, int32_t height, uint32_t style,
                              WindowHandle parent) {
  // One live window per shell: a second Create answers null and leaves the first alone.
  if (window_ && IsLiveWindow(window_)) return nullptr;
  if (parent && !IsLiveWindow(parent)) {
    WriteLog(0, "GuiShell => Invalid parent window handle.");
    parent = nullptr;
  }
  if (!caption || !*caption) caption = "Unnamed Window.";
  if (width < 1) width = 1;
  if (height < 1) height = 1;
  WindowCreateRecord record;
  // The title starts zeroed, so copying at most 255 characters leaves a terminator.
  std::strncpy(record.title, caption, sizeof record.title - 1);
  if (!parent) {
    WindowRect work = GetWorkArea();
    // Centres in the work area: from 0 to 1920 with width 800, x = 560. PreCreateWindow may still
    // change the place.
    record.x = work.left + (work.right - work.left - width) / 2;
    record.y = work.top + (work.bottom - work.top - height) / 2;
  }
  if (wnd_) wnd_->PreCreateWindow(&record);
  if (!record.cursor) record.cursor = LoadSystemCursor(kCursorArrow);

  NativeWindowParams params;
  params.caption = caption;
  params.x = record.x;
  params.y = record.y;
  params.width = width;
  params.height = height;
  params.style = style;
  params.parent = parent;
  WindowHandle window = CreateNativeWindow(params);
  if (!window) {
    WriteLog(0, "GuiShell => Can't create window \"%s\".", caption);
    return nullptr;
  }
  uint32_t surface = CreateSurface(window, width, height);
  if (!surface) {
    WriteLog(0, "GuiShell => Can't create background surface of window \"%s\".", caption);
    // A window without a surface can show nothing: take it away again.
    DestroyNativeWindow(window);
    return nullptr;
  }
  // Members change from here on, after both window and surface exist, so a failed Create leaves
  // the shell as it was.
  window_ = window;
  surface_ = surface;
  Props()->shell = this;
  Props()->state |= kGuiCreated | kGuiJoined;
  Props()->width = width;
  Props()->height = height;
  SetCaption(caption);
  roles_[kRoleActive] = this;
  defaultCursor_ = currentCursor_ = record.cursor;
  ShowCursorShape(currentCursor_);
  Registry().emplace(window, this);
  GetMessageQueue().RegisterWindow(window, &shellHandler);
  return window;
}

void GuiShell::DestroyWindowNow() {
  if (!window_ || !IsLiveWindow(window_)) return;
  // Called directly, not posted, so frames are stopped, and a quit is posted for the main window,
  // before the native window goes. window_ keeps its value, which the destructor needs as registry
  // key.
  WindowProc(WM_DESTROY, 0, 0);
  WindowProc(WM_NCDESTROY, 0, 0);
  DestroyNativeWindow(window_);
  GetMessageQueue().UnregisterWindow(window_);
}

void GuiShell::StopFrames() {
  {
    // started_ is atomic, yet it changes under the lock so that the frame thread cannot test it,
    // miss the notify and then sleep out its wait.
    std::lock_guard<std::mutex> guard(wakeLock_);
    started_ = false;
  }
  wake_.notify_all();
  frameDone_.Set();
}

GuiShell::~GuiShell() {
  // Read now, because StopFrames clears it.
  const bool wasStarted = started_.load();
  StopFrames();
  if (wasStarted) DestroyWindowNow();
  // The frame thread uses members of this object, so it must have ended before they are destroyed.
  if (threadCreated_) WaitForObject(&threadAlive_, platform::kWaitForever);
  frameThread_.Join();
  if (window_ && IsLiveWindow(window_)) DestroyWindowNow();
  if (surface_) DestroySurface(surface_);
  surface_ = 0;
  auto& registry = Registry();
  // Erasing by handle finds nothing when DestroyAllGuiShells has already removed the entry; the
  // scan then drops whatever still points here.
  if (!registry.erase(window_))
    for (auto it = registry.begin(); it != registry.end();)
      it = it->second == this ? registry.erase(it) : std::next(it);
  if (mainWindow == window_) mainWindow = nullptr;
  // Drop every role and holder, then the tree while the shell is whole.
  for (GUI*& r : roles_) r = nullptr;
  hoverTarget_ = hovered_ = dragged_ = leftPressed_ = rightPressed_ = middlePressed_ = nullptr;
  DeleteTree();
  window_ = nullptr;
}

int GuiShell::MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height, int, int) {
  if (!window_ || !IsLiveWindow(window_)) return 0;
  // Our windows have no frame: the window rectangle is the client area.
  return MoveNativeWindow(window_, x, y, width, height) ? 1 : 0;
}

int GuiShell::SetSoundOn(int on) {
  int old = soundOff_;
  soundOff_ = on ? 0 : 1;
  return old;
}

intptr_t GuiShell::WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // Runs first so that a hook also sees WM_DESTROY and WM_NCDESTROY; the steps below follow even
  // if it handled them.
  intptr_t answer = HandleMessage(message, wparam, lparam);
  if (message == WM_DESTROY) {
    StopFrames();
    return 0;
  }
  if (message == WM_NCDESTROY) {
    if (window_ == mainWindow) PostQuitMessage(0);
    return 0;
  }
  return answer;
}

intptr_t GuiShell::HandleMessage(uint32_t message, uintptr_t wparam, intptr_t lparam) {
  // Must stay ahead of the hook: RunFrame sets frameDone_, and if a hook swallowed the tick the
  // frame thread would go on waiting.
  if (message == kTickMessage) {
    RunFrame();
    return 0;
  }
  if (message == kStartTimerMessage) {
    StartTimerThread();
    return 0;
  }
  if (GUI* hook = roles_[kRoleHook]) {
    int handled = 0;
    intptr_t result = hook->OnWindowMessage(message, wparam, lparam, &handled);
    if (handled) return result;
  }
  switch (message) {
    case WM_SIZE:
      if (wparam == SIZE_RESTORED || wparam == SIZE_MAXIMIZED) {
        if (ISurface* s = GetSurface(); s && IsWindowShown(window_)) s->SetShown(1);
        // lparam packs the width low and the height high: 0x02580320 is 800 by 600.
        SetSize(PointX(lparam) & 0xFFFF, (lparam >> 16) & 0xFFFF);
      } else if (wparam == SIZE_MINIMIZED) {
        if (ISurface* s = GetSurface()) s->SetShown(0);
      }
      return 0;
    case WM_SETFOCUS:
      InvalidateSurface();
      return 0;
    case WM_KILLFOCUS:
      OnFocusLoss(true, true);
      return 0;
    case WM_ENABLE:
      if (!wparam) OnFocusLoss(false, false);
      InvalidateSurface();
      return 0;
    case WM_PAINT:
      InvalidateSurface();
      return 0;
    case WM_CLOSE:
      // OnClose can veto by answering 0; a shell without a BaseWnd asks nobody.
      if (!wnd_ || wnd_->OnClose(this)) DestroyWindowNow();
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_SETCURSOR: {
      CursorHandle c = hovered_ && hovered_->IsVisible() && hovered_->GetCursor() ? hovered_->GetCursor()
                                                                                   : defaultCursor_;
      SetCursor(c);
      return 0;
    }
    case WM_WINDOWPOSCHANGED:
      if (ISurface* s = GetSurface()) {
        if (wparam & SWP_SHOWWINDOW) s->SetShown(1);
        if (wparam & SWP_HIDEWINDOW) s->SetShown(0);
      }
      return 0;
    case WM_NCLBUTTONDOWN:
      SetLeftPressed(this, 1);
      CancelButton(rightPressed_, kButtonRight, false);
      CancelButton(middlePressed_, kButtonMiddle, false);
      MakeShellActive();
      if (wparam == static_cast<uintptr_t>(HTCAPTION)) BeginWindowDrag(window_);
      return 0;
    case WM_KEYDOWN: case WM_KEYUP: case WM_CHAR: case WM_SYSKEYDOWN: case WM_SYSKEYUP: case WM_SYSCHAR:
      OnKey(message, wparam, lparam);
      return 0;
    case WM_IME_STARTCOMPOSITION: case WM_IME_ENDCOMPOSITION: case WM_IME_COMPOSITION:
    case WM_IME_SETCONTEXT: case WM_IME_NOTIFY: case WM_IME_CONTROL: case WM_IME_COMPOSITIONFULL:
    case WM_IME_SELECT: case WM_IME_CHAR: case WM_IME_REQUEST: case WM_IME_KEYDOWN: case WM_IME_KEYUP:
      RouteImeMessage(message, wparam, lparam);
      return 0;
    case WM_PARENTNOTIFY: {
      uint32_t low = static_cast<uint32_t>(wparam & 0xFFFF);
      // A press inside a child window goes to that window, so this notice is what closes popup B
      // and makes the shell active.
      if (low == WM_LBUTTONDOWN || low == WM_RBUTTONDOWN || low == WM_MBUTTONDOWN) {
        ClosePopupB();
        MakeShellActive();
      }
      return 0;
    }
    default:
      // Relies on the mouse codes being consecutive, with the button messages between move and
      // wheel.
      if (message >= WM_MOUSEMOVE && message <= WM_MOUSEWHEEL) {
        OnMouse(message, wparam, lparam);
        return 0;
      }
      return 0;
  }
}

void GuiShell::InvalidateSurface() {
  if (ISurface* s = GetSurface()) s->InvalidateAll();
}

// Role slots.
GUI* GuiShell::GetRole(int32_t role) const {
  return role >= 0 && role < kShellRoleCount ? roles_[role] : nullptr;
}

GUI* GuiShell::SetRole(int32_t role, GUI* g) {
  switch (role) {
    case kRoleHook: return SetHook(g);
    case kRoleFocus: return SetFocusGui(g);
    case kRoleHoverWatcher: return SetHoverWatcher(g);
    case kRoleActive: return SetLastPressed(g);
    case kRoleModal: return SetModal(g);
    case kRolePopupA: return SetPopupA(g);
    case kRolePopupB: return SetPopupB(g);
    // An empty slot also answers null, so callers cannot tell an unknown role from a vacant one.
    default: return nullptr;
  }
}

GUI* GuiShell::SetPlainRole(int32_t role, GUI* g) {
  GUI* old = roles_[role];
  if (old == g) return old;
  // Stored before anyone is told, so a handler that reads the slot finds the new holder. The old
  // holder hears first.
  roles_[role] = g;
  if (old) old->OnStateChange(role, 0);
  if (g) g->OnStateChange(role, 1);
  return old;
}

GUI* GuiShell::SetFocusGui(GUI* g) {
  GUI* old = SetPlainRole(kRoleFocus, g);
  // Focus brings the active role along; clearing the focus hands that role to the shell.
  if (old != g) UpdateActive(g);
  return old;
}

GUI* GuiShell::SetLastPressed(GUI* g) {
  GUI* old = roles_[kRoleActive];
  // The active slot falls back to the shell, not to null: SetLastPressed(nullptr) with A active
  // stores the shell and tells A, but the shell gets no call.
  GUI* now = g ? g : this;
  if (old == now) return old;
  roles_[kRoleActive] = now;
  if (old) old->OnStateChange(kRoleActive, 0);
  if (g) g->OnStateChange(kRoleActive, 1);
  return old;
}

GUI* GuiShell::SetLayer(int32_t role, GUI* g) {
  GUI* old = roles_[role];
  if (old == g) return old;
  roles_[role] = g;
  if (old) {
    old->Show(0);
    old->OnStateChange(role, 0);
  }
  if (g) {
    g->Show(1);
    g->OnStateChange(role, 1);
  }
  // The new layer also becomes active; closing a layer with null gives the active role to the
  // shell.
  UpdateActive(g);
  return old;
}

void GuiShell::UpdateActive(GUI* g) {
  GUI* old = roles_[kRoleActive];
  GUI* now = g ? g : this;
  roles_[kRoleActive] = now;
  if (old == now) return;
  if (old) old->OnStateChange(kRoleActive, 0);
  if (g) g->OnStateChange(kRoleActive, 1);
}

void GuiShell::MakeShellActive() {
  GUI* old = roles_[kRoleActive];
  roles_[kRoleActive] = this;
  // The shell may already have been active, in which case nobody has lost the role and no call is
  // made.
  if (old && old != this) old->OnStateChange(kRoleActive, 0);
}
