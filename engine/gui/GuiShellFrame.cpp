// The frame cycle: GuiShell::Start, the frame-timer thread that paces a
// window, and the frame run on the UI thread for each tick.
#include <exception>

#include "engine/BaseWnd.h"
#include "engine/LogFile.h"
#include "engine/gui/FrameTimeLog.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "platform/Clock.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

using namespace platform;

int GuiShell::Start(uint32_t clearColour, uint32_t fps, uint32_t waitSleep, uint32_t checkSleep) {
  if (!window_ || !IsLiveWindow(window_) || started_.exchange(true)) return 0;
  if (wnd_ && !wnd_->OnLoadResources(this)) {
    WriteLog(0, "BaseWnd::Start() => Can't load framework resources.");
    return 0;
  }
  if (wnd_ && !wnd_->OnInitFrameworks(this)) {
    WriteLog(0, "BaseWnd::Start() => Can't initialize frameworks.");
    return 0;
  }
  WindowRect client;
  if (!GetClientRect(window_, &client)) client = {};
  SetSize(client.right - client.left, client.bottom - client.top);
  Render();
  if (!wnd_ || wnd_->OnShowWindow(this)) ShowNativeWindow(window_, kShowNormal);
  clearColour_ = clearColour;
  fps_ = fps == 0 ? 30 : fps > 100 ? 100 : fps;
  waitSleep_ = waitSleep;
  checkSleep_ = checkSleep;
  return PostMessage(window_, kStartTimerMessage, 0, 0) ? 1 : 0;
}

int GuiShell::StartTimerThread() {
  if (!threadCreated_) {
    threadAlive_.Reset();
    threadCreated_ = frameThread_.Start([this] { FrameThreadBody(); });
    if (!threadCreated_) threadAlive_.Set();
  }
  return threadCreated_ ? 1 : 0;
}

// Waits up to the given time, or until the window is destroyed. The real
// clock sleeps on a condition so the thread costs nothing while it waits.
void GuiShell::WaitFrameSlice(int64_t nanos) {
  if (nanos <= 0) return;
  if (clock_) {
    clock_->SleepNanos(nanos);
    return;
  }
  std::unique_lock<std::mutex> guard(wakeLock_);
  wake_.wait_for(guard, std::chrono::nanoseconds(nanos), [this] { return !started_.load(); });
}

void GuiShell::FrameThreadBody() {
  auto now = [this] { return clock_ ? clock_->NowNanos() : MonotonicNanos(); };
  const int64_t period = 1000000000LL / fps_.load();
  int64_t last = now();
  while (started_.load()) {
    const int64_t elapsed = now() - last;
    if (elapsed < period) {
      WaitFrameSlice(period - elapsed);
      continue;
    }
    last += elapsed;
    // Game time follows the clock up to 0.2 s per frame and slows down beyond.
    const double seconds = static_cast<double>(elapsed) * 1e-9;
    elapsed_ = seconds > 0.2 ? static_cast<float>(period) * 1e-9f : static_cast<float>(seconds);
    frameDone_.Reset();
    if (!PostMessage(window_, kTickMessage, 0, 0)) {
      WriteLog(1, "GuiShell => Can't send update timer message to main window.^o^");
      frameDone_.Set();
      // The window is gone or going: wait a period instead of spinning.
      WaitFrameSlice(period);
    }
    // One tick outstanding at most: wait until the UI thread has drawn it.
    while (started_.load() && !frameDone_.Wait(100)) {
    }
  }
  threadAlive_.Set();
}

void GuiShell::RunFrame() {
  FrameTimeLog& times = FrameTimeLog::Instance();
  const int64_t start = times.Enabled() ? MonotonicNanos() : 0;
  // Whatever happens while drawing, the frame thread must be released.
  try {
    // The web engine's events and the calls other threads left for the views.
    platform::RunFrameWork();
    UpdateMouseInside();
    TickTree(elapsed_.load());
    Render();
  } catch (const std::exception& e) {
    WriteLog(0, "GuiShell => Frame failed: %s", e.what());
  } catch (...) {
    WriteLog(0, "GuiShell => Frame failed.");
  }
  if (times.Enabled()) times.Record(start, MonotonicNanos());
  frameDone_.Set();
}

void GuiShell::Render() {
  ScopedLock guard(renderLock_);
  ISurface* surface = GetSurface();
  if (!surface || !surface->BeginScene(0)) return;
  try {
    if (clearColour_) surface->Clear(clearColour_);
    DrawTree();
  } catch (...) {
    surface->EndScene();
    throw;
  }
  surface->EndScene();
  surface->Present(window_, 0);
}
