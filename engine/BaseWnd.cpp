/*
 * Holds a window handle and looks up the GuiShell behind it on every use, so no shell pointer is
 * kept here that could go stale. Create makes the shell and stores the handle it returns; Start
 * and Move work through GetShell and answer 0 once the window is gone. The destructor runs
 * Destroy, so the shell goes with this object.
 */
#include "engine/BaseWnd.h"

#include <new>

#include "engine/LogFile.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Window.h"

const RuntimeClass BaseWnd::kRuntimeClass = {"BaseWnd", 8, nullptr};

const RuntimeClass* BaseWnd::GetRuntimeClass() const { return &kRuntimeClass; }
BaseWnd::~BaseWnd() { Destroy(); }
const char* BaseWnd::GetWindowClassName() { return nullptr; }
void BaseWnd::PreCreateWindow(WindowCreateRecord*) {}
int BaseWnd::OnLoadResources(GuiShell*) { return 1; }
int BaseWnd::OnInitFrameworks(GuiShell*) { return 1; }
int BaseWnd::OnShowWindow(GuiShell*) { return 1; }
int BaseWnd::OnClose(GuiShell*) { return 1; }

GuiShell* BaseWnd::GetShell() const {
  return window_ && platform::IsLiveWindow(window_) ? FindGuiShell(window_) : nullptr;
}

void* BaseWnd::Create(const char* caption, int32_t width, int32_t height, uint32_t style, void* parent) {
  // While the window lives, a second call answers its handle and ignores the new arguments.
  if (GetShell()) return window_;
  GuiShell* shell = new (std::nothrow) GuiShell(this);
  if (!shell) {
    WriteLog(0, "BaseWnd::Create() => Can't new framework interfaces.");
    return nullptr;
  }
  window_ = shell->Create(caption, width, height, style, parent);
  if (!window_) {
    delete shell;
    WriteLog(0, "BaseWnd::Create() => Can't create framework interfaces.");
    return nullptr;
  }
  return window_;
}

int BaseWnd::Start(uint32_t clearColour, uint32_t fps, uint32_t waitSleep, uint32_t checkSleep) {
  GuiShell* shell = GetShell();
  if (!shell || shell->IsStarted()) return 0;
  if (!GetResourceManager().IsInitialised()) {
    WriteLog(0, "BaseWnd::Start() => Can't access resource manager.");
    return 0;
  }
  return shell->Start(clearColour, fps, waitSleep, checkSleep);
}

int BaseWnd::Move(int32_t x, int32_t y, int32_t width, int32_t height, int redraw, int client) {
  GuiShell* shell = GetShell();
  return shell ? shell->MoveWindow(x, y, width, height, redraw, client) : 0;
}

int BaseWnd::Destroy() {
  GuiShell* shell = GetShell();
  // Cleared before the delete, so a GetShell or Destroy call made while the shell is being
  // destroyed finds no window and cannot delete it twice.
  window_ = nullptr;
  if (!shell) return 0;
  delete shell;
  return 1;
}
