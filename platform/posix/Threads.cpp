#include "platform/Threads.h"

// <chrono> itself cannot be compiled to GBK (it holds a "micro" sign);
// the durations come with <thread>.
#include <functional>
#include <system_error>

namespace platform {

void ManualResetEvent::Set() {
  {
    std::lock_guard<std::mutex> guard(mutex_);
    set_ = true;
  }
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard<std::mutex> guard(mutex_);
  set_ = false;
}

bool ManualResetEvent::IsSet() const {
  std::lock_guard<std::mutex> guard(mutex_);
  return set_;
}

bool ManualResetEvent::Wait(uint32_t timeoutMs) {
  std::unique_lock<std::mutex> guard(mutex_);
  if (timeoutMs == kWaitForever) {
    changed_.wait(guard, [this] { return set_; });
    return true;
  }
  return changed_.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return set_; });
}

Thread::~Thread() { Join(); }

bool Thread::Start(std::function<void()> body) {
  if (thread_.joinable() || !body) return false;
  try {
    thread_ = std::thread(std::move(body));
  } catch (const std::system_error&) {
    return false;
  }
  return true;
}

void Thread::Join() {
  if (!thread_.joinable()) return;
  // A thread cannot join itself; let it finish on its own instead.
  if (thread_.get_id() == std::this_thread::get_id()) {
    thread_.detach();
  } else {
    thread_.join();
  }
}

uint64_t CurrentThreadId() {
  return static_cast<uint64_t>(std::hash<std::thread::id>{}(std::this_thread::get_id()));
}

void SleepMs(uint32_t milliseconds) {
  if (milliseconds == 0) {
    std::this_thread::yield();
    return;
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

}  // namespace platform
