/*
 * Drives message boxes with no user present. Without an observer a box is logged to the debug sink
 * and answered with its default button; with one, the observer's return value is the answer. Sink,
 * observer and suppression outlive a single call, so each test puts back what it changed.
 */
#include "platform/MessageBox.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/DebugOutput.h"

namespace {

TEST(MessageBox, HeadlessLogsTheBoxAndAnswersTheDefaultButton) {
  std::string output;
  auto previous = platform::SetDebugOutputSink([&](std::string_view text) { output += text; });
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "text", "caption", platform::kMbOk), platform::kIdOk);
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "t", "c", platform::kMbYesNo), platform::kIdYes);
  // The flag moves the default to the second button: No here, Cancel for the OK/Cancel box below.
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "t", "c", platform::kMbYesNo | platform::kMbDefButton2),
            platform::kIdNo);
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "t", "c", platform::kMbOkCancel | platform::kMbDefButton2),
            platform::kIdCancel);
  // The sink holds a reference to the local string, so it must be swapped out before the test
  // returns.
  platform::SetDebugOutputSink(std::move(previous));
  EXPECT_NE(output.find("caption: text"), std::string::npos);
}

TEST(MessageBox, AnObserverSeesAndMayAnswerEveryBox) {
  platform::MessageBoxRequest seen;
  auto previous = platform::SetMessageBoxObserver([&](const platform::MessageBoxRequest& r) {
    seen = r;
    // No differs from the headless default of Yes, so this answer can only come from the observer.
    return platform::kIdNo;
  });
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "question", nullptr, platform::kMbYesNo), platform::kIdNo);
  platform::SetMessageBoxObserver(std::move(previous));
  EXPECT_EQ(seen.text, "question");
  EXPECT_EQ(seen.caption, "");
  EXPECT_EQ(seen.flags, platform::kMbYesNo);
}

TEST(MessageBox, CanBeSuppressed) {
  platform::SetMessageBoxesSuppressed(true);
  EXPECT_TRUE(platform::MessageBoxesSuppressed());
  auto previous = platform::SetDebugOutputSink([](std::string_view) {});
  EXPECT_EQ(platform::ShowMessageBox(nullptr, "t", "c", platform::kMbYesNo), platform::kIdYes);
  platform::SetDebugOutputSink(std::move(previous));
  platform::SetMessageBoxesSuppressed(false);
}

}  // namespace
