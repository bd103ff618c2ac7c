// uiMessageBox: the buttons hide the box (re-centred when asked), and the
// auto-close countdown, also across the wrap of the tick count.
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "tests/support/ControlFixture.h"
#include "tools/ui_gallery/BasicControls.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiMessageBox.h"

namespace {

class MessageBoxTest : public testing_support::ControlFixture {
 protected:
  explicit MessageBoxTest(uint32_t startTick = 100000) : ControlFixture(320, 240, startTick) {}

  void SetUp() override {
    ControlFixture::SetUp();
    box = new uiMessageBox;
    ASSERT_EQ(1, box->Create("box", 300, 100, nullptr, 0));
    Add(box, 10, 70);
    ok = PlaceButton(box, "ok", 10, 60);
    cancel = PlaceButton(box, "cancel", 105, 60);
    other = PlaceButton(box, "other", 200, 60);
    ASSERT_TRUE(ok && cancel && other);
    box->SetOkButton(ok);
    box->SetCancelButton(cancel);
    text = new uiTextCtrl;
    ASSERT_EQ(1, text->Create("count", 100, 20, nullptr, 0));
    box->AddChild(text, 10, 10);
    box->SetCountdownText(text);
  }
  // The tick count set to t, then one frame that does not move it on.
  void FrameAt(uint32_t t) {
    host.SetTick(t);
    host.RunFrame(0);
  }
  static std::string Shown(int seconds) { return std::to_string(seconds) + "秒后关闭"; }

  uiMessageBox* box = nullptr;
  GUI* ok = nullptr;
  GUI* cancel = nullptr;
  GUI* other = nullptr;
  uiTextCtrl* text = nullptr;
};

struct Step {
  uint32_t offset;  // ms after the start
  int shown;        // seconds shown, -1 when the box has closed
};

// From the start on, the text runs 5 .. 0, a second each; the box closes in
// the second after the one that showed 0.
const Step kCountdown[] = {{0, 5}, {999, 5}, {1000, 4}, {4999, 1}, {5000, 0}, {5999, 0}, {6000, -1}};


TEST_F(MessageBoxTest, CountdownShowsEachSecondAndClosesAfterZero) {
  EXPECT_EQ(105u, box->StartAutoClose(5, 9));
  for (const Step& s : kCountdown) {
    SCOPED_TRACE(s.offset);
    FrameAt(100000 + s.offset);
    if (s.shown >= 0) {
      EXPECT_EQ(Shown(s.shown), text->GetText());
      EXPECT_TRUE(box->IsVisible());
      EXPECT_EQ(0, CountNotes(kNotifyAutoClose));
    }
  }
  EXPECT_FALSE(box->IsVisible());
  ASSERT_EQ(1, CountNotes(kNotifyAutoClose));
  EXPECT_EQ(9u, Notes(kNotifyAutoClose)[0].wparam);
  EXPECT_EQ(0, Notes(kNotifyAutoClose)[0].lparam);
  EXPECT_FALSE(box->IsCountingDown());
  FrameAt(120000);
  EXPECT_EQ(1, CountNotes(kNotifyAutoClose));
}

// The same run started two seconds before the tick count wraps.
class MessageBoxNearWrapTest : public MessageBoxTest {
 protected:
  static constexpr uint32_t kStart = 0xFFFFFFFFu - 1999u;
  MessageBoxNearWrapTest() : MessageBoxTest(kStart) {}
};

TEST_F(MessageBoxNearWrapTest, CountdownCrossesTheWrap) {
  EXPECT_NE(0u, box->StartAutoClose(5, 4));
  for (const Step& s : kCountdown) {
    SCOPED_TRACE(s.offset);
    FrameAt(kStart + s.offset);  // wraps past 0 from offset 2000 on
    if (s.shown >= 0) {
      EXPECT_EQ(Shown(s.shown), text->GetText());
    }
    EXPECT_EQ(s.shown < 0 ? 1 : 0, CountNotes(kNotifyAutoClose));
  }
  EXPECT_FALSE(box->IsVisible());
}

TEST_F(MessageBoxTest, ZeroSecondsCancelsARunningCountdown) {
  box->StartAutoClose(5, 9);
  FrameAt(101000);
  EXPECT_TRUE(text->IsVisible());
  EXPECT_EQ(0u, box->StartAutoClose(0, 9));
  EXPECT_FALSE(text->IsVisible());
  FrameAt(110000);
  EXPECT_EQ(0, CountNotes(kNotifyAutoClose));
  EXPECT_TRUE(box->IsVisible());
}

TEST_F(MessageBoxTest, HiddenBoxStillCountsDown) {
  box->Show(0);
  box->StartAutoClose(1, 3);
  FrameAt(102000);
  EXPECT_EQ(1, CountNotes(kNotifyAutoClose));
}

TEST_F(MessageBoxTest, ButtonsHideTheBoxAndReverseCenterReCentres) {
  host.RunFrame();
  box->SetPos(5, 5);  // dragged aside
  host.RunFrame();
  host.Click(5 + 240, 5 + 75);  // a button that is not one of the box's
  EXPECT_TRUE(box->IsVisible());
  host.Click(5 + 150, 5 + 75);  // cancel, without ReverseCenter
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ((GuiPoint{5, 5}), box->GetPos());

  box->Show(1);
  box->SetReverseCenter(1);
  host.RunFrame();
  host.Click(5 + 50, 5 + 75);  // OK
  EXPECT_FALSE(box->IsVisible());
  EXPECT_EQ((GuiPoint{(320 - 300) / 2, (240 - 100) / 2}), box->GetPos());
}

}  // namespace
