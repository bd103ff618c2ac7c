// uiNumber: digit frames and widths for signed and unsigned values, the
// range edges, alignment, and sprites that end their notifications.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiNumber.h"

namespace {

constexpr int32_t kDigitW = 12;  // frame width of the number strip

class NumberTest : public testing_support::ControlFixture {
 protected:
  uiNumber* MakeNumber(int32_t height = 30) {
    auto* n = new uiNumber;
    EXPECT_EQ(1, n->Create("num", 10, height, nullptr, 0));
    EXPECT_EQ(1, n->CreateDigits(kResDigits));
    return Add(n, 20, 20);
  }
  // Frames of the shown sprites; they must be the first ones, without gaps.
  static std::vector<int32_t> Shown(const uiNumber* n) {
    std::vector<int32_t> frames;
    bool gap = false;
    for (int i = 0; i < uiNumber::kSpriteCount; ++i) {
      GUI* s = n->GetSprite(i);
      if (!s || !s->IsVisible()) {
        gap = true;
        continue;
      }
      EXPECT_FALSE(gap) << "sprite " << i << " shown after a hidden one";
      frames.push_back(s->GetCurrentFrameIndex());
    }
    return frames;
  }
};

struct Case {
  int32_t value;
  uint8_t signedMode;
  int32_t style;
  int answer;
  std::vector<int32_t> frames;  // when answered 1
};

TEST_F(NumberTest, FramesAndWidthsForEachValue) {
  const Case cases[] = {
      {1234, 1, 1, 1, {22, 13, 14, 15, 16}},  // plus sign, style 1 starts at frame 12
      {-7, 1, 0, 1, {11, 7}},
      {0, 1, 0, 1, {0}},  // a lone 0, no sign
      {0, 0, 1, 1, {12}},
      {999999999, 1, 0, 1, {10, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {-999999999, 1, 0, 1, {11, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
      {1000000000, 1, 0, 0, {}},
      {-1000000000, 1, 0, 0, {}},
      {INT_MIN, 1, 0, 0, {}},
      {2147483647, 0, 0, 1, {2, 1, 4, 7, 4, 8, 3, 6, 4, 7}},
      {-1, 0, 0, 0, {}},
      {5, 2, 0, 1, {5}},  // only 1 means signed
      {7, 0, 2, 1, {7}},  // style 2 is past the two-style strip: frame 31 of 24
      {7, 0, INT_MAX, 1, {19}},  // 12 x style wraps (to -5 + 7) instead of overflowing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " signed " << int(c.signedMode));
    uiNumber* n = MakeNumber();
    ASSERT_EQ(1, n->SetNumber(42, 0, 0));
    EXPECT_EQ(c.answer, n->SetNumber(c.value, c.signedMode, c.style));
    const std::vector<int32_t> expected = c.answer ? c.frames : std::vector<int32_t>{4, 2};  // refused: unchanged
    EXPECT_EQ(expected, Shown(n));
    EXPECT_EQ(static_cast<int32_t>(expected.size()) * kDigitW, n->GetWidth());
    EXPECT_EQ(30, n->GetHeight());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(static_cast<int32_t>(i) * kDigitW, n->GetSprite(i)->GetX());
    delete n->Detach(0);
  }
}

TEST_F(NumberTest, AlignmentPlacesEverySpriteAroundTheOrigin) {
  uiNumber* n = MakeNumber();
  ASSERT_EQ(1, n->SetNumber(123, 0, 0));
  n->SetAlign(1);
  EXPECT_EQ(36, n->Arrange());
  EXPECT_EQ(-18, n->GetSprite(0)->GetX());
  EXPECT_EQ(-6, n->GetSprite(1)->GetX());
  EXPECT_EQ(6, n->GetSprite(2)->GetX());
  EXPECT_EQ(18, n->GetSprite(3)->GetX());  // hidden sprites keep their slots
  n->SetAlign(2);
  n->Arrange();
  EXPECT_EQ(-36, n->GetSprite(0)->GetX());
  EXPECT_EQ(-12, n->GetSprite(2)->GetX());
  // A resize only re-places the sprites.
  n->SetAlign(0);
  n->SetSize(200, 10);
  EXPECT_EQ(0, n->GetSprite(0)->GetX());
}

TEST_F(NumberTest, MissingSpritesAreSkipped) {
  auto* n = new uiNumber;
  ASSERT_EQ(1, n->Create("num", 10, 30, nullptr, 0));
  Add(n, 0, 0);
  EXPECT_EQ(1, n->SetNumber(77, 1, 0));  // before CreateDigits
  EXPECT_EQ(0, n->Arrange());
  EXPECT_EQ(0, n->CreateDigits("Framework.NoSuchStrip"));
  EXPECT_EQ(nullptr, n->GetSprite(0));
  ASSERT_EQ(1, n->CreateDigits(kResDigits));
  GUI* first = n->GetSprite(0);
  ASSERT_EQ(1, n->CreateDigits(kResDigits));  // made once
  EXPECT_EQ(first, n->GetSprite(0));
  EXPECT_EQ(uiNumber::kSpriteCount, n->GetChildCount());
  EXPECT_STREQ("数字", first->GetCaption());
}

TEST_F(NumberTest, SpriteNotificationsEndAtTheNumber) {
  uiNumber* n = MakeNumber();
  ASSERT_EQ(1, n->SetNumber(8, 0, 0));
  host.RunFrame();
  host.Click(25, 25);
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

}  // namespace
