// The text record of a label: setting its text (its own text included) and
// measuring it at the line width its attributes give.
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/TextBlock.h"

namespace {

class TextBlockTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_NE(StartGraphics(), 0);
    font = CreateXFont("宋体", 12, 0, 0);  // narrow 6, wide 12, 12 high
    ASSERT_NE(font, 0u);
  }
  static void TearDownTestSuite() { DestroyXFont(font); }
  static FontHandle font;
};
FontHandle TextBlockTest::font = 0;

TEST_F(TextBlockTest, SetTextCopiesEvenItsOwnText) {
  TextBlock block;
  EXPECT_EQ(block.SetText("麻将abc", 3), 3);
  EXPECT_STREQ(block.text.Data(), "麻将a");
  EXPECT_EQ(block.SetText(block.text.Data(), 0), 3);
  EXPECT_STREQ(block.text.Data(), "麻将a");
  EXPECT_EQ(block.SetText(block.text.CharAt(1), 0), 2);  // a tail of itself
  EXPECT_STREQ(block.text.Data(), "将a");
}

TEST_F(TextBlockTest, MeasuresAtTheLineWidthOfItsAttributes) {
  struct Row {
    const char* text;
    int32_t lineLimit;
    int wordBreak, ellipsis;
    int32_t controlWidth;
    int32_t width, height;
  } rows[] = {
      {"ab麻将", 0, 0, 0, 10, 36, 12},           // no limit: one line
      {"ab麻将", 24, 0, 0, 100, 24, 24},         // wraps at the line limit, between characters
      {"ab麻将", 0, 1, 0, 24, 24, 24},           // word break: the control's width
      {"麻将麻将麻将", 48, 0, 1, 0, 42, 12},     // one line: "麻将" + "...", never half a character
      {"a\nbc", 0, 0, 0, 0, 12, 24},
      {"", 0, 0, 0, 0, 0, 0},
  };
  for (const Row& r : rows) {
    TextBlock block;
    block.SetText(r.text, 0);
    block.LineLimit = r.lineLimit;
    block.WordBreak = r.wordBreak;
    block.EndEllipsis = r.ellipsis;
    EXPECT_EQ(block.Measure(r.controlWidth), 0) << "no font yet";
    block.font = font;
    EXPECT_EQ(block.Measure(r.controlWidth), 1);
    EXPECT_EQ(block.measuredWidth, r.width) << r.text;
    EXPECT_EQ(block.measuredHeight, r.height) << r.text;
  }
}

}  // namespace
