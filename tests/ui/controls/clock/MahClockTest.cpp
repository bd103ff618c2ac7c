// uiMahClock: warnings and the end, the pause, and a start at 0.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiMahClock.h"

namespace {

// Records what the bound subclass would draw.
class RecordingMahClock : public uiMahClock {
 public:
  void SetTurn(int32_t seat) override { seats.push_back(seat); }
  // Start reports its starting count as well, so a start at 3 leaves 3, 2, 1, 0 here.
  void ShowSeconds(uint32_t seconds) override { shown.push_back(seconds); }
  using uiMahClock::SetThreshold;
  using uiMahClock::SetWarningSound;
  std::vector<int32_t> seats;
  std::vector<uint32_t> shown;
};

// The clock is created at 40 x 40 and added to the host, so the host's frames drive it and its
// notifications land in the fixture's records.
class MahClockTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    clock = new RecordingMahClock;
    ASSERT_EQ(1, clock->Create("turn", 40, 40, nullptr, 0));
    Add(clock, 10, 10);
  }
  // Each pair is the id given to Start and the seconds left, in the order sent; {9, 2} means clock
  // 9 with two seconds to go.
  std::vector<std::pair<uintptr_t, intptr_t>> Warnings() const {
    std::vector<std::pair<uintptr_t, intptr_t>> out;
    for (const NotifyRecord& n : Notes(kNotifyClockWarning)) out.emplace_back(n.wparam, n.lparam);
    return out;
  }
  RecordingMahClock* clock = nullptr;
};

TEST_F(MahClockTest, WarnsAtAndBelowTheThresholdThenEnds) {
  clock->SetWarningSound(kSndClockWarn);
  // The start count 3 is already below the default threshold of 5, yet no warning is expected for
  // it: warnings come from steps, not from Start.
  clock->Start(3, 9);
  EXPECT_TRUE(clock->IsVisible());
  // Three steps reach 0; the two further seconds show that nothing is sent after the end.
  host.RunFrames(5, 1000);
  const std::vector<std::pair<uintptr_t, intptr_t>> expected = {{9, 2}, {9, 1}, {9, 0}};
  EXPECT_EQ(expected, Warnings());
  ASSERT_EQ(1, CountNotes(kNotifyClockEnd));
  EXPECT_EQ(9u, Notes(kNotifyClockEnd)[0].wparam);
  EXPECT_EQ(NotifyRecord({clock, kNotifyClockEnd, 9, 0}), Notes().back());  // after the last warning
  EXPECT_EQ((std::vector<uint32_t>{3, 2, 1, 0}), clock->shown);
  // The sound plays once for each warning, here at 2, 1 and 0.
  EXPECT_EQ(3u, host.PlayedEffects().size());
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_TRUE(clock->IsVisible());
}

TEST_F(MahClockTest, DefaultThresholdWarnsFromFive) {
  clock->Start(10, 2);
  // Ten steps take 10 down to 0, and the end comes in the same step that reaches 0. The threshold
  // itself counts, so 5 to 0 give six warnings.
  host.RunFrames(10, 1000);
  std::vector<intptr_t> counts;
  for (const auto& w : Warnings()) counts.push_back(w.second);
  EXPECT_EQ((std::vector<intptr_t>{5, 4, 3, 2, 1, 0}), counts);
  EXPECT_EQ(1, CountNotes(kNotifyClockEnd));
}

TEST_F(MahClockTest, PausedTimeIsNotMadeUp) {
  clock->Start(20, 1);
  clock->SetPaused(1);
  host.RunFrames(10, 1000);
  EXPECT_EQ(20u, clock->GetRemaining());
  clock->SetPaused(0);
  // Ten seconds passed during the pause, so a step is due at once, but only one is taken: 20
  // becomes 19. The next second then runs from this frame, and 18 comes after 999 + 1 ms.
  host.RunFrame(1);
  EXPECT_EQ(19u, clock->GetRemaining());
  host.RunFrame(999);
  EXPECT_EQ(19u, clock->GetRemaining());
  host.RunFrame(1);
  EXPECT_EQ(18u, clock->GetRemaining());
}

TEST_F(MahClockTest, StartAtZeroEndsAtTheFirstStep) {
  // Zero is a valid start here, unlike in uiClock. It still waits a full second, then ends without
  // a warning, and the unsigned count stays at 0 and does not wrap.
  clock->Start(0, 6);
  host.RunFrame(999);
  EXPECT_EQ(0, CountNotes(kNotifyClockEnd));
  host.RunFrame(1);
  ASSERT_EQ(1, CountNotes(kNotifyClockEnd));
  EXPECT_EQ(6u, Notes(kNotifyClockEnd)[0].wparam);
  EXPECT_EQ(0, CountNotes(kNotifyClockWarning));
  EXPECT_EQ(0u, clock->GetRemaining());
  host.RunFrames(5, 1000);
  EXPECT_EQ(1, CountNotes(kNotifyClockEnd));
  EXPECT_EQ(0u, clock->GetRemaining());
  // One zero comes from Start and one from the single step; the five later seconds add none.
  EXPECT_EQ((std::vector<uint32_t>{0, 0}), clock->shown);
}

TEST_F(MahClockTest, StopResetsEverythingAndHides) {
  clock->SetWarningSound(kSndClockWarn);
  clock->SetThreshold(9);
  clock->Start(8, 4);
  // Sound, threshold, count and pause all differ from their defaults before Stop, so each reset
  // can be seen. A caller that wants its own sound or threshold again must set it after a Stop.
  clock->SetPaused(1);
  clock->Stop();
  EXPECT_FALSE(clock->IsVisible());
  EXPECT_EQ(0u, clock->GetRemaining());
  EXPECT_EQ(0u, clock->GetStartSeconds());
  EXPECT_EQ(0, clock->IsPaused());
  EXPECT_EQ("", clock->GetWarningSound());
  EXPECT_EQ(uiMahClock::kDefaultThreshold, clock->GetThreshold());
  host.RunFrames(3, 1000);
  // Stop itself reports nothing either, so a stopped clock cannot be mistaken for one that ran
  // out.
  EXPECT_TRUE(Notes().empty());
}

}  // namespace
