// Frame pacing with a clock of the test's own: the elapsed time handed to
// each frame, one tick outstanding at most, start-up values, and stopping.
#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>

#include "engine/gui/FrameTimeLog.h"
#include "tests/engine/gui/GuiTestSupport.h"
#include "tests/support/TempDir.h"

using namespace gui_test;
using namespace platform;

namespace {

// Time moves only when the frame thread sleeps or the test says so.
class FakeClock : public FrameClock {
 public:
  int64_t NowNanos() override { return now_.load(); }
  void SleepNanos(int64_t nanos) override { now_ += nanos; }
  void Advance(int64_t nanos) { now_ += nanos; }

 private:
  std::atomic<int64_t> now_{1000000000};
};

constexpr int64_t kMs = 1000000;

class Thrower : public GUI {
 public:
  int OnDraw(int32_t, int32_t, int32_t, int32_t) override {
    if (armed) {
      armed = false;
      throw std::runtime_error("broken control");
    }
    return 1;
  }
  bool armed = false;
};

class FrameCycle : public WindowFixture {
 protected:
  // Dispatches everything but ticks; answers when a tick arrives (not taken
  // further), false after about two seconds without one.
  bool NextTick(Message* tick) {
    MessageQueue& queue = GetMessageQueue();
    for (int i = 0; i < 200; ++i) {
      Message m;
      while (queue.Peek(&m, nullptr, true)) {
        if (m.message == GuiShell::kTickMessage) {
          *tick = m;
          return true;
        }
        queue.Dispatch(m);
      }
      queue.WaitMessage(10);
    }
    return false;
  }
  size_t TicksWaiting() {
    size_t n = 0;
    Message m;
    MessageQueue& queue = GetMessageQueue();
    while (queue.Peek(&m, nullptr, true)) n += m.message == GuiShell::kTickMessage;
    return n;
  }
  FakeClock clock_;
};

}  // namespace

TEST_F(FrameCycle, SlowFramesGiveRealTimeUpToTheLimit) {
  shell_->SetFrameClock(&clock_);
  ASSERT_EQ(1, wnd_.Start(0, 30, 0, 1));
  EXPECT_EQ(0, wnd_.Start(0, 30, 0, 1));  // a second start changes nothing
  Message tick;
  ASSERT_TRUE(NextTick(&tick));
  EXPECT_NEAR(1.0 / 30, shell_->GetElapsed(), 1e-4);
  // While the frame is not done no further tick is posted.
  SleepMs(30);
  EXPECT_EQ(0u, TicksWaiting());

  clock_.Advance(120 * kMs);  // a slow frame
  GetMessageQueue().Dispatch(tick);
  ASSERT_TRUE(NextTick(&tick));
  EXPECT_NEAR(0.12, shell_->GetElapsed(), 1e-4);

  clock_.Advance(500 * kMs);  // beyond 0.2 s: one period
  GetMessageQueue().Dispatch(tick);
  ASSERT_TRUE(NextTick(&tick));
  EXPECT_NEAR(1.0 / 30, shell_->GetElapsed(), 1e-4);
  GetMessageQueue().Dispatch(tick);
}

TEST_F(FrameCycle, FrameRateIsClamped) {
  struct Case {
    uint32_t asked, got;
  };
  for (Case c : {Case{0, 30}, Case{250, 100}, Case{60, 60}}) {
    BaseWnd other;
    ASSERT_NE(nullptr, other.Create("other", 20, 20, 0, nullptr));
    other.GetShell()->SetFrameClock(&clock_);
    ASSERT_EQ(1, other.Start(0, c.asked, 0, 1));
    EXPECT_EQ(c.got, other.GetShell()->GetFramesPerSecond());
    other.Destroy();
  }
}

TEST_F(FrameCycle, DestroyingWithATickPendingEndsTheThread) {
  shell_->SetFrameClock(&clock_);
  ASSERT_EQ(1, wnd_.Start(0, 100, 0, 1));
  Message tick;
  ASSERT_TRUE(NextTick(&tick));
  EXPECT_EQ(1, wnd_.Destroy());  // returns only once the thread has ended
  EXPECT_EQ(0u, TicksWaiting());
}

TEST_F(FrameCycle, AThrowingDrawStillFinishesTheFrame) {
  auto* bad = new Thrower;
  bad->Create("bad", 10, 10, nullptr, 0);
  shell_->AddChild(bad, 0, 0);
  shell_->SetFrameClock(&clock_);
  ASSERT_EQ(1, wnd_.Start(0, 30, 0, 1));
  Message tick;
  ASSERT_TRUE(NextTick(&tick));
  bad->armed = true;
  GetMessageQueue().Dispatch(tick);
  EXPECT_TRUE(NextTick(&tick));  // the thread was released
  GetMessageQueue().Dispatch(tick);
}

TEST_F(FrameCycle, RealClockPacesTicks) {
  ASSERT_EQ(1, wnd_.Start(0, 100, 0, 1));
  Message tick;
  const int64_t start = MonotonicNanos();
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(NextTick(&tick));
    GetMessageQueue().Dispatch(tick);
  }
  // Five periods of 10 ms at least; never faster than the rate.
  EXPECT_GE(MonotonicNanos() - start, 40 * kMs);
}

TEST(FrameStart, AFailedStepLeavesTheWindowStarted) {
  SelectBackend("headless");
  StartGraphics();
  GetResourceManager().Init();
  struct Refusing : BaseWnd {
    int OnInitFrameworks(GuiShell*) override { return 0; }
    int OnShowWindow(GuiShell*) override {
      ++shown;
      return 1;
    }
    int shown = 0;
  } wnd;
  ASSERT_NE(nullptr, wnd.Create("refusing", 20, 20, 0, nullptr));
  EXPECT_EQ(0, wnd.Start(0, 30, 0, 1));
  EXPECT_EQ(1, wnd.GetShell()->IsStarted());
  EXPECT_EQ(0, wnd.Start(0, 30, 0, 1));
  EXPECT_EQ(0, wnd.shown);
  EXPECT_EQ(1, wnd.Destroy());
  GetMessageQueue().Reset();
}

namespace {

// The benchmarks' frame record: one "start duration" line per frame in
// microseconds; a path that cannot be written leaves it off.
TEST(FrameTimeLogTest, RecordsOneLinePerFrameOrNothing) {
  testing_support::TempDir dir;
  {
    FrameTimeLog log((dir / "frames.txt").c_str());
    ASSERT_TRUE(log.Enabled());
    log.Record(2000000, 5500000);
    log.Record(40000999, 40000999);
  }
  EXPECT_EQ("2000 3500\n40000 0\n", testing_support::TempDir::Read(dir / "frames.txt"));
  EXPECT_FALSE(FrameTimeLog("").Enabled());
  EXPECT_FALSE(FrameTimeLog(nullptr).Enabled());
  FrameTimeLog missing((dir / "no/such/folder/frames.txt").c_str());
  EXPECT_FALSE(missing.Enabled());
  missing.Record(1, 2);
}

}  // namespace
