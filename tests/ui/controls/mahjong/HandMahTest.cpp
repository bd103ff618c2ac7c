// The hand row: layout, back order, deferred layout, bounded copies, and
// hovering and pressing tiles through the window's real mouse routing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileComposite.h"

namespace {

using testing_support::Tiles;

class HandMah : public testing_support::TileFixture {
 protected:
  HandMahUI* AddRow(MahTileStyle style, const MahTileList& tiles, int32_t x = 20, int32_t y = 100) {
    HandMahUI* row = AcquireHandMahUI(host.Root());
    EXPECT_NE(nullptr, row);
    EXPECT_EQ(1, host.Root()->AddChild(row, x, y));
    row->SetTilesStyled(tiles, &style, 1);
    return row;
  }
  static MahTileList Fourteen() {
    return Tiles({0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x51, 0x52});
  }
  static std::vector<uint8_t> Codes(const std::vector<MahTileUI*>& tiles) {
    std::vector<uint8_t> out;
    for (MahTileUI* t : tiles) out.push_back(t->GetEntry().code);
    return out;
  }
};

TEST_F(HandMah, FourteenTilesAcross) {
  HandMahUI* row = AddRow({1, 1, 0, 0}, Fourteen());
  EXPECT_EQ(GuiPoint({534, 78}), row->GetSize());
  ASSERT_EQ(14, row->GetTileCount());
  for (int i = 0; i < 14; ++i) EXPECT_EQ(GuiPoint({38 * i, 18}), row->MainTiles()[i]->GetPos()) << i;
  row->RaiseTile(row->MainTiles()[5], 1);
  EXPECT_EQ(GuiPoint({190, 0}), row->MainTiles()[5]->GetPos());
  EXPECT_EQ(GuiPoint({40, 78}), row->MainTiles()[5]->GetSize());
  // Lowering without a layout shortens the tile but leaves it in place.
  EXPECT_EQ(1, row->LowerAll(0));
  EXPECT_EQ(GuiPoint({190, 0}), row->MainTiles()[5]->GetPos());
  EXPECT_EQ(GuiPoint({40, 60}), row->MainTiles()[5]->GetSize());
  row->Layout();
  EXPECT_EQ(GuiPoint({190, 18}), row->MainTiles()[5]->GetPos());
  // The shadow follows the tiles' top by the raise and reaches past the end.
  EXPECT_EQ(GuiPoint({3, 21}), row->ShadowPiece(0)->GetPos());
  EXPECT_EQ(534 + 3, row->ShadowPiece(2)->GetX() + row->ShadowPiece(2)->GetWidth());
}

TEST_F(HandMah, EmptyAndVerticalRows) {
  HandMahUI* row = AddRow({1, 1, 0, 0}, {});
  EXPECT_EQ(0, row->GetTileCount());
  EXPECT_EQ(GuiPoint({40, 60}), row->GetSize());
  HandMahUI* side = AddRow({1, 5, 1, 0}, Tiles({0x11, 0x12, 0x13}), 400, 100);
  EXPECT_EQ(GuiPoint({34, 28 + 2 * 20}), side->GetSize());
  EXPECT_EQ(GuiPoint({0, 20}), side->MainTiles()[1]->GetPos());
  side->RaiseTile(side->MainTiles()[0], 1);
  EXPECT_EQ(GuiPoint({0, -18}), side->MainTiles()[0]->GetPos());
}

TEST_F(HandMah, BackOrderReversesAndDrawsLaterEntriesBeneath) {
  HandMahUI* row = AddRow({1, 11, 0, 1}, Tiles({0x11, 0x12, 0x13}));
  EXPECT_EQ(std::vector<uint8_t>({0x13, 0x12, 0x11}), Codes(row->MainTiles()));
  EXPECT_EQ(0, row->MainTiles()[0]->GetX());
  // A (0x11, last on screen) above B above C; the shadow beneath them all.
  const auto& t = row->MainTiles();
  EXPECT_LT(row->GetChildIndex(t[0]), row->GetChildIndex(t[1]));
  EXPECT_LT(row->GetChildIndex(t[1]), row->GetChildIndex(t[2]));
  for (int i = 0; i < 3; ++i) EXPECT_LT(row->GetChildIndex(row->ShadowPiece(i)), row->GetChildIndex(t[0]));

  // Both groups in back order: each reversed, the lead group still first.
  MahTileStyle style{1, 11, 0, 1};
  row->SetTilesEx(Tiles({0x21, 0x22}), Tiles({0x31, 0x32}), &style, 1);
  EXPECT_EQ(std::vector<uint8_t>({0x22, 0x21}), Codes(row->LeadTiles()));
  EXPECT_EQ(std::vector<uint8_t>({0x32, 0x31}), Codes(row->MainTiles()));
  EXPECT_EQ(26 * 2, row->MainTiles()[0]->GetX());
  // An unknown gather leaves the row as it was.
  MahTileStyle unknown{1, 77, 0, 0};
  row->SetTilesEx(Tiles({0x11}), {}, &unknown, 1);
  EXPECT_EQ(4, row->GetTileCount());
}

// A refill keeps each tile that shows an entry already for that entry, so
// only tiles whose look is new make their images; the row ends as if built
// afresh: the entries in order, each above the one before.
TEST_F(HandMah, RefillsMakeImagesOnlyForNewLooks) {
  const MahTileStyle own{1, 1, 0, 0};
  struct Row {
    const char* name;
    MahTileStyle style;
    MahTileList tiles;
    uint64_t made;
  } rows[] = {
      {"the same tiles", own, Fourteen(), 0},
      {"one out of the middle", own,
       Tiles({0x11, 0x12, 0x13, 0x14, 0x15, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x51, 0x52}), 0},
      {"one new at the front", own,
       Tiles({0x53, 0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x51, 0x52}), 1},
      {"one changed", own,
       Tiles({0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x51, 0x53}), 1},
      {"a tile's twin shown twice", own,
       Tiles({0x11, 0x11, 0x12, 0x13, 0x14, 0x15, 0x21, 0x22, 0x23, 0x31, 0x32, 0x33, 0x41, 0x51, 0x52}), 1},
      {"the same codes in another gather", {1, 2, 0, 0}, Fourteen(), 14},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HandMahUI* hand = AddRow(own, Fourteen());
    host.Render();
    const uint64_t before = MahTileCompositeBuildCount();
    hand->SetTilesStyled(row.tiles, &row.style, 1);
    host.Render();
    EXPECT_EQ(row.made, MahTileCompositeBuildCount() - before);
    std::vector<uint8_t> want;
    for (const MahTileEntry& e : row.tiles) want.push_back(e.code);
    const auto& t = hand->MainTiles();
    EXPECT_EQ(want, Codes(t));
    for (size_t i = 1; i < t.size(); ++i) {
      EXPECT_LT(hand->GetChildIndex(t[i - 1]), hand->GetChildIndex(t[i])) << i;
      EXPECT_LT(t[i - 1]->GetX(), t[i]->GetX()) << i;
    }
    host.Root()->RemoveChild(hand, 1);
    host.Render();
  }
}

TEST_F(HandMah, CopiesNeverPassTheCallersCapacity) {
  HandMahUI* row = AddRow({1, 1, 0, 0}, {});
  MahTileStyle style{1, 1, 0, 0};
  row->SetTilesEx(Tiles({0x41, 0x42}), Fourteen(), &style, 1);
  struct Case {
    int which;  // 0 lead, 1 main, 2 all
    size_t capacity;
    uint8_t count;
  } cases[] = {{0, 0, 0}, {0, 1, 1}, {0, 2, 2}, {0, 3, 2}, {1, 13, 13}, {1, 14, 14}, {1, 15, 14},
               {2, 15, 15}, {2, 16, 16}, {2, 17, 16}, {2, 2, 2}};
  for (const Case& k : cases) {
    // A guard entry just past the capacity.
    std::vector<MahTileEntry> out(k.capacity + 1, testing_support::Tile(0xEE));
    uint8_t count = 99;
    if (k.which == 0) row->GetLeadTiles(out.data(), k.capacity, &count);
    if (k.which == 1) row->GetMainTiles(out.data(), k.capacity, &count);
    if (k.which == 2) row->GetAllTiles(out.data(), k.capacity, &count);
    EXPECT_EQ(k.count, count) << k.which << " " << k.capacity;
    EXPECT_EQ(0xEE, out[k.capacity].code) << k.which << " " << k.capacity;
    if (k.which == 2 && count > 2) {
      EXPECT_EQ(0x11, out[2].code);
    }
  }
}

TEST_F(HandMah, HoverRaisesOneTileAndAPressSoundsOnceAndReports) {
  HandMahUI* row = AddRow({1, 1, 0, 0}, Fourteen());
  host.RunFrame();
  const auto& t = row->MainTiles();
  host.Move(20 + 38 * 3 + 10, 100 + 40);
  EXPECT_EQ(1, t[3]->IsSelected());
  host.Move(20 + 38 * 4 + 10, 100 + 40);
  for (int i = 0; i < 14; ++i) EXPECT_EQ(i == 4 ? 1 : 0, t[i]->IsSelected()) << i;
  EXPECT_EQ(GuiPoint({38 * 3, 18}), t[3]->GetPos());
  ClearRecords();
  host.Press(20 + 38 * 4 + 10, 100 + 40);
  EXPECT_EQ(std::vector<std::string>({kSndMahMouseDown}), host.PlayedEffects());
  std::vector<uint32_t> codes;
  for (const NotifyRecord& n : notes)
    if (n.code == kNotifyTilePressed || n.code == kNotifyLButton) codes.push_back(n.code);
  ASSERT_EQ(std::vector<uint32_t>({kNotifyTilePressed, kNotifyLButton}), codes);
  EXPECT_EQ(0x15, Notes(kNotifyTilePressed)[0].lparam);
  EXPECT_EQ(reinterpret_cast<uintptr_t>(row), Notes(kNotifyTilePressed)[0].wparam);
  EXPECT_EQ(1u, Notes(kNotifyLButton)[0].wparam);
  // A second press on the raised tile leaves it raised where it is.
  host.Release(20 + 38 * 4 + 10, 100 + 40);
  host.Press(20 + 38 * 4 + 10, 100 + 40);
  EXPECT_EQ(1, t[4]->IsSelected());
  EXPECT_EQ(GuiPoint({38 * 4, 0}), t[4]->GetPos());
  // Leaving the row lowers every tile.
  host.Release(20 + 38 * 4 + 10, 100 + 40);
  host.Move(600, 400);
  EXPECT_EQ(0, t[4]->IsSelected());
  EXPECT_EQ(GuiPoint({38 * 4, 18}), t[4]->GetPos());
}

TEST_F(HandMah, LayoutWaitsForMovingTilesThenRunsOnItsOwn) {
  HandMahUI* row = AddRow({1, 1, 0, 0}, Fourteen());
  host.RunFrame();
  MahTileUI* moving = row->MainTiles()[0];
  moving->MoveTo(0, 200, 3, 0);
  row->RaiseTile(row->MainTiles()[2], 1);
  row->LowerAll(1);  // deferred: a tile is moving
  EXPECT_EQ(1, row->IsLayoutPending());
  EXPECT_EQ(GuiPoint({76, 0}), row->MainTiles()[2]->GetPos());
  host.RunFrames(5);  // five steps: three, the remainder and the final (0, 0)
  EXPECT_EQ(1, row->IsLayoutPending());
  host.RunFrame();
  EXPECT_EQ(0, row->IsLayoutPending());
  EXPECT_EQ(GuiPoint({0, 18}), moving->GetPos());
  EXPECT_EQ(GuiPoint({76, 18}), row->MainTiles()[2]->GetPos());

  // A mover's 1530 still does it at once.
  moving->MoveTo(0, 300, 4, 0);
  host.RunFrame();
  EXPECT_LT(18, moving->GetY());
  row->Layout();
  EXPECT_EQ(1, row->IsLayoutPending());
  moving->StopMove();
  row->OnChildNotify(moving, kNotifyTilesSettled, 0, 0);
  EXPECT_EQ(0, row->IsLayoutPending());
  EXPECT_EQ(GuiPoint({0, 18}), moving->GetPos());
}

}  // namespace
