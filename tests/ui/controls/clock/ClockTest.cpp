// uiClock: the image countdown's digits, warning look and sound, the end
// notification, the counts it ignores, and late frames.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiClock.h"

namespace {

// Drives a uiClock with frames of chosen lengths in milliseconds and reads back what a player
// would notice: the digit frames, the warning sounds and the end notification. SetUp puts a
// configured clock under the host's root, and each test then starts it and steps time by hand. The
// sounds and notes heard are running totals over a test, so the expected numbers add up from step
// to step.
class ClockTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    clock = MakeClock(kResClockBack);
    ASSERT_EQ(1, host.Root()->AddChild(clock, 40, 30));
  }
  // The caller owns the clock until an AddChild succeeds. Create is expected to succeed for a
  // missing background name too, because the refusal comes only with AddChild.
  static uiClock* MakeClock(const char* background) {
    auto* c = new uiClock;
    ClockStyle style;
    style.Res = background;
    style.ResNum = kResClockDigits;
    style.x = 12;
    style.y = 8;
    style.Effect = kSndClockWarn;
    style.Time = 5;
    c->SetConfig(style);
    EXPECT_EQ(1, c->Create("clock", 10, 10, nullptr, 0));
    return c;
  }
  // These are frame indices, not values: 0 to 9 are the ordinary digits and 10 to 19 the same
  // digits in the warning look, so {10, 15} reads as 05.
  std::vector<int32_t> Digits() const {
    return {clock->GetTensDigit()->GetCurrentFrameIndex(), clock->GetUnitsDigit()->GetCurrentFrameIndex()};
  }
  int Warnings() const {
    int n = 0;
    for (const std::string& e : host.PlayedEffects()) n += e == kSndClockWarn;
    return n;
  }
  uiClock* clock = nullptr;
};

TEST_F(ClockTest, PartsTakeTheBackgroundAndTheDigitPosition) {
  ASSERT_NE(nullptr, clock->GetBackground());
  // The size differs from the 10 x 10 given to Create, because the background sets it.
  EXPECT_EQ((GuiPoint{58, 40}), clock->GetSize());
  EXPECT_EQ((GuiPoint{12, 8}), clock->GetTensDigit()->GetPos());
  EXPECT_EQ((GuiPoint{12 + 16 + 1, 8}), clock->GetUnitsDigit()->GetPos());
  EXPECT_STREQ("时钟背景", clock->GetBackground()->GetCaption());
  EXPECT_FALSE(clock->GetTensDigit()->IsEnabled());
}

TEST_F(ClockTest, CountsDownWithWarningLookSoundAndEnd) {
  clock->Start(7, 12);
  EXPECT_TRUE(clock->IsVisible());
  EXPECT_EQ((std::vector<int32_t>{1, 2}), Digits());
  // One millisecond short of a second changes nothing; the first step of the table supplies the
  // missing one.
  host.RunFrame(999);
  EXPECT_EQ(12u, clock->GetRemaining());
  // Count after each second: digits, and warnings heard so far (Time 5:
  // the sound plays while the count is below 5).
  struct Expect {
    uint32_t count;
    std::vector<int32_t> digits;
    int warnings;
  };
  // The look changes at 5, one step before the first sound at 4. The sound also plays at 0, which
  // makes five in all: 4, 3, 2, 1 and 0.
  const Expect steps[] = {{11, {1, 1}, 0}, {10, {1, 0}, 0}, {9, {0, 9}, 0},   {8, {0, 8}, 0},
                          {7, {0, 7}, 0},  {6, {0, 6}, 0},  {5, {10, 15}, 0}, {4, {10, 14}, 1},
                          {3, {10, 13}, 2}, {2, {10, 12}, 3}, {1, {10, 11}, 4}, {0, {10, 10}, 5}};
  for (const Expect& e : steps) {
    SCOPED_TRACE(e.count);
    host.RunFrame(e.count == 11 ? 1 : 1000);
    EXPECT_EQ(e.count, clock->GetRemaining());
    EXPECT_EQ(e.digits, Digits());
    EXPECT_EQ(e.warnings, Warnings());
    EXPECT_EQ(e.count == 0 ? 1 : 0, CountNotes(kNotifyClockEnd));
  }
  // The note carries the id given to Start. The clock's own id is back at 0 by then, so a receiver
  // has to take it from wparam.
  EXPECT_EQ(7u, Notes(kNotifyClockEnd)[0].wparam);
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_TRUE(clock->IsVisible());
  EXPECT_EQ(0, clock->GetId());
  host.RunFrames(3, 1000);
  EXPECT_EQ(1, CountNotes(kNotifyClockEnd));
}

TEST_F(ClockTest, CountsOutsideOneToNinetyNineChangeNothing) {
  clock->Start(3, 12);
  for (uint32_t ignored : {0u, 100u}) {
    // An ignored Start leaves the running countdown whole: both the count 12 and the id 3 survive.
    clock->Start(4, ignored);
    EXPECT_EQ(12u, clock->GetRemaining());
    EXPECT_EQ(3, clock->GetId());
  }
  clock->Start(4, 99);
  EXPECT_EQ(99u, clock->GetRemaining());
  EXPECT_EQ((std::vector<int32_t>{9, 9}), Digits());
  // A start inside the warning range shows the warning frames at once, before any step.
  clock->Start(5, 1);
  EXPECT_EQ((std::vector<int32_t>{10, 11}), Digits());
}

TEST_F(ClockTest, LateFrameStepsOnce) {
  clock->Start(1, 30);
  // Three seconds in one frame take off only one count, 30 to 29. The surplus is dropped, and the
  // next second is measured from this frame, so 999 ms are too few and one more gives 28.
  host.RunFrame(3000);
  EXPECT_EQ(29u, clock->GetRemaining());
  host.RunFrame(999);
  EXPECT_EQ(29u, clock->GetRemaining());
  host.RunFrame(1);
  EXPECT_EQ(28u, clock->GetRemaining());
}

TEST_F(ClockTest, StopResetsAndHides) {
  clock->Start(1, 30);
  clock->Stop();
  EXPECT_FALSE(clock->IsVisible());
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_EQ(0u, clock->GetRemaining());
  // Both digits return to frame 0 of the ordinary look, not to the warning zero at frame 10.
  EXPECT_EQ((std::vector<int32_t>{0, 0}), Digits());
  host.RunFrames(2, 1000);
  EXPECT_EQ(0, CountNotes(kNotifyClockEnd));
}

TEST_F(ClockTest, MissingBackgroundRefusesTheAdding) {
  uiClock* broken = MakeClock("Framework.NoSuchBack");
  EXPECT_EQ(0, host.Root()->AddChild(broken, 0, 0));
  // The refused clock was never taken over by the root, so the test still has to delete it.
  delete broken;
}

}  // namespace
