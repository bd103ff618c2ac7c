/*
 * Exercises a message queue that keeps posted messages per window and passes them to registered
 * handlers. Before each test the fixture registers two windows, each with a handler that records
 * what it gets; the tests then post, take messages out in different ways, and check what comes out
 * and what stays pending. The last two tests turn to waiting: posts made on other threads, and an
 * event source attached to the queue.
 */
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"

using namespace platform;

namespace {

struct Recorder : MessageHandler {
  std::vector<Message> seen;
  intptr_t HandleMessage(const Message& m) override {
    seen.push_back(m);
    // Returning the message id lets a test see that Dispatch hands back the handler's own result.
    return static_cast<intptr_t>(m.message);
  }
};

// The address of a local int serves as a handle: distinct for each live int, with no real window
// needed.
WindowHandle Window(int& anchor) { return reinterpret_cast<WindowHandle>(&anchor); }

class MessageQueueTest : public ::testing::Test {
 protected:
  MessageQueue queue;
  int anchorA = 0, anchorB = 0;
  WindowHandle a = Window(anchorA), b = Window(anchorB);
  Recorder handlerA, handlerB;
  void SetUp() override {
    queue.RegisterWindow(a, &handlerA);
    queue.RegisterWindow(b, &handlerB);
  }
};

TEST_F(MessageQueueTest, PeekFiltersByWindowAndKeepsOrder) {
  ASSERT_TRUE(queue.Post(a, WM_USER + 1, 1, 10));
  ASSERT_TRUE(queue.Post(b, WM_USER + 2, 2, 20));
  ASSERT_TRUE(queue.Post(a, WM_USER + 3, 3, 30));
  Message m;
  ASSERT_TRUE(queue.Peek(&m, b, false));
  EXPECT_EQ(m.message, WM_USER + 2);
  EXPECT_EQ(queue.PendingCount(), 3u);  // looked at, not taken
  ASSERT_TRUE(queue.Peek(&m, b, true));
  EXPECT_FALSE(queue.Peek(&m, b, true));
  ASSERT_TRUE(queue.Peek(&m, a, true));
  EXPECT_EQ(m.wparam, 1u);
  EXPECT_EQ(queue.Dispatch(m), static_cast<intptr_t>(WM_USER + 1));
  ASSERT_EQ(handlerA.seen.size(), 1u);
  EXPECT_EQ(handlerA.seen[0].lparam, 10);
  ASSERT_TRUE(queue.Peek(&m, nullptr, true));
  EXPECT_EQ(m.message, WM_USER + 3);
}

TEST_F(MessageQueueTest, TakeExceptSkipsOneMessageIdAndTheQuit) {
  queue.PostQuit(1);
  queue.Post(a, WM_USER + 100, 0, 0);
  queue.Post(b, WM_USER + 7, 0, 0);
  Message m;
  // Nothing qualifies yet: a has only the skipped id, the other message is b's, and the quit is
  // passed over.
  EXPECT_FALSE(queue.TakeExcept(&m, a, WM_USER + 100));
  queue.Post(a, WM_USER + 7, 0, 0);
  ASSERT_TRUE(queue.TakeExcept(&m, a, WM_USER + 100));
  EXPECT_EQ(m.window, a);
  EXPECT_EQ(m.message, WM_USER + 7);
  // The skipped message of a and the one for b remain; the quit is not in the count.
  EXPECT_EQ(queue.PendingCount(), 2u);
}

TEST_F(MessageQueueTest, QuitComesAfterPostedMessagesWithItsCode) {
  queue.PostQuit(7);
  queue.Post(a, WM_USER, 0, 0);
  Message m;
  EXPECT_EQ(queue.GetMessage(&m), 1);
  EXPECT_EQ(m.message, WM_USER);
  EXPECT_EQ(queue.GetMessage(&m), 0);
  EXPECT_EQ(m.message, WM_QUIT);
  EXPECT_EQ(m.wparam, 7u);
  EXPECT_EQ(queue.GetMessage(nullptr), -1);
}

TEST_F(MessageQueueTest, UnknownWindowsAreRefusedAndUnregisteringDropsTheirMessages) {
  int other = 0;
  EXPECT_FALSE(queue.Post(Window(other), WM_USER, 0, 0));
  queue.Post(a, WM_USER, 0, 0);
  queue.Post(b, WM_USER, 0, 0);
  queue.UnregisterWindow(a);
  EXPECT_EQ(queue.PendingCount(), 1u);
  EXPECT_EQ(queue.Dispatch(Message{a, WM_USER, 0, 0, 0}), 0);
  EXPECT_TRUE(handlerA.seen.empty());
}

TEST_F(MessageQueueTest, PostsFromOtherThreadsWakeAWaitingGetMessage) {
  constexpr int kThreads = 4, kEach = 250;
  std::vector<std::thread> posters;
  for (int t = 0; t < kThreads; ++t) {
    posters.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) queue.Post(a, WM_USER, static_cast<uintptr_t>(t), i);
    });
  }
  int got = 0;
  Message m;
  while (got < kThreads * kEach && queue.GetMessage(&m) == 1) ++got;
  for (auto& p : posters) p.join();
  EXPECT_EQ(got, kThreads * kEach);
}

// A back end's event source: posts wake it, peeks pump it, and a waiting
// GetMessage sleeps in it rather than on the queue's own condition.
TEST_F(MessageQueueTest, EventSourceIsPumpedAndWoken) {
  struct Source : EventSource {
    MessageQueue* queue = nullptr;
    WindowHandle window = nullptr;
    int pumps = 0, waits = 0, wakes = 0;
    void Pump() override {
      // The first three pumps yield nothing, so GetMessage has to keep pumping and waiting until
      // the fourth posts from inside the pump itself.
      if (++pumps == 4) queue->Post(window, WM_USER + 9, 0, 0);  // a translated platform event
    }
    void WaitForEvent(uint32_t) override { ++waits; }
    void Wake() override { ++wakes; }
  } source;
  source.queue = &queue;
  source.window = a;
  queue.SetEventSource(&source);
  Message m;
  EXPECT_FALSE(queue.Peek(&m, nullptr, true));
  ASSERT_EQ(queue.GetMessage(&m), 1);
  EXPECT_EQ(m.message, WM_USER + 9);
  EXPECT_GE(source.waits, 1);
  EXPECT_EQ(source.wakes, 1);
  // The source is a local and the queue a fixture member that outlives it, so it is detached
  // before it goes out of scope.
  queue.SetEventSource(nullptr);
}

}  // namespace
