// The resampler: exact bytes at scale 1 and 2, inputs outside its domain
// drawing nothing (and ending), and whole destinations filled when scaling.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "ui/controls/BlitTransformed.h"

namespace {

constexpr Color32 kUntouched = 0x12345678;

// An image in memory with a stride wider than its rows; the padding must
// never be written.
struct Image {
  Image(int32_t w, int32_t h, Color32 fill, int32_t pad = 3)
      : width(w), height(h), stride(w + pad), pixels(static_cast<size_t>(stride) * h, kUntouched) {
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) At(x, y) = fill;
  }
  Color32& At(int32_t x, int32_t y) { return pixels[static_cast<size_t>(y) * stride + x]; }
  PixelView View() { return PixelView{pixels.data(), stride * 4, width, height}; }
  bool PaddingUntouched() const {
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = width; x < stride; ++x)
        if (pixels[static_cast<size_t>(y) * stride + x] != kUntouched) return false;
    return true;
  }
  int32_t width, height, stride;
  std::vector<Color32> pixels;
};

TEST(BlitTransformedTest, ScaleOneCopiesTheInsideAndSoftensTheBorder) {
  Image src(4, 4, 0), dst(4, 4, 0);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) src.At(x, y) = MakeColor(255, 200, 60 + 10 * x, 20 * y);
  BlitTransformed(dst.View(), src.View(), 0.0, 1.0, 1.0);
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const Color32 s = src.At(x, y), d = dst.At(x, y);
      if (x >= 1 && x <= 2 && y >= 1 && y <= 2) {
        EXPECT_EQ(s, d);  // interior: an exact copy
      } else {
        // Border: the pixel itself (fraction 0) laid over transparent black
        // with its own alpha: 200 -> 199, alpha 255 -> 254.
        EXPECT_EQ(199u, ColorR(d));
        EXPECT_EQ(254u, ColorA(d));
        EXPECT_EQ(ColorG(s) * 255 >> 8, ColorG(d));
        EXPECT_EQ(ColorB(s) * 255 >> 8, ColorB(d));
      }
    }
  EXPECT_TRUE(dst.PaddingUntouched());
}

TEST(BlitTransformedTest, ScaleTwoSamplesHalfPixelsAllOnTheEdge) {
  // Columns: red 0 then 200; green 200 everywhere.
  Image src(2, 2, 0), dst(4, 4, 0);
  src.At(0, 0) = src.At(0, 1) = MakeColor(255, 0, 200, 0);
  src.At(1, 0) = src.At(1, 1) = MakeColor(255, 200, 200, 0);
  BlitTransformed(dst.View(), src.View(), 0.0, 2.0, 2.0);
  // Destination columns sample source columns 0, 0.5, 1, 1.5 (fractions 0,
  // 128, 0, 128), rows likewise; past the last column and row the
  // neighbours are clamped with alpha 0.
  struct Px {
    uint32_t r, g, a;
  };
  const Px rows[2][4] = {{{0, 199, 254}, {99, 199, 254}, {199, 199, 254}, {99, 99, 63}},
                         {{0, 99, 63}, {49, 99, 63}, {99, 99, 63}, {49, 49, 15}}};
  for (int32_t y = 0; y < 4; ++y)
    for (int32_t x = 0; x < 4; ++x) {
      SCOPED_TRACE(testing::Message() << x << "," << y);
      const Px& e = rows[y == 3 ? 1 : 0][x];
      const Color32 d = dst.At(x, y);
      EXPECT_EQ(e.r, ColorR(d));
      EXPECT_EQ(e.g, ColorG(d));
      EXPECT_EQ(0u, ColorB(d));
      EXPECT_EQ(e.a, ColorA(d));
    }
}

TEST(BlitTransformedTest, DownscaleFillsTheWholeDestination) {
  Image src(640, 480, 0xFF3070A0), dst(230, 170, 0);
  BlitTransformed(dst.View(), src.View(), 0.0, 230.0 / 640, 170.0 / 480);
  // Column and row 0 sample the source's first pixels (soft edge); the
  // steps truncate down, so the last ones stay inside the source.
  for (int32_t y = 0; y < dst.height; ++y)
    for (int32_t x = 0; x < dst.width; ++x) {
      const Color32 d = dst.At(x, y);
      if (x == 0 || y == 0)
        ASSERT_EQ(254u, ColorA(d)) << x << "," << y;
      else
        ASSERT_EQ(0xFF3070A0u, d) << x << "," << y;
    }
  EXPECT_TRUE(dst.PaddingUntouched());
}

TEST(BlitTransformedTest, EighthTurnKeepsTheCentreAndLeavesTheCorners) {
  Image src(8, 8, 0xFF204060), dst(16, 16, kUntouched);
  BlitTransformed(dst.View(), src.View(), M_PI / 4, 1.0, 1.0);
  EXPECT_EQ(0xFF204060u, dst.At(8, 8));
  for (auto [x, y] : {std::pair{0, 0}, {15, 0}, {0, 15}, {15, 15}, {8, 1}, {1, 8}}) EXPECT_EQ(kUntouched, dst.At(x, y));
}

// Each case must return at once and leave the destination as it was.
TEST(BlitTransformedTest, InputsOutsideTheDomainDrawNothing) {
  struct Case {
    const char* what;
    int32_t srcW, srcH;
    double angle, sx, sy;
  };
  const Case cases[] = {
      {"NaN angle", 4, 4, std::nan(""), 1, 1},
      {"infinite scale", 4, 4, 0, HUGE_VAL, 1},
      {"zero scale", 4, 4, 0, 0, 1},
      {"scaled width 0.00008", 4, 4, 0, 0.00002, 1},
      {"column step 65536 / 65537 truncates to 0", 1, 1, 0, 65537, 65537},
      {"inverse step overflows 16.16", 100, 100, 0, 0.00001, 1},
      {"source 32768 wide", 32768, 1, 0, 4.0 / 32768, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image src(c.srcW, c.srcH, 0xFFFFFFFF), dst(4, 4, kUntouched);
    BlitTransformed(dst.View(), src.View(), c.angle, c.sx, c.sy);
    for (Color32 p : dst.pixels) ASSERT_EQ(kUntouched, p);
  }
}

// The last inputs that still draw, next to the cases above.
TEST(BlitTransformedTest, EdgesOfTheDomainStillDraw) {
  struct Case {
    const char* what;
    int32_t srcW, srcH;
    double sx, sy;
  };
  const Case cases[] = {
      {"column step 65536 / 65536 = 1", 1, 1, 65536, 65536},
      {"source 32767 wide", 32767, 1, 4.0 / 32767, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Image src(c.srcW, c.srcH, 0xFFFFFFFF), dst(4, 4, kUntouched);
    BlitTransformed(dst.View(), src.View(), 0, c.sx, c.sy);
    int written = 0;
    for (int32_t y = 0; y < 4; ++y)
      for (int32_t x = 0; x < 4; ++x) written += dst.At(x, y) != kUntouched;
    EXPECT_GT(written, 0);
    EXPECT_TRUE(dst.PaddingUntouched());
  }
}

TEST(BlitTransformedTest, BadViewsDrawNothing) {
  Image src(4, 4, 0xFFFFFFFF), dst(4, 4, kUntouched);
  PixelView narrow = dst.View();
  narrow.stride = 12;  // under the width
  BlitTransformed(narrow, src.View(), 0, 1, 1);
  PixelView none = src.View();
  none.pixels = nullptr;
  BlitTransformed(dst.View(), none, 0, 1, 1);
  for (Color32 p : dst.pixels) ASSERT_EQ(kUntouched, p);
}

}  // namespace
