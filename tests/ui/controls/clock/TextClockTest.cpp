// uiTextClock: counting up and down, the stop at 00:00:00, and a prefix too
// long for the format buffer.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/ControlFixture.h"
#include "ui/controls/FormatStatic.h"
#include "ui/controls/uiTextClock.h"

namespace {

// Checks the text that a uiTextClock builds from a prefix and a time as frames of known length
// pass. The clock counts up unless a test turns that off before Start, and its direction decides
// whether it carries or borrows between seconds, minutes and hours. Only the countdown test
// expects an end notification. SetUp gives every test the same short prefix, which the long prefix
// test replaces before it starts the clock.
class TextClockTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    clock = new uiTextClock;
    ASSERT_EQ(1, clock->Create("time", 100, 20, nullptr, 0));
    Add(clock, 10, 10);
    clock->SetPrefix("剩余");
  }
  std::string Text() const { return clock->GetText(); }
  uiTextClock* clock = nullptr;
};

TEST_F(TextClockTest, CountingUpCarriesIntoMinutesAndHours) {
  clock->Start(0, 59, 58);
  EXPECT_EQ("剩余00:59:58", Text());
  host.RunFrame(999);
  EXPECT_EQ("剩余00:59:58", Text());
  host.RunFrame(1);
  EXPECT_EQ("剩余00:59:59", Text());
  // One step carries twice: the seconds pass 59 into the minutes, and the minutes pass 59 into the
  // hours.
  host.RunFrame(1000);
  EXPECT_EQ("剩余01:00:00", Text());
}

TEST_F(TextClockTest, CountingDownStopsOneSecondAfterZero) {
  clock->SetCountUp(0);
  clock->Start(0, 0, 1);
  host.RunFrame(1000);
  EXPECT_EQ("剩余00:00:00", Text());
  EXPECT_EQ(0, CountNotes(kNotifyTextClockEnd));
  // Reaching 00:00:00 is not the end yet. A start at 1 shows zero after the first second and
  // reports after the second one, with the text unchanged.
  host.RunFrame(1000);
  EXPECT_EQ(1, CountNotes(kNotifyTextClockEnd));
  EXPECT_FALSE(clock->IsRunning());
  EXPECT_EQ("剩余00:00:00", Text());
  host.RunFrames(3, 1000);
  EXPECT_EQ(1, CountNotes(kNotifyTextClockEnd));
}

TEST_F(TextClockTest, CountingDownBorrowsOnlyBelowZero) {
  clock->SetCountUp(0);
  // Start does not turn 75 seconds into 1:15, and the first step simply gives 74. Only a step
  // below zero borrows, as in 02:00:00 to 01:59:59.
  clock->Start(0, 0, 75);
  host.RunFrame(1000);
  EXPECT_EQ("剩余00:00:74", Text());
  clock->Start(2, 0, 0);
  host.RunFrame(1000);
  EXPECT_EQ("剩余01:59:59", Text());
}

TEST_F(TextClockTest, LongPrefixIsCutWholeAndTheTimeStays) {
  std::string prefix;
  while (prefix.size() < 3000) prefix += "中";
  clock->SetPrefix(("x" + prefix).c_str());  // odd start: the cut must fall between characters
  clock->Start(0, 0, 5);
  const std::string text = Text();
  // The limit holds for the prefix and the time together, so the prefix gives way and the eight
  // bytes of time stay whole at the end.
  ASSERT_LE(text.size(), kFormatStaticLimit);
  EXPECT_EQ("00:00:05", text.substr(text.size() - 8));
  const size_t kept = text.size() - 8;
  EXPECT_LE(kept, uiTextClock::kPrefixLimit);
  EXPECT_EQ(0u, (kept - 1) % 2);  // "x", then whole two-byte characters
  EXPECT_EQ(("x" + prefix).substr(0, kept), text.substr(0, kept));
}

TEST_F(TextClockTest, KindTestsSeeAPlainGui) {
  // Although it shows text, the clock does not pass a kind test for uiTextCtrl, so code that picks
  // text controls by kind will not find it.
  EXPECT_EQ(0, clock->IsKindOf(&uiTextCtrl::kRuntimeClass));
  EXPECT_EQ(1, clock->IsKindOf(&GUI::kRuntimeClass));
  clock->Start(0, 0, 0);
  clock->Stop();
  EXPECT_FALSE(clock->IsVisible());
}

}  // namespace
