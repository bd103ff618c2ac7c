// uiMovingText: message starts spaced by Freq, the glide and fade of a
// message, the distance rule for both DisTypes, the waiting message, and
// recycling on the end of the glide, and clicks passing through to what
// lies under the notices.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiTextCtrlEx.h"

namespace {

class MovingTextTest : public testing_support::ControlFixture {
 protected:
  MovingTextTest() : ControlFixture(480, 560) {}
  void SetUp() override {
    ControlFixture::SetUp();
    moving = new uiMovingText;
    ASSERT_EQ(1, moving->Create("moving", 400, 500, nullptr, 0));
    Add(moving, 40, 30);
  }
  uiMovingText* moving = nullptr;
};

TEST_F(MovingTextTest, FirstStartsAtOnceLaterOnesFreqApart) {
  moving->SetDisType(2);  // no distance rule
  moving->AddText("one");
  moving->AddText("two");
  host.RunFrame(1);
  uiTextCtrlEx* first = moving->GetLatest();
  ASSERT_NE(nullptr, first);
  EXPECT_STREQ("one", first->GetText());
  EXPECT_TRUE(first->IsVisible());
  EXPECT_EQ(1u, moving->GetQueueLength());
  host.RunFrame(499);
  EXPECT_EQ(first, moving->GetLatest());
  host.RunFrame(1);
  ASSERT_NE(first, moving->GetLatest());
  EXPECT_STREQ("two", moving->GetLatest()->GetText());
  EXPECT_EQ(2, moving->GetChildCount());
}

TEST_F(MovingTextTest, MessageGlidesFromTheMiddleFadesAndIsRecycled) {
  moving->SetTextColor(0xFF20C040);
  moving->AddText("hello");
  host.RunFrame();
  uiTextCtrlEx* text = moving->GetLatest();
  ASSERT_NE(nullptr, text);
  // Centred; the first step truncates to 0 (-0.95), and the first ramp value is 0.
  const GuiPoint start{(400 - text->GetWidth()) / 2, (500 - text->GetHeight()) / 2};
  EXPECT_EQ(start.x, text->GetX());
  EXPECT_EQ(start.y, text->GetY());
  EXPECT_EQ(0u, text->GetTextColor() >> 24);
  EXPECT_EQ(0x20C040u, text->GetTextColor() & 0xFFFFFF);
  host.RunFrames(399);
  EXPECT_EQ(start.y - 399, text->GetY());  // -400 ends one pixel short
  EXPECT_EQ(2u, text->GetTextColor() >> 24);
  EXPECT_EQ(moving, text->GetParent());
  host.RunFrame();  // the (0, 0) end step: recycled
  EXPECT_EQ(nullptr, text->GetParent());
  EXPECT_FALSE(text->IsVisible());
  EXPECT_EQ(nullptr, moving->GetLatest());
  EXPECT_EQ(1u, moving->GetPoolSize());
  // The pooled control carries the next message.
  moving->AddText("again");
  host.RunFrame();
  EXPECT_EQ(text, moving->GetLatest());
  EXPECT_STREQ("again", text->GetText());
  EXPECT_EQ(0u, moving->GetPoolSize());
}

TEST_F(MovingTextTest, ShortGlideIsRecycledBeforeItsRampEnds) {
  moving->SetMoveFrame(10);
  moving->AddText("short");
  host.RunFrame();
  uiTextCtrlEx* text = moving->GetLatest();
  ASSERT_NE(nullptr, text);
  host.RunFrames(10);
  EXPECT_EQ(1u, moving->GetPoolSize());
  EXPECT_EQ(200u - 11u, text->GetRampLeft());
}

TEST_F(MovingTextTest, DistanceRuleForBothTypes) {
  moving->AddText("latest");
  host.RunFrame();
  uiTextCtrlEx* latest = moving->GetLatest();
  ASSERT_NE(nullptr, latest);
  latest->StopMove();
  latest->SetPos(100, 200);
  const int32_t lw = latest->GetWidth(), lh = latest->GetHeight();
  auto* probe = new uiTextCtrlEx;
  ASSERT_EQ(1, probe->Create("probe", 30, 12, nullptr, 0));
  moving->AddChild(probe, 0, 0);
  probe->Show(0);
  struct Row {
    const char* name;
    uint8_t type;
    int32_t moveW, moveH, disX, disY;
    GuiPoint n;
    int answer;
  };
  const Row rows[] = {
      // Upwards: the new one's top at least DisY below the latest's bottom.
      {"up, touching", 1, 0, -400, 0, 0, {100, 200 + lh}, 1},
      {"up, overlapping", 1, 0, -400, 0, 0, {100, 200 + lh - 1}, 0},
      {"up, DisY 10 met", 1, 0, -400, 0, 10, {100, 200 + lh + 10}, 1},
      {"up, DisY 10 short", 1, 0, -400, 0, 10, {100, 200 + lh + 9}, 0},
      // Downwards: the new one's bottom above the latest's top.
      {"down, met", 1, 0, 400, 0, 0, {100, 200 - 12}, 1},
      {"down, short", 1, 0, 400, 0, 0, {100, 200 - 11}, 0},
      // Right and left along x.
      {"right, met", 1, 400, 0, 5, 0, {100 - 30 - 5, 200}, 1},
      {"right, short", 1, 400, 0, 5, 0, {100 - 30 - 4, 200}, 0},
      {"left, met", 1, -400, 0, 5, 0, {100 + lw + 5, 200}, 1},
      {"left, short", 1, -400, 0, 5, 0, {100 + lw + 4, 200}, 0},
      // Absolute distance between positions.
      {"absolute y met", 0, 0, -400, 0, 20, {100, 180}, 1},
      {"absolute y short", 0, 0, -400, 0, 20, {100, 181}, 0},
      {"absolute x met", 0, 50, 0, 20, 0, {120, 200}, 1},
      {"absolute x short", 0, 50, 0, 20, 0, {119, 200}, 0},
      {"absolute, no travel", 0, 0, 0, 20, 20, {100, 200}, 1},
      {"other types impose nothing", 7, 0, -400, 99, 99, {100, 200}, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    moving->SetDisType(r.type);
    moving->SetMoveSize(r.moveW, r.moveH);
    moving->SetDisX(r.disX);
    moving->SetDisY(r.disY);
    probe->SetPos(r.n.x, r.n.y);
    EXPECT_EQ(r.answer, moving->CanStart(probe));
  }
  EXPECT_EQ(0, moving->CanStart(nullptr));
}

TEST_F(MovingTextTest, ClicksPassThroughToTheControlUnderneath) {
  moving->SetDisType(2);
  moving->AddText("a notice over the table");
  host.RunFrame(1);
  GUI* text = moving->GetLatest();
  ASSERT_NE(nullptr, text);
  // A button right under the message, with the notices drawn above it.
  auto* button = new uiButton;
  ASSERT_EQ(1, button->Create("OK", kResButton, nullptr));
  Add(button, text->GetWindowX(), text->GetWindowY());
  moving->BringToFront();
  const int32_t x = text->GetWindowX() + 5, y = text->GetWindowY() + 5;
  host.Move(x, y);
  EXPECT_EQ(button, host.Root()->HitTest(x, y, 1));
  host.Click(x, y);
  EXPECT_EQ(1, CountNotes(kNotifyClick));
  // Over the bare notice area the hit falls to the scene root.
  host.Move(60, 40);
  EXPECT_EQ(host.Root(), host.Root()->HitTest(60, 40, 1));
}

TEST_F(MovingTextTest, NoLatestAlwaysAllows) { EXPECT_EQ(1, moving->CanStart(nullptr)); }

TEST_F(MovingTextTest, WaitingMessageStartsWithoutAnotherBeingQueued) {
  moving->SetDisY(40);
  moving->AddText("first");
  moving->AddText("second");
  host.RunFrame(1);
  uiTextCtrlEx* first = moving->GetLatest();
  host.RunFrame(500);  // Freq has passed, but the first has moved 2 pixels
  uiTextCtrlEx* second = moving->GetWaiting();
  ASSERT_NE(nullptr, second);
  EXPECT_FALSE(second->IsVisible());
  EXPECT_EQ(0u, moving->GetQueueLength());
  // It starts in the first frame whose check (made before the first one
  // moves on) finds the gap of 40 pixels.
  for (int frame = 0; frame < 200 && moving->GetWaiting(); ++frame) {
    const int32_t gap = second->GetY() - (first->GetY() + first->GetHeight());
    host.RunFrame();
    ASSERT_EQ(gap >= 40, moving->GetWaiting() == nullptr) << "gap " << gap;
  }
  EXPECT_EQ(nullptr, moving->GetWaiting());
  EXPECT_EQ(second, moving->GetLatest());
  EXPECT_TRUE(second->IsVisible());
}

// Every message goes at once, the one gliding, the one held back by the
// distance rule and the ones queued; the next message (a new tournament's
// first notice) starts afresh in the next frame, with no spacing left from
// the dropped ones, in the middle, from a recycled control.
TEST_F(MovingTextTest, RemoveAllDropsGlidingWaitingAndQueuedMessages) {
  moving->SetDisY(40);
  for (const char* text : {"first", "second", "third"}) moving->AddText(text);
  host.RunFrame(1);
  uiTextCtrlEx* first = moving->GetLatest();
  host.RunFrame(500);
  uiTextCtrlEx* second = moving->GetWaiting();
  ASSERT_NE(nullptr, first);
  ASSERT_NE(nullptr, second);
  ASSERT_EQ(1u, moving->GetQueueLength());

  EXPECT_EQ(1, moving->RemoveAll());
  EXPECT_EQ(nullptr, moving->GetLatest());
  EXPECT_EQ(nullptr, moving->GetWaiting());
  EXPECT_EQ(0u, moving->GetQueueLength());
  EXPECT_EQ(0, moving->GetChildCount());
  EXPECT_EQ(2u, moving->GetPoolSize());
  EXPECT_FALSE(first->IsVisible());

  moving->AddText("next");
  host.RunFrame();
  uiTextCtrlEx* next = moving->GetLatest();
  ASSERT_NE(nullptr, next) << "the first message after RemoveAll waits";
  EXPECT_STREQ("next", next->GetText());
  EXPECT_EQ((500 - next->GetHeight()) / 2, next->GetY());
  EXPECT_EQ(1u, moving->GetPoolSize());
  host.RunFrames(600);
  EXPECT_EQ(0, moving->GetChildCount()) << "a dropped message came back";
  EXPECT_EQ(2u, moving->GetPoolSize());
}

TEST_F(MovingTextTest, OnlyOwnTextControlsAreRecycled) {
  auto* plain = new GUI;
  ASSERT_EQ(1, plain->Create("plain", 10, 10, nullptr, 0));
  moving->AddChild(plain, 0, 0);
  plain->MoveTo(5, 0, 1, 0);
  host.RunFrames(3);
  EXPECT_EQ(moving, plain->GetParent());
  EXPECT_EQ(0u, moving->GetPoolSize());
}

}  // namespace
