// Placement of the pieces of a resizable skin.
#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/StylePieces.h"

namespace {

// One layout case: w[i] and h[i] are the natural size of piece i, and expected holds one entry for
// each of the n pieces.
struct Row {
  const char* name;
  int32_t n;
  int vertical;
  std::vector<int32_t> w, h;
  std::vector<StylePiece> expected;  // {x, y, w, h} over the area (10, 20, 100, 60)
};

// The area ends at x 110 and y 80, and pieces on the far sides are placed back from there: a 6
// wide piece starts at 104. An edge fills what its two corners leave, so the top edge is 100 - 4 -
// 6 = 90 wide. The centre is bounded by the edges, not the corners: x = 10 + 3 = 13 and width 100
// - 3 - 5 = 92. With eight pieces there is no centre, so index 4 is already the right edge.
TEST(StylePieces, PlacesEveryPieceCount) {
  const Row rows[] = {
      {"one fills", 1, 0, {8}, {8}, {{10, 20, 100, 60}}},
      {"two across", 2, 0, {8, 6}, {5, 7}, {{10, 20, 8, 5}, {104, 20, 6, 7}}},
      {"two stacked", 2, 1, {8, 6}, {5, 7}, {{10, 20, 8, 5}, {10, 73, 6, 7}}},
      {"three across", 3, 0, {8, 4, 6}, {5, 5, 5}, {{10, 20, 8, 5}, {18, 20, 86, 5}, {104, 20, 6, 5}}},
      {"three stacked", 3, 1, {8, 8, 8}, {5, 3, 7}, {{10, 20, 8, 5}, {10, 25, 8, 48}, {10, 73, 8, 7}}},
      {"corners", 4, 0, {4, 5, 6, 7}, {3, 4, 5, 6}, {{10, 20, 4, 3}, {105, 20, 5, 4}, {10, 75, 6, 5}, {103, 74, 7, 6}}},
      {"corners and edges", 8, 0,
       {4, 2, 6, 3, 5, 7, 2, 8}, {3, 2, 5, 2, 3, 6, 4, 9},
       {{10, 20, 4, 3}, {14, 20, 90, 2}, {104, 20, 6, 5}, {10, 23, 3, 51},
        {105, 25, 5, 46}, {10, 74, 7, 6}, {17, 76, 85, 4}, {102, 71, 8, 9}}},
      {"nine-grid", 9, 0,
       {4, 1, 6, 3, 1, 5, 7, 1, 8}, {3, 2, 5, 1, 1, 1, 6, 4, 9},
       {{10, 20, 4, 3}, {14, 20, 90, 2}, {104, 20, 6, 5}, {10, 23, 3, 51}, {13, 22, 92, 54},
        {105, 25, 5, 46}, {10, 74, 7, 6}, {17, 76, 85, 4}, {102, 71, 8, 9}}},
  };
  for (const Row& r : rows) {
    StylePiece out[9];
    // Stops the test on a refusal, since out is not initialised and the loop below would compare
    // garbage.
    ASSERT_TRUE(LayoutStylePieces(r.n, r.vertical, 10, 20, 100, 60, r.w.data(), r.h.data(), out)) << r.name;
    for (int32_t i = 0; i < r.n; ++i) {
      const StylePiece& e = r.expected[static_cast<size_t>(i)];
      EXPECT_EQ(out[i].x, e.x) << r.name << " piece " << i;
      EXPECT_EQ(out[i].y, e.y) << r.name << " piece " << i;
      EXPECT_EQ(out[i].w, e.w) << r.name << " piece " << i;
      EXPECT_EQ(out[i].h, e.h) << r.name << " piece " << i;
    }
  }
}

TEST(StylePieces, OtherCountsMakeNoSkin) {
  int32_t w[9] = {}, h[9] = {};
  StylePiece out[9];
  // Ten and -1 lie outside what the nine-element arrays can serve, so a refusal has to come before
  // a piece is read or written.
  for (int32_t n : {0, 5, 6, 7, 10, -1}) {
    EXPECT_FALSE(IsStylePieceCount(n)) << n;
    EXPECT_FALSE(LayoutStylePieces(n, 0, 0, 0, 10, 10, w, h, out)) << n;
  }
}

// The stretched pieces get exactly their natural size here, 15 - 4 - 5 = 6 wide and 12 - 3 - 2 = 7
// high, so a gap or an overlap would show as a changed size.
TEST(StylePieces, NineGridAtItsNaturalSizeKeepsEveryPiece) {
  // Columns 4, 6, 5 wide and rows 3, 7, 2 high: the whole skin is 15 x 12.
  const int32_t cols[3] = {4, 6, 5}, rowsH[3] = {3, 7, 2};
  int32_t w[9], h[9];
  for (int i = 0; i < 9; ++i) {
    w[i] = cols[i % 3];
    h[i] = rowsH[i / 3];
  }
  StylePiece out[9];
  ASSERT_TRUE(LayoutStylePieces(9, 0, 0, 0, 15, 12, w, h, out));
  for (int i = 0; i < 9; ++i) {
    EXPECT_EQ(out[i].w, w[i]) << i;
    EXPECT_EQ(out[i].h, h[i]) << i;
    // The last column and the last row both start at 10, one from 4 + 6 and the other from 3 + 7.
    EXPECT_EQ(out[i].x, (i % 3 == 0) ? 0 : (i % 3 == 1) ? 4 : 10) << i;
    EXPECT_EQ(out[i].y, (i / 3 == 0) ? 0 : (i / 3 == 1) ? 3 : 10) << i;
  }
}

}  // namespace
