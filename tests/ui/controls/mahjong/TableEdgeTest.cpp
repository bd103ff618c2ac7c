// Discards, the wall and the shown tile.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace {

using testing_support::Tile;

// Drives the discard, wall and shown-tile widgets through their setters and checks positions,
// sizes and counts, with no picture compared. Discard and wall tests place a widget, set its
// direction, then fill it from Places, whose codes cycle through nine values. Geometry is read
// straight after the fill; only the timed test advances frames. Many expected coordinates are
// written as sums, so the tile pitch and the 18 pixel raise stay visible in them.
MahTileList Places(size_t count, uint8_t code = 0x11) {
  MahTileList list;
  for (size_t i = 0; i < count; ++i) list.push_back(Tile(static_cast<uint8_t>(code + i % 9)));
  return list;
}

class TableEdge : public testing_support::TileFixture {
 protected:
  TableEdge() : TileFixture(800, 600) {}
  template <typename T>
  T* Make(int32_t x, int32_t y) {
    auto* w = new T;
    EXPECT_EQ(1, w->Create("w", 1, 1, nullptr, 0));
    EXPECT_EQ(1, host.Root()->AddChild(w, x, y));
    return w;
  }
  OutMahUI* Discards(int direction, int32_t x = 300, int32_t y = 300) {
    OutMahUI* out = Make<OutMahUI>(x, y);
    out->SetDirection(direction, 0);
    return out;
  }
};

// Without a set row length, 23 tiles split into 10, 10 and 3. Direction 1 stacks each later row 40
// higher, direction 3 each 38 lower with the short row right-aligned: 260 - 78 = 182, at 26 a
// tile. In direction 2 the short column starts at 226 - 72 = 154, so its bottom meets that of the
// full ones.
TEST_F(TableEdge, TwentyThreeDiscardsInEachDirection) {
  struct Case {
    int direction;
    std::vector<GuiPoint> rows;
  } cases[] = {
      {0, {{0, 0}, {34, 0}, {68, 0}}},
      {1, {{0, -18 + 80}, {0, -18 + 40}, {0, -18}}},
      {2, {{68, 0}, {34, 0}, {0, 226 - 72}}},  // bottom-aligned columns
      {3, {{0, -18}, {0, -18 + 38}, {260 - 78, -18 + 76}}},
  };
  for (const Case& k : cases) {
    OutMahUI* out = Discards(k.direction);
    out->SetTiles(Places(23));
    ASSERT_EQ(3u, out->Rows().size());
    std::vector<GuiPoint> rows;
    for (HandMahUI* r : out->Rows()) rows.push_back(r->GetPos());
    EXPECT_EQ(k.rows, rows) << k.direction;
    EXPECT_EQ(10, out->Rows()[1]->GetTileCount());
    EXPECT_EQ(3, out->Rows()[2]->GetTileCount());
    out->Detach(1);
  }
}

TEST_F(TableEdge, BottomAndRightEdgesStayWhileDiscardsGrow) {
  OutMahUI* own = Discards(1, 300, 300);
  own->SetTiles(Places(5));
  // The first fill sets the edge to compare with: 15 tiles need a second row above the first, so Y
  // must drop by as much as the height grows.
  const int32_t bottom = own->GetY() + own->GetHeight();
  own->SetTiles(Places(15));
  EXPECT_EQ(bottom, own->GetY() + own->GetHeight());
  ASSERT_EQ(2u, own->Rows().size());
  EXPECT_LT(own->Rows()[1]->GetY(), own->Rows()[0]->GetY());  // the new row is above
  EXPECT_GT(own->GetChildIndex(own->Rows()[0]), own->GetChildIndex(own->Rows()[1]));

  OutMahUI* right = Discards(2, 600, 100);
  right->SetTiles(Places(5));
  const int32_t edge = right->GetX() + right->GetWidth();
  right->SetTiles(Places(25));
  EXPECT_EQ(edge, right->GetX() + right->GetWidth());
  // An empty list removes the rows and keeps size and place.
  const GuiPoint pos = right->GetPos(), size = right->GetSize();
  right->SetTiles({});
  EXPECT_TRUE(right->Rows().empty());
  EXPECT_EQ(pos, right->GetPos());
  EXPECT_EQ(size, right->GetSize());
}

TEST_F(TableEdge, RowLengthBelowOneCountsAsOne) {
  struct Case {
    int length;
    size_t rows;
  } cases[] = {{-3, 3}, {0, 3}, {1, 3}, {2, 2}, {3, 1}};
  for (const Case& k : cases) {
    OutMahUI* out = Discards(0);
    // Lengths -3 and 0 give three one-tile rows, the same as 1; length 2 splits the three tiles as
    // 2 + 1.
    out->SetRowLength(k.length);
    out->SetTiles(Places(3));
    EXPECT_EQ(k.rows, out->Rows().size()) << k.length;
    out->Detach(1);
  }
}

// The 34 places form 17 stacks, even places counted by Upper and odd ones by Lower. The four
// numbers are the empty stacks before the first tile, the gap after the first run, the first run
// and the second run. With places 10 to 19 empty, stacks 5 to 9 are missing: {0, 5, 5, 7}. In the
// last case counting ends with the second run, stack 6, so the tiles behind the next gap appear in
// no number.
TEST_F(TableEdge, WallRunsAreCounted) {
  struct Case {
    const char* name;
    std::vector<int> empty;  // places without a tile
    WallLayerCount upper, lower;
  } cases[] = {
      {"full", {}, {0, 0, 17, 0}, {0, 0, 17, 0}},
      {"two stacks taken", {0, 1, 2, 3}, {2, 0, 15, 0}, {2, 0, 15, 0}},
      {"gap of five", {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}, {0, 5, 5, 7}, {0, 5, 5, 7}},
      {"lower tile of stack 5 gone", {10}, {0, 1, 5, 11}, {0, 0, 17, 0}},
      {"last stack only", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24,
                           25, 26, 27, 28, 29, 30, 31},
       {16, 0, 1, 0}, {16, 0, 1, 0}},
      {"second run then more gap", {10, 11, 14, 15, 18, 19}, {0, 1, 5, 1}, {0, 1, 5, 1}},
  };
  for (const Case& k : cases) {
    WallMahUI* wall = Make<WallMahUI>(100, 500);
    wall->SetDirection(1, 0);
    MahTileList places = Places(34);
    for (int i : k.empty) places[static_cast<size_t>(i)].code = 0;
    wall->SetWall(places);
    EXPECT_EQ(k.upper, wall->Upper()) << k.name;
    EXPECT_EQ(k.lower, wall->Lower()) << k.name;
    wall->Detach(1);
  }
}

TEST_F(TableEdge, WallPlacesItsRuns) {
  WallMahUI* wall = Make<WallMahUI>(100, 500);
  wall->SetDirection(1, 0);
  wall->SetWall(Places(34));
  EXPECT_EQ(GuiPoint({0, -18}), wall->Run(0)->GetPos());
  EXPECT_EQ(GuiPoint({0, 8 - 18}), wall->Run(1)->GetPos());
  EXPECT_EQ(GuiPoint({17 * 24, 32 + 8}), wall->GetSize());
  EXPECT_EQ(0, wall->Run(2)->IsVisible());
  EXPECT_GT(wall->GetChildIndex(wall->Run(0)), wall->GetChildIndex(wall->Run(1)));

  MahTileList gap = Places(34);
  for (int i = 10; i < 20; ++i) gap[static_cast<size_t>(i)].code = 0;
  wall->SetWall(gap);
  // Five stacks of tiles and five of gap come first, so the second run starts at 10 * 24 = 240.
  EXPECT_EQ(GuiPoint({10 * 24, -18}), wall->Run(2)->GetPos());
  EXPECT_EQ(GuiPoint({10 * 24, 8 - 18}), wall->Run(3)->GetPos());

  // Direction 5: the top wall's art and back order, laid out as direction 1.
  wall->SetDirection(5, 0);
  EXPECT_EQ(MahTileStyle({1, 13, 0, 1}), wall->GetStyle());
  wall->SetWall(gap);
  EXPECT_EQ(GuiPoint({0, -18}), wall->Run(0)->GetPos());
  EXPECT_EQ(GuiPoint({10 * 24, -18}), wall->Run(2)->GetPos());

  // Direction 3 counts from the far end.
  wall->SetDirection(3, 0);
  wall->SetWall(gap);
  // Mirrored: the first run of 5 ends at the far edge and the second, of 7, starts at 0.
  EXPECT_EQ(GuiPoint({(17 - 5) * 24, -18}), wall->Run(0)->GetPos());
  EXPECT_EQ(GuiPoint({0, -18}), wall->Run(2)->GetPos());
}

TEST_F(TableEdge, ShownTileHidesAfterItsPeriod) {
  auto* shown = Make<ShowingMahjong>(300, 200);
  EXPECT_EQ(1, shown->SetTile(Tile(0x51)));
  EXPECT_EQ(GuiPoint({40, 78}), shown->Row()->GetSize());
  EXPECT_EQ(GuiPoint({0, -18}), shown->Row()->GetPos());
  EXPECT_EQ(GuiPoint({-6, 50}), shown->Shadow()->GetPos());
  shown->Show(1);
  shown->ShowFor(1000);
  // 999 leaves the tile up and 1 more reaches the period exactly, which pins the hide to 1000 and
  // not to a later frame.
  host.RunFrame(999);
  EXPECT_EQ(1, shown->IsVisible());
  host.RunFrame(1);
  EXPECT_EQ(0, shown->IsVisible());

  // A new tile in between cancels the period.
  shown->Show(1);
  shown->ShowFor(1000);
  host.RunFrame(500);
  shown->SetTile(Tile(0x52));
  // 500 + 600 passes the old period of 1000, so a countdown that outlived SetTile would have
  // hidden the tile here.
  host.RunFrame(600);
  EXPECT_EQ(1, shown->IsVisible());
  shown->ShowFor(0);
  EXPECT_EQ(0, shown->IsVisible());

  // The same group again: the shadow is not bound again.
  shown->Shadow()->SetAnimation("Framework.Button", 0, 0, 0);
  // The button image set above marks the shadow: binding the group's art again would replace its
  // name.
  shown->SetStyle({1, 1, 0, 0}, 1);
  EXPECT_STREQ("Framework.Button", shown->Shadow()->GetResourceName());
}

}  // namespace
