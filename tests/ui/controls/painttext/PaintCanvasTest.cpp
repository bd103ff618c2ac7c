// PaintCanvas: text drawn straight into pixels in four directions, DrawText
// placement, clipping at the rectangle and the canvas edge, and the key pass.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/PaintCanvas.h"

namespace {

using platform::PaintCanvas;
using platform::PaintFont;
using platform::PaintRect;

constexpr uint32_t kBack = 0xFF010101;

struct Ink {
  int32_t left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;  // inclusive-exclusive box of text pixels
  int count = 0;
};

class PaintCanvasTest : public ::testing::Test {
 protected:
  void SetUp() override { Make(64, 48, 70); }
  void Make(int32_t w, int32_t h, int32_t stride) {
    w_ = w;
    h_ = h;
    stride_ = stride;
    pixels_.assign(static_cast<size_t>(stride) * h + 8, 0xDEADBEEF);
    canvas_.Attach(pixels_.data(), stride, w, h);
    canvas_.Fill(kBack);
  }
  std::unique_ptr<PaintFont> Font(int32_t height, int32_t escapement = 0) {
    platform::FontRequest r;
    r.faceGbk = "宋体";
    r.height = height;
    auto f = PaintFont::Create(r, escapement);
    EXPECT_TRUE(f);
    return f;
  }
  uint32_t At(int32_t x, int32_t y) const { return pixels_[static_cast<size_t>(y) * stride_ + x]; }
  Ink InkOf(uint32_t colour) const {
    Ink ink;
    for (int32_t y = 0; y < h_; ++y)
      for (int32_t x = 0; x < w_; ++x)
        if (At(x, y) == colour) {
          ink.left = std::min(ink.left, x);
          ink.top = std::min(ink.top, y);
          ink.right = std::max(ink.right, x + 1);
          ink.bottom = std::max(ink.bottom, y + 1);
          ++ink.count;
        }
    return ink;
  }
  // The padding past each row's width is never written.
  void ExpectPaddingUntouched() const {
    for (int32_t y = 0; y < h_; ++y)
      for (int32_t x = w_; x < stride_; ++x) ASSERT_EQ(0xDEADBEEFu, At(x, y)) << x << "," << y;
  }

  std::vector<uint32_t> pixels_;
  int32_t w_ = 0, h_ = 0, stride_ = 0;
  PaintCanvas canvas_;
};

TEST_F(PaintCanvasTest, MetricsFollowTheEnginesCellRule) {
  auto f = Font(14);
  canvas_.SelectFont(f.get());
  platform::FontMetrics m;
  ASSERT_TRUE(canvas_.GetTextMetrics(&m));
  EXPECT_EQ(14, m.height);
  EXPECT_EQ(7, m.aveCharWidth);
  EXPECT_EQ(14, m.maxCharWidth);
  EXPECT_EQ(7 * 2 + 14, canvas_.TextWidth("Ab中", -1));
  // A lead byte whose trail lies past the run is not half a character.
  EXPECT_EQ(7, canvas_.TextWidth("A中", 2));
}

TEST_F(PaintCanvasTest, TurnedTextStaysInsideItsTurnedCell) {
  // Text of width W and height H drawn from the origin each direction uses:
  // its ink must lie in the box the turned cell covers.
  struct Case {
    int32_t escapement, ox, oy;
    PaintRect cell;  // the cell as the turn places it
  };
  const int32_t W = 4 * 7, H = 14;
  const Case cases[] = {
      {0, 0, 0, {0, 0, W, H}},
      {900, 0, W, {0, 0, H, W}},
      {1800, W, H, {0, 0, W, H}},
      {2700, H, 0, {0, 0, H, W}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.escapement);
    canvas_.Fill(kBack);
    auto f = Font(14, c.escapement);
    canvas_.SelectFont(f.get());
    canvas_.SetTextColor(0x00FF00);
    ASSERT_EQ(1, canvas_.TextOut(c.ox, c.oy, "HHHH", -1));
    const Ink ink = InkOf(0xFF00FF00);
    ASSERT_GT(ink.count, 10);
    EXPECT_GE(ink.left, c.cell.left);
    EXPECT_GE(ink.top, c.cell.top);
    EXPECT_LE(ink.right, c.cell.right);
    EXPECT_LE(ink.bottom, c.cell.bottom);
    // The text runs along the long side of the cell.
    if (c.escapement == 0 || c.escapement == 1800)
      EXPECT_GT(ink.right - ink.left, ink.bottom - ink.top);
    else
      EXPECT_LT(ink.right - ink.left, ink.bottom - ink.top);
  }
}

TEST_F(PaintCanvasTest, UpsideDownIsThePointMirrorOfUpright) {
  auto up = Font(14, 0), down = Font(14, 1800);
  canvas_.SetTextColor(0xFFFFFF);
  canvas_.SelectFont(up.get());
  canvas_.TextOut(0, 0, "Fj", -1);
  const std::vector<uint32_t> upright = pixels_;
  canvas_.Fill(kBack);
  canvas_.SelectFont(down.get());
  canvas_.TextOut(14, 14, "Fj", -1);
  for (int32_t y = 0; y < 14; ++y)
    for (int32_t x = 0; x < 14; ++x)
      ASSERT_EQ(upright[static_cast<size_t>(y) * stride_ + x], At(13 - x, 13 - y)) << x << "," << y;
}

TEST_F(PaintCanvasTest, DrawTextPlacesSingleLines) {
  auto f = Font(12);
  canvas_.SelectFont(f.get());
  canvas_.SetTextColor(0xFF0000);
  const PaintRect rect{4, 4, 60, 44};  // 56 x 40; "MM" is 12 wide, the cell 12 high
  struct Case {
    uint32_t format;
    int32_t cellLeft, cellTop;
  };
  const Case cases[] = {
      {platform::kPaintLeft | platform::kPaintSingleLine, 4, 4},
      {platform::kPaintCenter | platform::kPaintSingleLine, 4 + 22, 4},
      {platform::kPaintRight | platform::kPaintSingleLine, 60 - 12, 4},
      {platform::kPaintVCenter | platform::kPaintSingleLine, 4, 4 + 14},
      // Vertical centring needs a single line.
      {platform::kPaintVCenter, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    canvas_.Fill(kBack);
    canvas_.DrawText("MM", -1, rect, c.format);
    const Ink ink = InkOf(0xFFFF0000);
    ASSERT_GT(ink.count, 0);
    EXPECT_GE(ink.left, c.cellLeft);
    EXPECT_LE(ink.right, c.cellLeft + 12);
    EXPECT_GE(ink.top, c.cellTop);
    EXPECT_LE(ink.bottom, c.cellTop + 12);
  }
}

TEST_F(PaintCanvasTest, DrawTextBreaksLinesAndClipsToItsRectangle) {
  auto f = Font(12);
  canvas_.SelectFont(f.get());
  canvas_.SetTextColor(0xFFFFFF);
  EXPECT_EQ(24, canvas_.DrawText("MM\r\nMM", -1, PaintRect{0, 0, 64, 48}, platform::kPaintLeft));
  EXPECT_GE(InkOf(0xFFFFFFFF).bottom, 13);
  canvas_.Fill(kBack);
  // A rectangle cutting through the text clips it; kPaintNoClip does not.
  canvas_.DrawText("MMMM", -1, PaintRect{0, 0, 10, 48}, platform::kPaintLeft | platform::kPaintSingleLine);
  EXPECT_LE(InkOf(0xFFFFFFFF).right, 10);
  canvas_.DrawText("MMMM", -1, PaintRect{0, 0, 10, 48},
                   platform::kPaintLeft | platform::kPaintSingleLine | platform::kPaintNoClip);
  EXPECT_GT(InkOf(0xFFFFFFFF).right, 10);
}

TEST_F(PaintCanvasTest, DrawingOffTheEdgesNeverWritesOutside) {
  for (int32_t esc : {0, 900, 1800, 2700}) {
    auto f = Font(20, esc);
    canvas_.SelectFont(f.get());
    canvas_.SetTextColor(0x123456);
    for (int32_t x : {-30, -1, 0, 50, 63, 64, 90})
      for (int32_t y : {-30, -1, 0, 40, 47, 48, 90}) {
        canvas_.TextOut(x, y, "W中W", -1);
        canvas_.DrawText("W中W", -1, PaintRect{x, y, x + 40, y + 40}, platform::kPaintNoClip);
      }
  }
  ExpectPaddingUntouched();
  EXPECT_EQ(0xDEADBEEFu, pixels_[static_cast<size_t>(stride_) * h_]);
}

TEST_F(PaintCanvasTest, KeyPassMakesKeyTransparentAndAllElseOpaque) {
  pixels_[0] = 0xFF010101;  // the key, opaque before the pass
  pixels_[1] = 0x00FF0000;  // a colour without alpha
  pixels_[2] = 0x80010102;  // one step from the key
  pixels_[3] = 0x00010101;
  canvas_.KeyPass(kBack);
  EXPECT_EQ(0x00010101u, At(0, 0));
  EXPECT_EQ(0xFFFF0000u, At(1, 0));
  EXPECT_EQ(0xFF010102u, At(2, 0));
  EXPECT_EQ(0x00010101u, At(3, 0));
  ExpectPaddingUntouched();
}

TEST_F(PaintCanvasTest, DetachedOrFontlessCanvasDrawsNothing) {
  EXPECT_EQ(0, canvas_.TextOut(0, 0, "A", -1));  // no font yet
  auto f = Font(12);
  canvas_.SelectFont(f.get());
  EXPECT_EQ(0, canvas_.TextOut(0, 0, nullptr, -1));
  canvas_.Attach(pixels_.data(), 10, 11, 5);  // stride below width: refused
  EXPECT_FALSE(canvas_.IsAttached());
  EXPECT_EQ(0, canvas_.TextOut(0, 0, "A", -1));
  EXPECT_EQ(0, canvas_.Fill(0));
  EXPECT_EQ(0, canvas_.KeyPass(0));
}

}  // namespace
