// Fonts: metrics of the narrow/wide rule, measuring, wrapping and the end
// ellipsis, caret helpers, drawing with text and back colours, the sparse
// glyph cache.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/XFont.h"

namespace {

class FontTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(font.Create(nullptr, 0), 1); }
  XFont font;
};

TEST_F(FontTest, DefaultFontHasTheCellMetrics) {
  const TextMetrics& m = font.Metrics();
  EXPECT_EQ(m.tmHeight, 12);
  EXPECT_EQ(m.tmAveCharWidth, 6);
  EXPECT_EQ(m.tmMaxCharWidth, 12);
  EXPECT_EQ(m.tmAscent + m.tmDescent, 12);
  EXPECT_STREQ(font.Description().faceName, "宋体");
}

TEST_F(FontTest, SetMaxWidthRaisesAndClamps) {
  EXPECT_EQ(font.SetMaxWidth(5), 0);
  EXPECT_EQ(font.MaxWidth(), 12);
  font.SetMaxWidth(-3);
  EXPECT_EQ(font.MaxWidth(), 0);
  font.SetMaxWidth(40);
  EXPECT_EQ(font.MaxWidth(), 40);
}

TEST_F(FontTest, Measure) {
  struct Row {
    const char* text;
    uint32_t flags;
    int32_t maxWidth, count, width, height;
  } rows[] = {
      {"a中", 0, 0, 0, 18, 12},             // ASCII narrow, double-byte wide
      {"a\xB0", 0, 0, 0, 18, 12},           // a lead byte at the end is a wide one-byte character
      {"ab\ncd", 0, 0, 0, 12, 24},          // two lines
      {"ab\ncd", kTextOneLine, 40, 0, 12, 12},  // one-line mode ends at the break
      {"中文字体", 0, 24, 0, 24, 24},        // wraps by character
      {"abcdefghij", kTextOneLine, 36, 0, 36, 12},  // cut: "abc" + "..."
      {"abcdef", kTextOneLine, 36, 0, 36, 12},      // fits: no dots
      {"abcdef", 0, 0, 3, 18, 12},         // a count of 3 characters
  };
  for (const Row& r : rows) {
    font.SetMaxWidth(r.maxWidth);
    const TextSize size = font.Measure(r.flags, r.text, r.count);
    EXPECT_EQ(size.width, r.width) << r.text;
    EXPECT_EQ(size.height, r.height) << r.text;
  }
}

TEST_F(FontTest, EllipsisReserve) {
  font.SetMaxWidth(36);
  EXPECT_EQ(font.EllipsisReserve("abcdef"), 0);
  EXPECT_EQ(font.EllipsisReserve("abcdefg"), 18);
  EXPECT_EQ(font.EllipsisReserve("ab\ncdefghijk"), 0);  // only the first line counts
}

TEST_F(FontTest, CaretHelpers) {
  int32_t x = -1, index = 0, past = 0;
  EXPECT_EQ(font.GetCharX("a中b", 1, 0, &x), 1);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(font.GetCharX("a中b", 1, 1, &x), 1);
  EXPECT_EQ(x, 18);
  EXPECT_EQ(font.GetCharX("abc", 3, 0, &x), 1);
  EXPECT_EQ(x, 18);  // the end of the text: the full width
  x = 77;
  EXPECT_EQ(font.GetCharX("abc", 9, 0, &x), 1);
  EXPECT_EQ(x, 77);  // beyond the end: unchanged
  EXPECT_EQ(font.GetCharX("a\nb", 2, 0, &x), 0);
  EXPECT_EQ(font.GetCharX("abc", -1, 0, &x), 0);
  EXPECT_EQ(font.CharAtX("abc", 10, &index, &past), 1);  // second character spans 6..12
  EXPECT_EQ(index, 1);
  EXPECT_EQ(past, 1);
  EXPECT_EQ(font.CharAtX("abc", 8, &index, &past), 1);
  EXPECT_EQ(past, 0);
  // Each 6-pixel character: its exact middle (3 past its left edge) is not
  // yet past the middle, one pixel more is; its right edge starts the next.
  struct At {
    int32_t x, index, past;
  } at[] = {{0, 0, 0}, {3, 0, 0}, {4, 0, 1}, {5, 0, 1}, {6, 1, 0}, {9, 1, 0}, {10, 1, 1}, {12, 2, 0}, {17, 2, 1},
            {18, 3, 1}};
  for (const At& a : at) {
    EXPECT_EQ(font.CharAtX("abc", a.x, &index, &past), 1) << a.x;
    EXPECT_EQ(std::make_pair(index, past), std::make_pair(a.index, a.past)) << "x " << a.x;
  }
  EXPECT_EQ(font.CharAtX("abc", 99, &index, &past), 1);
  EXPECT_EQ(index, 3);
  EXPECT_EQ(font.CharAtX("abc", -4, &index, &past), 1);
  EXPECT_EQ(index, -1);
}

int CountInk(const Bitmap& b, uint32_t background) {
  int n = 0;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x) n += b.Row(y)[x] != background;
  return n;
}

TEST_F(FontTest, DrawTextColoursAndCells) {
  const Rect all{0, 0, 64, 24};
  Bitmap b(64, 24, 0xFFFFFFFF);
  font.SetTextColor(0xFF000000);
  font.DrawText(b, 0, 0, 0, "中A", all, kBlendAlpha);
  EXPECT_GT(CountInk(b, 0xFFFFFFFF), 10);
  // Ink stays inside the cells: 12 + 6 pixels wide, one line high.
  for (int y = 0; y < 24; ++y)
    for (int x = 18; x < 64; ++x) ASSERT_EQ(b.Row(y)[x], 0xFFFFFFFFu) << x << "," << y;

  Bitmap cells(64, 24, 0xFFFFFFFF);
  font.SetTextColor(0x00FF0000);  // alpha 0: no glyphs
  font.SetBackColor(0x80000000);
  font.DrawText(cells, 2, 3, 0, "ab", all, kBlendAlpha);
  EXPECT_EQ(CountInk(cells, 0xFFFFFFFF), 12 * 12);
  EXPECT_EQ(cells.Row(3)[2], 0xFF7E7E7Eu);  // BlendRect of the back colour
  EXPECT_EQ(cells.Row(2)[2], 0xFFFFFFFFu);
}

TEST_F(FontTest, DrawTextEllipsisAndClip) {
  Bitmap full(80, 12, 0), cut(80, 12, 0);
  font.SetTextColor(0xFFFFFFFF);
  font.SetMaxWidth(36);
  font.DrawText(full, 0, 0, kTextOneLine, "abc...", Rect{0, 0, 80, 12}, kBlendAlpha);
  font.DrawText(cut, 0, 0, kTextOneLine, "abcdefghij", Rect{0, 0, 80, 12}, kBlendAlpha);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 80; ++x) ASSERT_EQ(cut.Row(y)[x], full.Row(y)[x]) << x << "," << y;
  Bitmap clipped(80, 12, 0);
  font.DrawText(clipped, 0, 0, 0, "abcdef", Rect{6, 0, 12, 12}, kBlendAlpha);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 80; ++x)
      if (x < 6 || x >= 12) {
        ASSERT_EQ(clipped.Row(y)[x], 0u);
      }
}

TEST_F(FontTest, GlyphCacheIsSparseAndFilledOnce) {
  EXPECT_LT(sizeof(XFont), 8192u);  // no table of every code per font
  const Glyph* first = font.CacheGlyph(0xD6D0);  // 中
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(font.CacheGlyph(0xD6D0), first);
  EXPECT_EQ(font.CachedGlyphCount(), 1u);
  const Glyph* space = font.CacheGlyph(' ');
  ASSERT_NE(space, nullptr);
  EXPECT_EQ(space->boxWidth, 6);  // the blank cell
  EXPECT_EQ(space->boxHeight, 12);
  EXPECT_EQ(font.CacheGlyph(65535), nullptr);
}

TEST(FontStyles, StyleFlagsAndAntiAliasing) {
  LogFont description;
  description.height = 16;
  std::strcpy(description.faceName, "黑体");
  XFont bold;
  ASSERT_EQ(bold.Create(&description, kFontBold | kFontItalic | kFontAntiAliased), 1);
  EXPECT_EQ(bold.Description().weight, 700);
  EXPECT_EQ(bold.Description().italic, 1);
  EXPECT_EQ(bold.Metrics().tmHeight, 16);
  const Glyph* glyph = bold.CacheGlyph('W');
  ASSERT_NE(glyph, nullptr);
  bool partial = false;  // grey levels give alphas other than 0 and 255
  for (int y = 0; y < glyph->boxHeight; ++y)
    for (int x = 0; x < glyph->boxWidth; ++x) {
      const uint32_t a = glyph->bitmap->Row(y)[x] >> 24;
      EXPECT_TRUE(a == 255 || a % 4 == 0) << a;  // levels 0..64 as 4 * v, 64 as 255
      partial |= a != 0 && a != 255;
    }
  EXPECT_TRUE(partial);
}

}  // namespace
