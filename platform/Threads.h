#pragma once
// Threads and their synchronisation: recursive locks (what the design calls
// critical sections), manual-reset events, threads and sleeping.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

namespace platform {

constexpr uint32_t kWaitForever = 0xFFFFFFFFu;

// A lock the owning thread may take again; every Lock needs its Unlock.
class RecursiveLock {
 public:
  void Lock() { mutex_.lock(); }
  bool TryLock() { return mutex_.try_lock(); }
  void Unlock() { mutex_.unlock(); }
  // Standard spellings, so std::lock_guard and std::unique_lock work too.
  void lock() { Lock(); }
  bool try_lock() { return TryLock(); }
  void unlock() { Unlock(); }

 private:
  std::recursive_mutex mutex_;
};

// Holds a RecursiveLock for its scope.
class ScopedLock {
 public:
  explicit ScopedLock(RecursiveLock& lock) : lock_(lock) { lock_.Lock(); }
  ~ScopedLock() { lock_.Unlock(); }
  ScopedLock(const ScopedLock&) = delete;
  ScopedLock& operator=(const ScopedLock&) = delete;

 private:
  RecursiveLock& lock_;
};

// An event that stays signalled once set, releasing every waiter, until it
// is reset.
class ManualResetEvent {
 public:
  explicit ManualResetEvent(bool initiallySet = false) : set_(initiallySet) {}
  void Set();
  void Reset();
  bool IsSet() const;
  // Waits until the event is set or the timeout (milliseconds, kWaitForever
  // for none) runs out; answers whether the event was set.
  bool Wait(uint32_t timeoutMs = kWaitForever);

 private:
  mutable std::mutex mutex_;
  std::condition_variable changed_;
  bool set_;
};

// One joinable thread running a function. Destroying a running thread joins
// it first.
class Thread {
 public:
  Thread() = default;
  ~Thread();
  Thread(const Thread&) = delete;
  Thread& operator=(const Thread&) = delete;

  // Starts the function on a new thread; false when a thread is already
  // running here or none can be made.
  bool Start(std::function<void()> body);
  void Join();
  bool IsRunning() const { return thread_.joinable(); }

 private:
  std::thread thread_;
};

// A number identifying the calling thread, stable for its life.
uint64_t CurrentThreadId();

// Sleeps the calling thread; 0 only yields.
void SleepMs(uint32_t milliseconds);

}  // namespace platform
