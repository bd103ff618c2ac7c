/*
 * Gives windows periodic WM_TIMER messages from one background thread. The public functions turn
 * away a null window and pass the rest to a single TimerThread, whose map of timers is guarded by
 * one lock. Setting a timer stores its due time, starts the thread if needed and wakes it; the
 * thread then sleeps until the earliest due time, posts the message and schedules the next period.
 */
#include "platform/WindowTimer.h"

#include <condition_variable>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"

namespace platform {
namespace {

// The one timer thread: sleeps until the earliest due timer, posts its
// WM_TIMER and schedules the next period. It starts on first use and is
// detached; the process's exit ends it.
class TimerThread {
 public:
  static TimerThread& Get() {
    static TimerThread* instance = new TimerThread;  // never destroyed: the thread may still wait on it
    return *instance;
  }

  bool Set(WindowHandle window, uintptr_t id, uint32_t periodMs) {
    std::lock_guard<std::mutex> guard(lock_);
    const int64_t period = static_cast<int64_t>(periodMs) * 1000000;
    // Setting an existing window and id replaces the period and restarts the countdown.
    timers_[{window, id}] = Timer{period, MonotonicNanos() + period};
    StartLocked();
    changed_.notify_all();
    return true;
  }

  // No wake-up is needed: at worst the thread wakes at the old due time and looks at the map
  // again. A message already posted is not withdrawn.
  bool Kill(WindowHandle window, uintptr_t id) {
    std::lock_guard<std::mutex> guard(lock_);
    return timers_.erase({window, id}) != 0;
  }

  void KillAll(WindowHandle window) {
    std::lock_guard<std::mutex> guard(lock_);
    for (auto it = timers_.begin(); it != timers_.end();)
      it = it->first.first == window ? timers_.erase(it) : std::next(it);
  }

  bool IsRunning(WindowHandle window, uintptr_t id) {
    std::lock_guard<std::mutex> guard(lock_);
    return timers_.count({window, id}) != 0;
  }

 private:
  struct Timer {
    int64_t period;  // nanoseconds
    int64_t due;     // MonotonicNanos
  };
  using Key = std::pair<WindowHandle, uintptr_t>;

  void StartLocked() {
    if (started_) return;
    started_ = true;
    std::thread([this] { Body(); }).detach();
  }

  void Body() {
    std::unique_lock<std::mutex> guard(lock_);
    for (;;) {
      if (timers_.empty()) {
        changed_.wait(guard);
        continue;
      }
      auto next = timers_.begin();
      for (auto it = timers_.begin(); it != timers_.end(); ++it)
        if (it->second.due < next->second.due) next = it;
      const int64_t now = MonotonicNanos();
      if (now < next->second.due) {
        // A newly set timer may be due sooner, so every wake-up goes back to search for the
        // earliest one again.
        changed_.wait_for(guard, std::chrono::nanoseconds(next->second.due - now));
        continue;
      }
      // Copied because the entry may be erased by another thread while the lock is released below.
      const Key key = next->first;
      next->second.due += next->second.period;
      // A late thread does not post a burst: the next period starts now.
      if (next->second.due < now) next->second.due = now + next->second.period;
      // Posting happens without the lock, so other threads can set or kill timers meanwhile.
      guard.unlock();
      const bool posted = PostMessage(key.first, WM_TIMER, key.second, 0);
      guard.lock();
      // A refused post ends the timer.
      if (!posted) timers_.erase(key);
    }
  }

  std::mutex lock_;
  std::condition_variable changed_;
  std::map<Key, Timer> timers_;
  bool started_ = false;
};

}  // namespace

bool SetWindowTimer(WindowHandle window, uintptr_t id, uint32_t periodMs) {
  if (!window || periodMs == 0) return false;
  return TimerThread::Get().Set(window, id, periodMs);
}

bool KillWindowTimer(WindowHandle window, uintptr_t id) { return window && TimerThread::Get().Kill(window, id); }

void KillWindowTimers(WindowHandle window) {
  if (window) TimerThread::Get().KillAll(window);
}

bool IsWindowTimerRunning(WindowHandle window, uintptr_t id) {
  return window && TimerThread::Get().IsRunning(window, id);
}

}  // namespace platform
