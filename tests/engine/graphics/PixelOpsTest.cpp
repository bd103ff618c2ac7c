// Byte-exact cases of the pixel operations: clipping, blends, tiling, lines,
// frames and the raw and keyed writes.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <tuple>
#include <utility>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/LineOps.h"

namespace {

uint32_t Blit1(const char* op, uint32_t d, uint32_t s, uint32_t value) {
  Bitmap dst(1, 1, d), src(1, 1, s);
  const std::string name = op;
  if (name == "Blend") dst.Blend(0, 0, src, 0, 0, 1, 1);
  if (name == "BlendAlpha") dst.BlendAlpha(0, 0, src, 0, 0, 1, 1, static_cast<uint8_t>(value));
  if (name == "BlendColour") dst.BlendColour(0, 0, src, 0, 0, 1, 1, value);
  if (name == "AddAlpha") dst.AddAlpha(0, 0, src, 0, 0, 1, 1, static_cast<uint8_t>(value));
  if (name == "SubAlpha") dst.SubAlpha(0, 0, src, 0, 0, 1, 1, static_cast<uint8_t>(value));
  if (name == "GreyAlpha") dst.GreyAlpha(0, 0, src, 0, 0, 1, 1, static_cast<uint8_t>(value));
  if (name == "BlendRect") dst.BlendRect(0, 0, 1, 1, value);
  return dst.Pixels()[0];
}

TEST(PixelOps, BlendFormulasGiveTheExactBytes) {
  struct Row {
    const char* op;
    uint32_t d, s, value, want;
  } rows[] = {
      {"Blend", 0xFF000000, 0x80FFFFFF, 0, 0xFF7F7F7F},       // 255 * 128 >> 8 = 127, alpha stays
      {"Blend", 0x12345678, 0xFFABCDEF, 0, 0xFFABCDEF},       // S.a = 255 copies S exactly
      {"Blend", 0x12345678, 0x00ABCDEF, 0, 0x12345678},       // S.a = 0 never changes D
      {"BlendAlpha", 0xFF000000, 0xFFFFFFFF, 128, 0xFF7F7F7F},  // a' = 128: 255 * 128 >> 8
      {"BlendAlpha", 0xFF646464, 0x01FFFFFF, 1, 0xFF636363},    // a' = 0: D.c * 255 >> 8
      {"BlendAlpha", 0xFF646464, 0x80FFFFFF, 0, 0xFF646464},    // alpha 0 draws nothing
      {"BlendColour", 0xFF000000, 0xFF000000, 0xFF102030, 0xFF102030},  // a' = 255: S.a | C.rgb
      {"BlendColour", 0xFF000000, 0x80000000, 0x00FFFFFF, 0xFF000000},  // colour alpha 0
      {"AddAlpha", 0xFFF0F0F0, 0xFFFFFFFF, 255, 0xFFFFFFFF},    // saturates at 255
      {"SubAlpha", 0xFF101010, 0xFFFFFFFF, 255, 0xFF000000},    // floors at 0
      {"AddAlpha", 0x40102030, 0xFF808080, 128, 0x40506070},    // (128 * 128) >> 8 = 64; alpha stays
      {"GreyAlpha", 0xFF000000, 0xFFFFFFFF, 255, 0xFFFEFEFE},   // grey 254
      {"GreyAlpha", 0x00000000, 0x7F0000FF, 255, 0x00292929},   // grey 84, a' = 127: 84 * 127 >> 8
      {"BlendRect", 0xFF000000, 0, 0x80FFFFFF, 0xFF7F7F7F},
      {"BlendRect", 0x11223344, 0, 0xFFABCDEF, 0xFFABCDEF},     // C.a = 255 writes C
  };
  for (const Row& r : rows)
    EXPECT_EQ(Blit1(r.op, r.d, r.s, r.value), r.want) << r.op << std::hex << " d " << r.d << " s " << r.s;
}

TEST(PixelOps, ClipToBitmap) {
  struct Row {
    int x, y, w, h, answer, cx, cy, cw, ch;
  } rows[] = {
      {-10, 0, 30, 0, 1, 0, 0, 20, 50},   // h 0 means up to the edge
      {100, 0, 5, 5, 0, 0, 0, 0, 0},      // starts at the right edge
      {-10, 0, 10, 5, 0, 0, 0, 0, 0},     // ends at the left edge
      {90, 45, 20, 20, 1, 90, 45, 10, 5},
      {0, 0, -5, 5, 0, 0, 0, 0, 0},       // negative width refused
  };
  for (const Row& r : rows) {
    int x = r.x, y = r.y, w = r.w, h = r.h;
    ASSERT_EQ(ClipToBitmap(100, 50, x, y, w, h), r.answer) << r.x << "," << r.y;
    if (r.answer) {
      EXPECT_EQ(std::make_tuple(x, y, w, h), std::make_tuple(r.cx, r.cy, r.cw, r.ch));
    }
  }
}

TEST(PixelOps, ClipLine) {
  int x1 = -10, y1 = 5, x2 = 10, y2 = 5;
  ASSERT_EQ(ClipLine(x1, y1, x2, y2, Rect{0, 0, 8, 8}), 1);
  EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(0, 5, 7, 5));
  x1 = 20, y1 = 0, x2 = 30, y2 = 5;
  EXPECT_EQ(ClipLine(x1, y1, x2, y2, Rect{0, 0, 8, 8}), 0);
  // Vertical clipping: the last row inside is 7, whichever end lies out;
  // the clipped line runs from its upper end down.
  struct Line {
    int32_t x1, y1, x2, y2;
    int visible;
    int32_t cx1, cy1, cx2, cy2;
  } lines[] = {
      {2, 0, 2, 8, 1, 2, 0, 2, 7},   {2, 8, 2, 0, 1, 2, 0, 2, 7},  {2, -5, 2, 3, 1, 2, 0, 2, 3},
      {2, 0, 2, 7, 1, 2, 0, 2, 7},   {2, 8, 2, 12, 0, 0, 0, 0, 0}, {2, -3, 2, -1, 0, 0, 0, 0, 0},
      {7, 0, 7, 8, 1, 7, 0, 7, 7},   {8, 0, 8, 8, 0, 0, 0, 0, 0},
  };
  for (const Line& l : lines) {
    x1 = l.x1, y1 = l.y1, x2 = l.x2, y2 = l.y2;
    EXPECT_EQ(ClipLine(x1, y1, x2, y2, Rect{0, 0, 8, 8}), l.visible) << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    if (l.visible) {
      EXPECT_EQ(std::make_tuple(x1, y1, x2, y2), std::make_tuple(l.cx1, l.cy1, l.cx2, l.cy2))
          << l.x1 << "," << l.y1 << "-" << l.x2 << "," << l.y2;
    }
  }
}

std::set<std::pair<int, int>> Plotted(const Bitmap& b) {
  std::set<std::pair<int, int>> points;
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Width(); ++x)
      if (b.Row(y)[x]) points.insert({x, y});
  return points;
}

TEST(PixelOps, DrawLinePlotsBothEndPoints) {
  Bitmap b(8, 8, 0);
  b.DrawLine(0, 0, 3, 3, 0xFFFFFFFF);
  EXPECT_EQ(Plotted(b), (std::set<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}));
  Bitmap one(4, 4, 0);
  one.DrawLine(0, 0, 0, 0, 0xFFFFFFFF);
  EXPECT_EQ(Plotted(one).size(), 1u);
  Bitmap shallow(8, 4, 0);
  shallow.DrawLine(6, 2, 0, 0, 0xFFFFFFFF);  // x-major, right to left
  EXPECT_EQ(Plotted(shallow), (std::set<std::pair<int, int>>{{6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}, {0, 0}}));
}

TEST(PixelOps, FrameCornersAreBlendedTwice) {
  Bitmap b(6, 6, 0xFFFFFFFF);
  DrawFrame(b, 1, 1, 4, 4, 0x80000000, Rect{0, 0, 6, 6});
  const uint32_t edge = 0xFF7E7E7E;   // once: 255 * 127 >> 8 = 126
  const uint32_t corner = 0xFF3E3E3E; // twice: 126 * 127 >> 8 = 62
  EXPECT_EQ(b.Row(1)[1], corner);
  EXPECT_EQ(b.Row(4)[4], corner);
  EXPECT_EQ(b.Row(1)[2], edge);
  EXPECT_EQ(b.Row(3)[4], edge);
  EXPECT_EQ(b.Row(2)[2], 0xFFFFFFFFu);
}

TEST(PixelOps, TilingRepeatsAndCutsTheLastTile) {
  Bitmap tile(10, 10, 0);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) tile.Row(y)[x] = 0xFF000000u | static_cast<uint32_t>(y * 10 + x);
  Bitmap dst(30, 12, 0);
  EXPECT_EQ(dst.TileBlend(0, 0, 25, 10, tile, 0, 0, 10, 10, 255, nullptr), 1);
  for (int x = 0; x < 30; ++x) {
    const uint32_t want = x < 25 ? (0xFF000000u | static_cast<uint32_t>(3 * 10 + x % 10)) : 0;
    EXPECT_EQ(dst.Row(3)[x], want) << x;
  }
  // A clip that starts inside a tile takes the source from the same offset.
  Bitmap clipped(30, 12, 0);
  const Rect clip{13, 2, 20, 5};
  clipped.TileBlend(0, 0, 25, 10, tile, 0, 0, 10, 10, 255, &clip);
  EXPECT_EQ(clipped.Row(2)[13], 0xFF000000u | 23u);
  EXPECT_EQ(clipped.Row(1)[13], 0u);
  EXPECT_EQ(clipped.Row(2)[20], 0u);
  // Tile sizes of 0 or less are refused rather than divided by.
  EXPECT_EQ(dst.TileAdd(0, 0, 25, 10, tile, 0, 0, 0, 10, 255, nullptr), 0);
  EXPECT_EQ(dst.TileSub(0, 0, 25, 10, tile, 0, 0, 10, -1, 255, nullptr), 0);
  // Alpha 0 draws nothing but still answers 1.
  Bitmap untouched(30, 12, 0);
  EXPECT_EQ(untouched.TileGrey(0, 0, 25, 10, tile, 0, 0, 10, 10, 0, nullptr), 1);
  EXPECT_EQ(untouched.Row(0)[0], 0u);
  // A destination outside the clip answers 0.
  const Rect away{100, 100, 110, 110};
  EXPECT_EQ(untouched.TileBlend(0, 0, 25, 10, tile, 0, 0, 10, 10, 255, &away), 0);
}

// Tiling draws each cell as one blit of the cell's part would, whatever the
// cell's size: narrow and flat cells (drawn in blocks of many), blocks cut
// by the clip or the block limit, and a tile reaching past its bitmap.
TEST(PixelOps, TilingGivesTheCellByCellPixels) {
  Bitmap src(40, 40, 0);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x)
      src.Row(y)[x] = (static_cast<uint32_t>((x * 37 + y * 11) % 256) << 24) | static_cast<uint32_t>(x * 5 + y * 3001);
  struct Row {
    int32_t x, y, w, h, tx, ty, tw, th;
    Rect clip;  // empty: none
    uint8_t alpha;
    bool add;
  } rows[] = {
      {2, 3, 300, 6, 1, 2, 4, 6, {}, 255, false},         // a shadow's piece along a row
      {1, 1, 6, 300, 0, 5, 6, 3, {}, 255, false},         // and down a column
      {0, 0, 290, 270, 3, 3, 3, 3, {5, 4, 250, 223}, 255, false},  // both, the clip starting inside cells
      {0, 0, 600, 2, 0, 0, 4, 2, {}, 255, false},         // wider than one block: 512 of 600
      {0, 0, 517, 3, 0, 0, 15, 3, {}, 200, false},        // the widest cell drawn in blocks, global alpha
      {0, 0, 96, 3, 0, 0, 16, 3, {}, 255, false},         // the first width drawn cell by cell
      {0, 0, 60, 30, 38, 0, 4, 5, {}, 255, false},        // a tile reaching past its bitmap's edge
      {4, 0, 200, 9, 2, 2, 5, 4, {}, 90, true},           // another mode
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.w << "x" << r.h << " of " << r.tw << "x" << r.th);
    Bitmap got(620, 310, 0xFF336699u), want(620, 310, 0xFF336699u);
    const Rect* clip = r.clip.IsEmpty() ? nullptr : &r.clip;
    if (r.add)
      got.TileAdd(r.x, r.y, r.w, r.h, src, r.tx, r.ty, r.tw, r.th, r.alpha, clip);
    else
      got.TileBlend(r.x, r.y, r.w, r.h, src, r.tx, r.ty, r.tw, r.th, r.alpha, clip);
    const Rect whole{r.x, r.y, r.x + r.w, r.y + r.h};
    const Rect area = clip ? IntersectRect(whole, *clip) : whole;
    for (int32_t cy = r.y; cy < r.y + r.h; cy += r.th)
      for (int32_t cx = r.x; cx < r.x + r.w; cx += r.tw) {
        const Rect part = IntersectRect({cx, cy, cx + r.tw, cy + r.th}, area);
        if (part.IsEmpty()) continue;
        const int32_t sx = r.tx + part.left - cx, sy = r.ty + part.top - cy;
        if (r.add)
          want.AddAlpha(part.left, part.top, src, sx, sy, part.Width(), part.Height(), r.alpha);
        else
          want.BlendAlpha(part.left, part.top, src, sx, sy, part.Width(), part.Height(), r.alpha);
      }
    int wrong = 0;
    for (int32_t y = 0; y < 310; ++y)
      for (int32_t x = 0; x < 620; ++x) wrong += got.Row(y)[x] != want.Row(y)[x] ? 1 : 0;
    EXPECT_EQ(0, wrong);
  }
}

TEST(PixelOps, RawWriteFlipsWhileCopyingAndKeepsTheSource) {
  const uint8_t rows24[2][8] = {{1, 2, 3, 4, 5, 6, 0, 0}, {7, 8, 9, 10, 11, 12, 0, 0}};
  uint8_t copy[2][8];
  std::memcpy(copy, rows24, sizeof copy);
  Bitmap b(2, 2, 0);
  ASSERT_EQ(b.WritePixels(0, 0, 2, 2, 24, copy, 8, true), 1);
  EXPECT_EQ(b.Row(0)[0], 0xFF090807u);  // bottom row first, B G R bytes
  EXPECT_EQ(b.Row(1)[1], 0xFF060504u);
  EXPECT_EQ(std::memcmp(copy, rows24, sizeof copy), 0);
  EXPECT_EQ(b.WritePixels(0, 0, 2, 2, 16, copy, 8, false), 0);
}

TEST(PixelOps, KeyedWrites) {
  const uint32_t key = 0x00FF00FF;
  const uint32_t src32[2] = {0x12FF00FF, 0x34010203};
  Bitmap b(2, 1, 0);
  b.WriteKeyed(0, 0, 2, 1, key, 32, src32, 8);
  EXPECT_EQ(b.Row(0)[0], 0x00FF00FFu);
  EXPECT_EQ(b.Row(0)[1], 0x34010203u);
  const uint8_t src24[6] = {0xFF, 0x00, 0xFF, 3, 2, 1};
  b.WriteKeyed(0, 0, 2, 1, key, 24, src24, 6);
  EXPECT_EQ(b.Row(0)[0], 0x00FF00FFu);
  EXPECT_EQ(b.Row(0)[1], 0xFF010203u);
  b.Row(0)[0] = 0x77FF00FF;
  b.Row(0)[1] = 0x00010203;
  b.WriteKeyed(0, 0, 2, 1, key, 32, nullptr, 0);  // in place
  EXPECT_EQ(b.Row(0)[0], 0x00FF00FFu);
  EXPECT_EQ(b.Row(0)[1], 0xFF010203u);
  EXPECT_EQ(b.WriteKeyed(0, 0, 2, 1, key, 24, nullptr, 0), 1);
  EXPECT_EQ(b.Row(0)[1], 0xFF010203u);
}

TEST(PixelOps, BitmapStrideAndSizes) {
  EXPECT_EQ(Bitmap::StrideFor(1), 8);
  EXPECT_EQ(Bitmap::StrideFor(4), 8);
  EXPECT_EQ(Bitmap::StrideFor(5), 12);
  EXPECT_EQ(Bitmap::StrideFor(1024), 1028);
  Bitmap b(5, 2, 0x11223344);
  EXPECT_EQ(b.Row(1)[11], 0x11223344u);  // padding is filled too
  EXPECT_THROW(Bitmap(0, 5, 0), BitmapException);
  EXPECT_THROW(Bitmap(-3, 5, 0), BitmapException);
  EXPECT_THROW(Bitmap(5, Bitmap::kMaxDimension + 1, 0), BitmapException);
}

}  // namespace
