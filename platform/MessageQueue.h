#pragma once
// The UI thread's message queue: any thread posts, the UI thread peeks,
// takes and dispatches. Windows are plain keys here; whoever owns a window
// registers the handler that its dispatched messages go to.

#include <cstdint>
#include <deque>
#include <mutex>
#include <condition_variable>
#include <unordered_map>

namespace platform {

// Opaque window handle (the same alias as the present sink's); null means
// "no window" (a thread message) and, as a filter, "any window".
using WindowHandle = void*;

struct Message {
  WindowHandle window = nullptr;
  uint32_t message = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  uint32_t time = 0;  // tick count when posted
};

// Receives the messages dispatched to one window.
class MessageHandler {
 public:
  virtual ~MessageHandler() = default;
  virtual intptr_t HandleMessage(const Message& message) = 0;
};

// Lets a platform back end feed its own events into the queue and wake a
// waiting UI thread (the SDL back end pushes an event to wake SDL_WaitEvent).
class EventSource {
 public:
  virtual ~EventSource() = default;
  // Translates pending platform events into posted messages; never blocks.
  virtual void Pump() = 0;
  // Blocks until a platform event arrives, Wake is called or the time runs out.
  virtual void WaitForEvent(uint32_t timeoutMs) = 0;
  // Ends a WaitForEvent; callable from any thread.
  virtual void Wake() = 0;
};

class MessageQueue {
 public:
  // Appends a message; callable from any thread. Answers false when the
  // window is given but not registered (the message is dropped).
  bool Post(WindowHandle window, uint32_t message, uintptr_t wparam, intptr_t lparam);
  // Asks the loop to end: once the posted messages are taken, GetMessage
  // answers WM_QUIT with the code as wparam.
  void PostQuit(int exitCode);

  // Looks at the first message for the window (null = any), taking it out
  // when remove is set. Answers false when none is waiting. WM_QUIT is seen
  // only when nothing else is waiting and only for the "any" filter.
  bool Peek(Message* out, WindowHandle window, bool remove);
  // Takes the first message for the window that is not the given message
  // (a long task posting its own progress lets other messages through).
  bool TakeExcept(Message* out, WindowHandle window, uint32_t exceptMessage);
  // Waits for the next message: 1 for a message, 0 for WM_QUIT, -1 for a
  // null output.
  int GetMessage(Message* out);
  // Waits up to the given time for a message to arrive (without taking it).
  bool WaitMessage(uint32_t timeoutMs);

  // Hands the message to its window's handler; 0 when the window has none.
  intptr_t Dispatch(const Message& message);

  void RegisterWindow(WindowHandle window, MessageHandler* handler);
  // Forgets the window and drops every message still queued for it.
  void UnregisterWindow(WindowHandle window);
  bool IsWindowRegistered(WindowHandle window) const;

  void SetEventSource(EventSource* source);
  size_t PendingCount() const;
  // Drops every message, the quit request and the registrations.
  void Reset();

 private:
  bool TakeLocked(Message* out, WindowHandle window, bool remove, const uint32_t* exceptMessage = nullptr);
  void PumpSource();

  mutable std::mutex lock_;
  std::condition_variable arrived_;
  std::deque<Message> messages_;
  std::unordered_map<WindowHandle, MessageHandler*> handlers_;
  EventSource* source_ = nullptr;
  bool quitPosted_ = false;
  int quitCode_ = 0;
};

// The process's queue, pumped by the UI thread.
MessageQueue& GetMessageQueue();

// Shorthands on the process's queue, named as the engine's callers know them.
inline bool PostMessage(WindowHandle w, uint32_t m, uintptr_t wp, intptr_t lp) {
  return GetMessageQueue().Post(w, m, wp, lp);
}
inline void PostQuitMessage(int code) { GetMessageQueue().PostQuit(code); }
inline bool PeekMessage(Message* out, WindowHandle w, bool remove) {
  return GetMessageQueue().Peek(out, w, remove);
}
inline intptr_t DispatchMessage(const Message& m) { return GetMessageQueue().Dispatch(m); }

}  // namespace platform
