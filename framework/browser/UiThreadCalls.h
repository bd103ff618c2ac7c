#pragma once
// Calls on a web view from a thread other than the one that created it: the
// call is handed to the view's thread, carried out there at its next frame
// (or its next wait for messages) and the caller waits for the answer. A view
// ends its calls when it is detached or destroyed: calls waiting then, and
// every later one, fail.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

// Shared between a view and the calls made on it.
class ViewLife {
 public:
  explicit ViewLife(std::thread::id owner) : owner_(owner) {}
  std::thread::id Owner() const { return owner_; }
  bool Open() const {
    std::lock_guard<std::mutex> guard(lock_);
    return open_;
  }
  // On the owner's thread: refuses every later call from other threads.
  void Close() {
    std::lock_guard<std::mutex> guard(lock_);
    open_ = false;
  }

 private:
  mutable std::mutex lock_;
  std::thread::id owner_;
  bool open_ = true;
};

namespace ui_thread_calls {

// How long a caller waits for the view's thread.
constexpr uint32_t kWaitMs = 10000;

// On the owner's thread: runs the call at once and answers true. Elsewhere:
// queues it for the owner's thread and waits; false when the view is closed,
// or closes before its turn, or the owner does not get to it in time (a call
// given up so is never carried out: its arguments are the caller's).
bool Run(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call);
// The same, waiting waitMs at most for the owner's thread to begin it.
bool Run(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call, uint32_t waitMs);

// The owner's thread carries out what is queued (the frame loop does this).
void Drain();

// Calls waiting for their owner's thread, of every view.
size_t Queued();

}  // namespace ui_thread_calls
