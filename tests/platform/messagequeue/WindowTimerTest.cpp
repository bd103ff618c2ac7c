// Window timers post WM_TIMER with their id to the process's queue; a
// stopped timer, and a window that left the queue, post no more.
#include <gtest/gtest.h>

#include "platform/MessageQueue.h"
#include "platform/Threads.h"
#include "platform/WindowMessages.h"
#include "platform/WindowTimer.h"

using namespace platform;

namespace {

struct Null : MessageHandler {
  intptr_t HandleMessage(const Message&) override { return 0; }
};

// Takes the window's timer messages that arrive within the time.
std::vector<uintptr_t> TimerIds(WindowHandle window, uint32_t ms) {
  std::vector<uintptr_t> ids;
  MessageQueue& queue = GetMessageQueue();
  for (uint32_t waited = 0; waited < ms; waited += 5) {
    Message m;
    while (queue.Peek(&m, window, true))
      if (m.message == WM_TIMER) ids.push_back(m.wparam);
    SleepMs(5);
  }
  return ids;
}

TEST(WindowTimer, PostsItsIdUntilStopped) {
  int anchor = 0;
  WindowHandle window = &anchor;
  Null handler;
  GetMessageQueue().RegisterWindow(window, &handler);
  EXPECT_FALSE(SetWindowTimer(nullptr, 1, 10));
  EXPECT_FALSE(SetWindowTimer(window, 1, 0));
  ASSERT_TRUE(SetWindowTimer(window, 400, 20));
  EXPECT_TRUE(IsWindowTimerRunning(window, 400));
  const std::vector<uintptr_t> ids = TimerIds(window, 150);
  EXPECT_GE(ids.size(), 3u);
  for (uintptr_t id : ids) EXPECT_EQ(400u, id);
  EXPECT_TRUE(KillWindowTimer(window, 400));
  EXPECT_FALSE(KillWindowTimer(window, 400));
  TimerIds(window, 30);  // one may have been on its way
  EXPECT_TRUE(TimerIds(window, 80).empty());
  // A window that leaves the queue loses its timers.
  SetWindowTimer(window, 100, 10);
  GetMessageQueue().UnregisterWindow(window);
  SleepMs(60);
  EXPECT_FALSE(IsWindowTimerRunning(window, 100));
}

}  // namespace
