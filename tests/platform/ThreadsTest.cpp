/*
 * Exercises the event, the lock and the thread wrapper with real threads. Results come back
 * through captured locals that are read only after Join, so a plain variable is enough where a
 * single thread writes it.
 */
#include "platform/Threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

namespace {

TEST(ManualResetEvent, StaysSetForEveryWaiterUntilReset) {
  platform::ManualResetEvent event;
  EXPECT_FALSE(event.Wait(10));
  std::atomic<int> released{0};
  std::vector<std::unique_ptr<platform::Thread>> waiters;
  for (int i = 0; i < 4; ++i) {
    waiters.push_back(std::make_unique<platform::Thread>());
    ASSERT_TRUE(waiters.back()->Start([&] {
      if (event.Wait(5000)) ++released;
    }));
  }
  // Some waiters may not have reached Wait yet; the event stays set, so they get through as well.
  event.Set();
  for (auto& t : waiters) t->Join();
  EXPECT_EQ(released.load(), 4);
  EXPECT_TRUE(event.Wait(0));  // still set
  event.Reset();
  EXPECT_FALSE(event.IsSet());
  EXPECT_FALSE(event.Wait(5));
}

TEST(RecursiveLock, CanBeTakenAgainByItsOwnerAndExcludesOthers) {
  platform::RecursiveLock lock;
  lock.Lock();
  EXPECT_TRUE(lock.TryLock());
  bool otherGotIt = true;
  platform::Thread other;
  ASSERT_TRUE(other.Start([&] { otherGotIt = lock.TryLock(); }));
  other.Join();
  EXPECT_FALSE(otherGotIt);
  // One Unlock pairs with Lock, the other with the successful TryLock. With only one, the
  // ScopedLock below would block and Join would hang.
  lock.Unlock();
  lock.Unlock();
  ASSERT_TRUE(other.Start([&] {
    platform::ScopedLock held(lock);
    otherGotIt = true;
  }));
  other.Join();
  EXPECT_TRUE(otherGotIt);
}

TEST(Thread, RefusesASecondStartWhileRunningAndHasDistinctIds) {
  platform::ManualResetEvent go;
  platform::Thread thread;
  uint64_t id = 0;
  ASSERT_TRUE(thread.Start([&] {
    id = platform::CurrentThreadId();
    // Keeps the thread inside its function, so the second Start is sure to find it running.
    go.Wait();
  }));
  EXPECT_FALSE(thread.Start([] {}));
  go.Set();
  thread.Join();
  EXPECT_NE(id, platform::CurrentThreadId());
}

}  // namespace
