#pragma once
// The top-level window object: the root GUI of a window's tree. It owns the
// platform window, its surface, its frame thread and its render lock, turns
// window messages into calls on the tree and keeps the window-wide state the
// tree's controls share (roles, hover, pressed buttons, drag, cursor, sound).
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <cstdint>
#include <map>

#include "engine/gui/GUI.h"
#include "platform/Threads.h"

class BaseWnd;

using WindowHandle = void*;

// The mouse message the shell is routing.
struct MouseMessage {
  uint32_t message = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  uint32_t time = 0;
  int32_t x = 0, y = 0;
};

// Creation record handed to BaseWnd::PreCreateWindow.
struct WindowCreateRecord {
  char title[256] = {};
  int32_t x = 0, y = 0;
  void* icon = nullptr;
  void* smallIcon = nullptr;
  CursorHandle cursor = nullptr;
};

// Frame timing source: the frame thread reads the time through it so tests
// can drive pacing with a clock of their own.
class FrameClock {
 public:
  virtual ~FrameClock() = default;
  virtual int64_t NowNanos() = 0;
  // Sleeps up to the given time; returns early when woken.
  virtual void SleepNanos(int64_t nanos) = 0;
};

class GuiShell : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr uint32_t kTickMessage = 1124;        // WM_USER + 100
  static constexpr uint32_t kStartTimerMessage = 1125;  // WM_USER + 101

  explicit GuiShell(BaseWnd* window);
  ~GuiShell() override;
  const RuntimeClass* GetRuntimeClass() const override;
  void OnSize(int32_t width, int32_t height) override;

  WindowHandle Create(const char* caption, int32_t width, int32_t height, uint32_t style, WindowHandle parent);
  intptr_t HandleMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);
  // The window procedure's extra steps around HandleMessage.
  intptr_t WindowProc(uint32_t message, uintptr_t wparam, intptr_t lparam);

  // Role setters: each answers the previous holder.
  GUI* SetHook(GUI* g) { return SetPlainRole(kRoleHook, g); }
  GUI* SetFocusGui(GUI* g);
  GUI* SetHoverWatcher(GUI* g) { return SetPlainRole(kRoleHoverWatcher, g); }
  GUI* SetLastPressed(GUI* g);
  GUI* SetModal(GUI* g) { return SetLayer(kRoleModal, g); }
  GUI* SetPopupA(GUI* g) { return SetLayer(kRolePopupA, g); }
  GUI* SetPopupB(GUI* g) { return SetLayer(kRolePopupB, g); }
  GUI* SetRole(int32_t role, GUI* g);
  GUI* GetRole(int32_t role) const;
  int SetSoundOn(int on);
  int IsSoundOff() const { return soundOff_; }
  int MoveWindow(int32_t x, int32_t y, int32_t width, int32_t height, int redraw, int client);

  // Input routing.
  GUI* SetHover(GUI* g);
  GUI* SetHitTarget(GUI* g);
  GUI* SetLeftPressed(GUI* g, int makeActive);
  GUI* SetRightPressed(GUI* g, int makeActive);
  GUI* SetMiddlePressed(GUI* g, int makeActive);
  void ForgetObject(GUI* g);
  void SetCursor(CursorHandle cursor);
  void UpdateMouseInside();
  void OnKey(uint32_t message, uintptr_t wparam, intptr_t lparam);
  void RouteImeMessage(uint32_t message, uintptr_t wparam, intptr_t lparam);

  // Frame cycle.
  int Start(uint32_t clearColour, uint32_t fps, uint32_t waitSleep, uint32_t checkSleep);
  int StartTimerThread();
  void Render();
  void RunFrame();
  // Replaces the clock of the frame thread (before Start); null = the real one.
  void SetFrameClock(FrameClock* clock) { clock_ = clock; }

  // Getters.
  WindowHandle GetWindow() const { return window_; }
  uint32_t GetSurfaceHandle() const { return surface_; }
  BaseWnd* GetWindowInterface() const { return wnd_; }
  GUI* GetHovered() const { return hovered_; }
  GUI* GetDragged() const { return dragged_; }
  GUI* GetLeftPressed() const { return leftPressed_; }
  GUI* GetRightPressed() const { return rightPressed_; }
  GUI* GetMiddlePressed() const { return middlePressed_; }
  GUI* GetHoverTarget() const { return hoverTarget_; }
  int IsStarted() const { return started_.load(); }
  int IsMouseOutside() const { return mouseState_ != 2; }
  int32_t GetMouseState() const { return mouseState_; }
  int32_t MouseX() const { return mouseX_; }
  int32_t MouseY() const { return mouseY_; }
  const MouseMessage& GetMouseMessage() const { return mouseMessage_; }
  CursorHandle GetCurrentCursor() const { return currentCursor_; }
  uint32_t GetFramesPerSecond() const { return fps_; }
  float GetElapsed() const { return elapsed_.load(); }

 private:
  friend class GUI;
  GUI* SetPlainRole(int32_t role, GUI* g);
  GUI* SetLayer(int32_t role, GUI* g);
  void UpdateActive(GUI* g);
  void MakeShellActive();
  void DropHoverTarget();
  void ClosePopupB();
  void CancelButton(GUI*& holder, int button, bool endDrag);
  void ReleaseButtons(bool left);
  void OnMouse(uint32_t message, uintptr_t wparam, intptr_t lparam);
  void RouteToLayers(uint32_t message);
  void OnFocusLoss(bool closeLayerB, bool resetActive);
  void OnClose();
  void InvalidateSurface();
  void FrameThreadBody();
  void WaitFrameSlice(int64_t nanos);
  void DestroyWindowNow();
  void StopFrames();

  BaseWnd* wnd_;
  WindowHandle window_ = nullptr;
  uint32_t surface_ = 0;
  int32_t mouseState_ = 0;
  GUI* roles_[kShellRoleCount] = {};
  GUI* hoverTarget_ = nullptr;
  GUI* hovered_ = nullptr;
  GUI* dragged_ = nullptr;
  GUI* leftPressed_ = nullptr;
  GUI* rightPressed_ = nullptr;
  GUI* middlePressed_ = nullptr;
  int32_t mouseX_ = 0, mouseY_ = 0;
  int32_t anchorX_ = 0, anchorY_ = 0;
  int soundOff_ = 0;
  MouseMessage mouseMessage_;
  bool hasMouseMessage_ = false;
  CursorHandle defaultCursor_ = nullptr;
  CursorHandle currentCursor_ = nullptr;

  // Frame settings, shared with the frame thread.
  uint32_t clearColour_ = 0;
  std::atomic<uint32_t> fps_{30};
  uint32_t waitSleep_ = 0;
  uint32_t checkSleep_ = 1;
  std::atomic<float> elapsed_{0.0f};
  std::atomic<bool> started_{false};
  platform::Thread frameThread_;
  bool threadCreated_ = false;
  platform::ManualResetEvent threadAlive_{true};
  platform::ManualResetEvent frameDone_{true};
  platform::RecursiveLock renderLock_;
  FrameClock* clock_ = nullptr;
  std::mutex wakeLock_;
  std::condition_variable wake_;
};

// Registry of live shell windows.
GuiShell* FindGuiShell(WindowHandle window);
void DestroyAllGuiShells();
// Whether the shell is a live, registered window object.
bool IsLiveShell(const GuiShell* shell);
// The process's main window (its final destruction ends the message loop).
WindowHandle GetMainWindow();
int SetMainWindow(WindowHandle window);
