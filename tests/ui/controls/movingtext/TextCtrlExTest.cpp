// uiTextCtrlEx: the alpha ramp as the ticks apply it, and the three glides.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/SteppedMove.h"
#include "ui/controls/uiTextCtrlEx.h"

namespace {

class TextCtrlExTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    text = new uiTextCtrlEx;
    ASSERT_EQ(1, text->Create("t", 40, 16, nullptr, 0));
    Add(text, 100, 100);
    text->SetTextColor(0xFF123456);
  }
  // The alpha of each of n frames.
  std::vector<int> Alphas(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      host.RunFrame();
      out.push_back(static_cast<int>(text->GetTextColor() >> 24));
      EXPECT_EQ(0x123456u, text->GetTextColor() & 0xFFFFFF);
    }
    return out;
  }
  // The offsets from the start after each of n frames, along x.
  std::vector<int32_t> Path(int n) {
    const int32_t start = text->GetX();
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) {
      host.RunFrame();
      out.push_back(text->GetX() - start);
    }
    return out;
  }
  uiTextCtrlEx* text = nullptr;
};

TEST_F(TextCtrlExTest, RampRisesHoldsAndFalls) {
  text->SetAlphaRamp(4, 4, 4);  // shorter than its fades: 8 values
  EXPECT_EQ((std::vector<int>{0, 63, 127, 191, 255, 191, 127, 63, 63}), Alphas(9));
  text->SetAlphaRamp(6, 2, 1);
  EXPECT_EQ((std::vector<int>{0, 127, 255, 255, 255, 255, 255}), Alphas(7));
}

TEST_F(TextCtrlExTest, DefaultRampOfFourHundredValues) {
  text->SetAlphaRamp(400, 100, 100);
  EXPECT_EQ(400u, text->GetRampLeft());
  const std::vector<int> a = Alphas(400);
  EXPECT_EQ(0, a[0]);
  EXPECT_EQ(2, a[1]);
  EXPECT_EQ(252, a[99]);
  EXPECT_EQ(255, a[100]);
  EXPECT_EQ(255, a[300]);
  EXPECT_EQ(252, a[301]);
  EXPECT_EQ(2, a[399]);
  // A new ramp throws away what is left of the old one.
  text->SetAlphaRamp(400, 100, 100);
  Alphas(10);
  text->SetAlphaRamp(3, 0, 0);
  EXPECT_EQ(3u, text->GetRampLeft());
  // Counts from a layout are cut to the longest glide, not queued without bound.
  text->SetAlphaRamp(INT32_MAX, 0, 0);
  EXPECT_EQ(static_cast<size_t>(kMaxGlideSteps), text->GetRampLeft());
  text->SetAlphaRamp(0, INT32_MAX, INT32_MAX);
  EXPECT_EQ(2u * kMaxGlideSteps, text->GetRampLeft());
  EXPECT_EQ(1, text->MoveTo(100, 100 + INT32_MAX / 2, INT32_MAX, 0));
  EXPECT_EQ(kMaxGlideSteps + 1, text->GetMoveTarget(nullptr));
}

TEST_F(TextCtrlExTest, GlideStepsTruncateTowardZero) {
  struct Glide {
    const char* name;
    int (uiTextCtrlEx::*move)(int32_t, int32_t, int32_t, int);
    int32_t distance, steps;
    std::vector<int32_t> offsets;  // after each frame, the end step included
  };
  const Glide glides[] = {
      {"linear left", &uiTextCtrlEx::MoveTo, -5, 2, {-2, -4, -4}},  // ends one short
      {"linear right", &uiTextCtrlEx::MoveTo, 5, 2, {2, 5, 5}},
      {"accelerating", &uiTextCtrlEx::MoveToAccel, 100, 4, {6, 25, 56, 100, 100}},
      {"decelerating", &uiTextCtrlEx::MoveToDecel, 100, 4, {44, 75, 94, 100, 100}},
  };
  for (const Glide& g : glides) {
    SCOPED_TRACE(g.name);
    text->SetPos(100, 100);
    EXPECT_EQ(1, (text->*g.move)(100 + g.distance, 100, g.steps, 0));
    EXPECT_EQ(g.steps + 1, text->GetMoveTarget(nullptr));
    notes.clear();
    EXPECT_EQ(g.offsets, Path(g.steps + 1));
    EXPECT_EQ(1, CountNotes(kNotifyMoveEnd));
  }
}

TEST_F(TextCtrlExTest, ZeroStepsAndStandingStill) {
  EXPECT_EQ(0, text->MoveTo(150, 100, 0, 0));
  EXPECT_EQ(0, text->GetMoveTarget(nullptr));
  EXPECT_EQ(1, text->MoveTo(100, 100, 10, 0));
  GuiPoint end;
  EXPECT_EQ(1, text->GetMoveTarget(&end));  // one (0, 0) step
  EXPECT_EQ((GuiPoint{100, 100}), end);
  // keep: the glide starts where the queued path ends.
  text->MoveTo(110, 100, 2, 0);
  text->MoveTo(110, 120, 2, 1);
  EXPECT_EQ(6, text->GetMoveTarget(&end));
  EXPECT_EQ((GuiPoint{110, 120}), end);
}

}  // namespace
