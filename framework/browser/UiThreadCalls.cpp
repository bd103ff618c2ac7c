/*
 * Runs a call on the thread that owns a view and makes the calling thread wait for the outcome.
 * Run calls directly when it is already on that thread; otherwise it queues a Pending, wakes the
 * main context and waits until Drain, on the owner's thread, has dealt with it. queueLock guards
 * the queue, and each Pending's own lock guards its state.
 */
#include "framework/browser/UiThreadCalls.h"

#include <condition_variable>
#include <deque>

#include "framework/browser/FrameTasks.h"
#include "platform/MainContextPump.h"

namespace ui_thread_calls {
namespace {

struct Pending {
  std::shared_ptr<ViewLife> life;
  std::function<void()> call;
  std::mutex lock;
  std::condition_variable done;
  enum State { kQueued, kRunning, kFinished, kAbandoned } state = kQueued;
  bool ran = false;
};

std::mutex queueLock;
std::deque<std::shared_ptr<Pending>> queue;

void Finish(Pending& p, bool ran) {
  std::lock_guard<std::mutex> guard(p.lock);
  p.state = Pending::kFinished;
  p.ran = ran;
  p.done.notify_all();
}

}  // namespace

bool Run(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call) {
  return Run(life, call, kWaitMs);
}

bool Run(const std::shared_ptr<ViewLife>& life, const std::function<void()>& call, uint32_t waitMs) {
  if (!life) return false;
  if (std::this_thread::get_id() == life->Owner()) {
    call();
    return true;
  }
  if (!life->Open()) return false;
  auto pending = std::make_shared<Pending>();
  pending->life = life;
  pending->call = call;
  frame_tasks::Install();  // the frame loop drains the queue from here on
  {
    std::lock_guard<std::mutex> guard(queueLock);
    queue.push_back(pending);
  }
  platform::WakeMainContext();
  std::unique_lock<std::mutex> guard(pending->lock);
  auto finished = [&] { return pending->state == Pending::kFinished; };
  if (!pending->done.wait_for(guard, std::chrono::milliseconds(waitMs), finished)) {
    // The state changes under the entry's lock, so either the caller abandons it or Drain starts
    // it, not both.
    if (pending->state == Pending::kQueued) {
      pending->state = Pending::kAbandoned;  // the owner skips it
      return false;
    }
    // Begun: the call uses the caller's arguments, so it is waited for.
    pending->done.wait(guard, finished);
  }
  return pending->ran;
}

void Drain() {
  for (;;) {
    std::shared_ptr<Pending> next;
    {
      std::lock_guard<std::mutex> guard(queueLock);
      // Entries of other owners stay queued for a Drain on their thread.
      for (auto it = queue.begin(); it != queue.end(); ++it)
        if ((*it)->life->Owner() == std::this_thread::get_id()) {
          next = *it;
          queue.erase(it);
          break;
        }
    }
    if (!next) return;
    {
      std::lock_guard<std::mutex> guard(next->lock);
      if (next->state == Pending::kAbandoned) continue;  // its caller gave up
      next->state = Pending::kRunning;
    }
    // The view may have closed while the call was queued; then it is skipped and Run returns
    // false. Neither lock is held during the call, so it may use Run itself.
    const bool open = next->life->Open();
    if (open) next->call();
    Finish(*next, open);
  }
}

size_t Queued() {
  std::lock_guard<std::mutex> guard(queueLock);
  return queue.size();
}

}  // namespace ui_thread_calls
