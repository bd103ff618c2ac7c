/*
 * Holds messages posted from any thread until the UI thread takes them, oldest first, and hands
 * them to the handler registered for their window. One mutex guards the messages, handlers, event
 * source and quit state, and it is released before calling into a source or handler, since those
 * call back into the queue. A wait can block in the main context, in the event source or on the
 * condition variable, so a post signals all three. Quit is a flag rather than a queued entry,
 * which is why it comes out after the messages. Handlers and the source are raw pointers that the
 * queue does not own.
 */
#include "platform/MessageQueue.h"


#include "platform/MainContextPump.h"
#include "platform/WindowMessages.h"

namespace platform {
namespace {

// While waiting in the engine's context, how often platform events are read.
constexpr long kSourcePollMs = 8;

uint32_t NowTicks() {
  using namespace std::chrono;
  // The steady clock ignores changes to the wall clock. The 32-bit count wraps after about 49.7
  // days, so compare times by unsigned subtraction.
  return static_cast<uint32_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

bool MessageQueue::Post(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam) {
  EventSource* source;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // Checked under the same lock as the append, so UnregisterWindow cannot run in between and
    // leave a message queued for a forgotten window. A null window skips the check.
    if (window && !handlers_.count(window)) return false;
    messages_.push_back(Message{window, message, wparam, lparam, NowTicks()});
    source = source_;
  }
  arrived_.notify_one();
  if (source) source->Wake();
  WakeMainContext();
  return true;
}

void MessageQueue::PostQuit(int exitCode) {
  EventSource* source;
  {
    std::lock_guard<std::mutex> guard(lock_);
    quitPosted_ = true;
    quitCode_ = exitCode;
    source = source_;
  }
  arrived_.notify_one();
  if (source) source->Wake();
  WakeMainContext();
}

// The caller holds lock_. Messages passed over by a filter keep their place and order.
bool MessageQueue::TakeLocked(Message* out, WindowHandle window, bool remove, const uint32_t* exceptMessage) {
  for (auto it = messages_.begin(); it != messages_.end(); ++it) {
    if (window && it->window != window) continue;
    if (exceptMessage && it->message == *exceptMessage) continue;
    *out = *it;
    if (remove) messages_.erase(it);
    return true;
  }
  // Reached only when the scan found nothing. A filtered call never sees the quit, and a look
  // without remove leaves it set for the next call.
  if (!window && !exceptMessage && quitPosted_) {
    *out = Message{nullptr, WM_QUIT, static_cast<uintptr_t>(quitCode_), 0, NowTicks()};
    if (remove) quitPosted_ = false;
    return true;
  }
  return false;
}

void MessageQueue::PumpSource() {
  EventSource* source;
  {
    std::lock_guard<std::mutex> guard(lock_);
    source = source_;
  }
  // Pump posts into this queue and Post takes lock_, so calling it with the lock held would
  // deadlock.
  if (source) source->Pump();
}

bool MessageQueue::Peek(Message* out, WindowHandle window, bool remove) {
  if (!out) return false;
  PumpSource();
  std::lock_guard<std::mutex> guard(lock_);
  return TakeLocked(out, window, remove);
}

bool MessageQueue::TakeExcept(Message* out, WindowHandle window, uint32_t exceptMessage) {
  if (!out || !window) return false;
  PumpSource();
  std::lock_guard<std::mutex> guard(lock_);
  return TakeLocked(out, window, true, &exceptMessage);
}

bool MessageQueue::WaitMessage(uint32_t timeoutMs) {
  PumpSource();
  std::unique_lock<std::mutex> guard(lock_);
  // Reads guarded state, so each call to it needs lock_ held.
  auto ready = [this] { return !messages_.empty() || quitPosted_; };
  if (ready()) return true;
  if (MainContextEnabled()) {
    // The wait serves the engine's main context; a post wakes it. Platform
    // events (the SDL source) cannot wake it, so they are looked at often.
    EventSource* source = source_;
    guard.unlock();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
      if (left <= 0) break;
      // With a source the wait is cut into slices: 20 ms becomes at most 8, 8 and 4, with a pump
      // after each. Without one it may last the whole time left. An engine event that posts no
      // message just leads to another round.
      WaitMainContext(static_cast<uint32_t>(source && left > kSourcePollMs ? kSourcePollMs : left));
      if (source) source->Pump();
      std::lock_guard<std::mutex> check(lock_);
      if (ready()) return true;
    }
    guard.lock();
    // One last look, for a message posted just as the deadline passed; a timeout of 0 comes
    // straight here.
    return ready();
  }
  if (source_) {
    EventSource* source = source_;
    guard.unlock();
    // Waits only once, so a platform event that yields no message ends the wait early with false.
    // Callers that need a message must loop, as GetMessage does.
    source->WaitForEvent(timeoutMs);
    source->Pump();
    guard.lock();
    return ready();
  }
  return arrived_.wait_for(guard, std::chrono::milliseconds(timeoutMs), ready);
}

int MessageQueue::GetMessage(Message* out) {
  if (!out) return -1;
  for (;;) {
    if (Peek(out, nullptr, true)) return out->message == WM_QUIT ? 0 : 1;
    // The second only limits one wait; the loop runs on until a message or the quit is taken.
    WaitMessage(1000);
  }
}

intptr_t MessageQueue::Dispatch(const Message& message) {
  MessageHandler* handler;
  {
    std::lock_guard<std::mutex> guard(lock_);
    auto it = handlers_.find(message.window);
    if (!message.window || it == handlers_.end()) return 0;
    handler = it->second;
  }
  // Called without the lock: handlers post and peek themselves.
  return handler->HandleMessage(message);
}

void MessageQueue::RegisterWindow(WindowHandle window, MessageHandler* handler) {
  if (!window || !handler) return;
  std::lock_guard<std::mutex> guard(lock_);
  handlers_[window] = handler;
}

void MessageQueue::UnregisterWindow(WindowHandle window) {
  std::lock_guard<std::mutex> guard(lock_);
  handlers_.erase(window);
  // Without this, a later window registered under the same handle would receive the old one's
  // messages.
  std::erase_if(messages_, [window](const Message& m) { return m.window == window; });
}

bool MessageQueue::IsWindowRegistered(WindowHandle window) const {
  std::lock_guard<std::mutex> guard(lock_);
  return window && handlers_.count(window) != 0;
}

void MessageQueue::SetEventSource(EventSource* source) {
  std::lock_guard<std::mutex> guard(lock_);
  source_ = source;
}

size_t MessageQueue::PendingCount() const {
  std::lock_guard<std::mutex> guard(lock_);
  return messages_.size();
}

void MessageQueue::Reset() {
  std::lock_guard<std::mutex> guard(lock_);
  // The event source stays set; only messages, handlers and the quit state go.
  messages_.clear();
  handlers_.clear();
  quitPosted_ = false;
  quitCode_ = 0;
}

MessageQueue& GetMessageQueue() {
  static MessageQueue queue;
  return queue;
}

}  // namespace platform
