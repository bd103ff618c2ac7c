// The player area: arrangement by direction, meld order, From badges and
// which notifications reach the parent.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileComposite.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace {

using testing_support::Meld;
using testing_support::Tiles;

class PlayerMah : public testing_support::TileFixture {
 protected:
  PlayerMahUI* AddArea(int direction, int32_t x = 20, int32_t y = 20) {
    auto* area = new PlayerMahUI;
    area->SetFromFlag(1);
    EXPECT_EQ(1, area->Create("area", 1, 1, nullptr, 0));
    EXPECT_EQ(1, host.Root()->AddChild(area, x, y));
    area->SetDirection(1, direction);
    return area;
  }
};

TEST_F(PlayerMah, OwnSeatRunsAcross) {
  PlayerMahUI* area = AddArea(1);
  area->SetAll({Meld(1, {0x11, 0x12, 0x13}, 0, 0x11), Meld(4, {0x21, 0x21, 0x21, 0x21}, 1)},
               Tiles({0x31, 0x32, 0x33, 0x34}), Tiles({0x35}));
  const auto& m = area->Melds();
  ASSERT_EQ(2u, m.size());
  // Melds of 90 x 44 at y 26, then the 154 x 78 main row and the 40 x 78 second row.
  EXPECT_EQ(GuiPoint({0, 26}), m[0]->GetPos());
  EXPECT_EQ(GuiPoint({100, 26}), m[1]->GetPos());
  EXPECT_EQ(GuiPoint({200, 0}), area->GetMainHand()->GetPos());
  EXPECT_EQ(GuiPoint({364, 0}), area->GetSecondHand()->GetPos());
  EXPECT_EQ(GuiPoint({404, 78}), area->GetSize());
  EXPECT_EQ(1, area->GetSecondHand()->IsVisible());
  // The chow came from seat 0: badged; the concealed kong never is.
  EXPECT_EQ(1, m[0]->FromBadge()->IsVisible());
  EXPECT_EQ(0, m[1]->FromBadge()->IsVisible());
}

TEST_F(PlayerMah, SetAllPutsTwoTileMeldsLastAndShowsOneSecondTileOnly) {
  PlayerMahUI* area = AddArea(1);
  area->SetAll({Meld(2, {0x11, 0x11}, 0), Meld(2, {0x12, 0x12, 0x12}, 1), Meld(2, {0x13, 0x13, 0x13}, 3, 0x13)},
               Tiles({0x31}), Tiles({0x35, 0x36}));
  const auto& m = area->Melds();
  ASSERT_EQ(3u, m.size());
  EXPECT_EQ(3u, m[0]->Tiles().size());
  EXPECT_EQ(3u, m[1]->Tiles().size());
  EXPECT_EQ(2u, m[2]->Tiles().size());
  // A pung from the area's own seat (direction 1) shows no badge, one from seat 3 does.
  EXPECT_EQ(0, m[0]->FromBadge()->IsVisible());
  EXPECT_EQ(1, m[1]->FromBadge()->IsVisible());
  EXPECT_EQ(2, area->GetSecondHand()->GetTileCount());
  EXPECT_EQ(0, area->GetSecondHand()->IsVisible());
  // Refilling returns every meld to the pool and reuses them.
  area->SetAll({}, {}, {});
  EXPECT_TRUE(area->Melds().empty());
  EXPECT_EQ(0, area->GetMainHand()->IsVisible());
}

// A seat is rebuilt on every change: its melds' and rows' tiles go back to
// the pool and come out again for the tiles they showed, so only a tile
// that was not shown before makes its image.
TEST_F(PlayerMah, RebuildingASeatRemakesOnlyNewTiles) {
  PlayerMahUI* area = AddArea(1);
  const std::vector<CombMahData> melds = {Meld(1, {0x11, 0x12, 0x13}, 0, 0x11)};
  area->SetAll(melds, Tiles({0x31, 0x32, 0x33, 0x34}), Tiles({0x35}));
  host.Render();
  uint64_t before = MahTileCompositeBuildCount();
  area->SetAll(melds, Tiles({0x31, 0x32, 0x34, 0x35}), {});
  host.Render();
  EXPECT_EQ(0u, MahTileCompositeBuildCount() - before);
  before = MahTileCompositeBuildCount();
  area->SetAll(melds, Tiles({0x31, 0x32, 0x34, 0x35}), Tiles({0x36}));
  host.Render();
  EXPECT_EQ(1u, MahTileCompositeBuildCount() - before);
  EXPECT_EQ(1, area->GetSecondHand()->IsVisible());
}

TEST_F(PlayerMah, OtherDirections) {
  PlayerMahUI* right = AddArea(2, 500, 20);
  right->SetAll({Meld(1, {0x11, 0x12, 0x13}, 1), Meld(2, {0x21, 0x21, 0x21}, 1)}, Tiles({0x72, 0x72, 0x72}),
                Tiles({0x72}));
  // Column, reversed: second row, main row, then the melds last first at x -17.
  HandMahUI* main = right->GetMainHand();
  HandMahUI* second = right->GetSecondHand();
  EXPECT_EQ(GuiPoint({0, 0}), second->GetPos());
  EXPECT_EQ(GuiPoint({0, second->GetHeight() + 6}), main->GetPos());
  const int32_t top = second->GetHeight() + main->GetHeight() + 12;
  EXPECT_EQ(GuiPoint({-17, top}), right->Melds()[1]->GetPos());
  EXPECT_EQ(GuiPoint({-17, top + right->Melds()[1]->GetHeight() + 6}), right->Melds()[0]->GetPos());

  PlayerMahUI* top3 = AddArea(3, 20, 300);
  top3->SetAll({Meld(1, {0x11, 0x12, 0x13}, 1)}, {}, Tiles({0x72}));
  EXPECT_EQ(GuiPoint({26 + 6, 18}), top3->Melds()[0]->GetPos());

  PlayerMahUI* odd = AddArea(1, 20, 400);
  odd->SetDirection(1, 7);
  EXPECT_EQ(7, odd->GetDirection());
  EXPECT_EQ(MahTileStyle({1, 2, 0, 0}), odd->GetCombStyle());
  const GuiPoint size = odd->GetSize();
  odd->Layout();
  EXPECT_EQ(size, odd->GetSize());
}

TEST_F(PlayerMah, OnlyRowsRaise1524AndEnteringARowLowersTheOther) {
  PlayerMahUI* area = AddArea(1);
  area->SetAll({Meld(2, {0x12, 0x12, 0x12}, 0)}, Tiles({0x31, 0x32, 0x33}), Tiles({0x35}));
  host.RunFrame();
  ClearRecords();
  area->GetMainHand()->SendNotify(kNotifyHand, 7, 8);
  area->Melds()[0]->SendNotify(kNotifyHand, 9, 9);
  ASSERT_EQ(1, CountNotes(kNotifyHand));
  EXPECT_EQ(7u, Notes(kNotifyHand)[0].wparam);

  HandMahUI* second = area->GetSecondHand();
  second->RaiseTile(second->MainTiles()[0], 1);
  const GuiPoint main = area->GetMainHand()->GetWindowPos();
  host.Move(main.x + 10, main.y + 40);
  EXPECT_EQ(0, second->MainTiles()[0]->IsSelected());
  EXPECT_EQ(1, area->GetMainHand()->MainTiles()[0]->IsSelected());
  // The tile's press reaches the area's parent as 1544.
  host.Press(main.x + 10, main.y + 40);
  ASSERT_EQ(1, CountNotes(kNotifyTilePressed));
  EXPECT_EQ(0x31, Notes(kNotifyTilePressed)[0].lparam);
}

}  // namespace
