// Melds (arrangements, back order, the From badge) and the meld-choice list
// driven through the window's mouse routing.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/uiButton.h"

namespace {

using testing_support::Meld;
using testing_support::Tiles;

class CombMah : public testing_support::TileFixture {
 protected:
  CombMahUI* AddMeld(MahTileStyle style, const CombMahData& data, int32_t x = 50, int32_t y = 100) {
    CombMahUI* m = AcquireCombMahUI(host.Root());
    EXPECT_NE(nullptr, m);
    EXPECT_EQ(1, host.Root()->AddChild(m, x, y));
    m->SetStyle(style, 0);
    EXPECT_EQ(1, m->SetMeld(data, 1));
    return m;
  }
  static std::vector<GuiPoint> Places(const CombMahUI* m) {
    std::vector<GuiPoint> out;
    for (MahTileUI* t : m->Tiles()) out.push_back(t->GetPos());
    return out;
  }
  static std::vector<uint8_t> Codes(const CombMahUI* m) {
    std::vector<uint8_t> out;
    for (MahTileUI* t : m->Tiles()) out.push_back(t->GetEntry().code);
    return out;
  }
};

// Gather 2: tiles 30 x 44, W 30, H 44, O 10; gather 6 (turned): 34 x 28, W 34, H 22, O 8.
TEST_F(CombMah, Arrangements) {
  struct Case {
    const char* name;
    MahTileStyle style;
    CombMahData meld;
    std::vector<GuiPoint> places;
    GuiPoint size;
  } cases[] = {
      {"exposed kong", {1, 2, 0, 0}, Meld(3, {0x11, 0x11, 0x11, 0x11}, 0),
       {{0, 0}, {30, 0}, {60, 0}, {30, -10}}, {90, 44}},
      {"pung down", {1, 6, 1, 0}, Meld(2, {0x21, 0x21, 0x21}, 0), {{0, 0}, {0, 22}, {0, 44}}, {34, 72}},
      {"kong down", {1, 6, 1, 0}, Meld(4, {0x21, 0x21, 0x21, 0x21}, 1),
       {{0, 0}, {0, 22}, {0, 44}, {0, 14}}, {34, 72}},
      {"chow across", {1, 2, 0, 0}, Meld(1, {0x31, 0x32, 0x33}, 0), {{0, 0}, {30, 0}, {60, 0}}, {90, 44}},
      {"two-tile row", {1, 2, 0, 0}, Meld(1, {0x31, 0x32}, 0), {{0, 0}, {30, 0}}, {60, 44}},
      {"set meld of five", {1, 2, 0, 0}, Meld(8, {0x41, 0x42, 0x43, 0x44, 0x41}, 0),
       {{0, 0}, {30, 0}, {60, 0}, {0, -10}, {30, -10}}, {90, 88}},
  };
  for (const Case& k : cases) {
    CombMahUI* m = AddMeld(k.style, k.meld);
    EXPECT_EQ(k.places, Places(m)) << k.name;
    EXPECT_EQ(k.size, m->GetSize()) << k.name;
  }
  // A kong of two tiles places nothing and keeps its size.
  CombMahUI* m = AddMeld({1, 2, 0, 0}, Meld(1, {0x11, 0x12, 0x13}, 0));
  m->SetMeld(Meld(3, {0x11, 0x11}, 0), 1);
  EXPECT_EQ(GuiPoint({90, 44}), m->GetSize());
  EXPECT_EQ(std::vector<GuiPoint>({{0, 0}, {0, 0}}), Places(m));
}

TEST_F(CombMah, BackOrderKongKeepsItsFourthTileOnTop) {
  CombMahUI* m = AddMeld({1, 12, 0, 1}, Meld(3, {0x11, 0x12, 0x13, 0x14}, 0));
  EXPECT_EQ(std::vector<uint8_t>({0x13, 0x12, 0x11, 0x14}), Codes(m));
  EXPECT_EQ(std::vector<GuiPoint>({{0, 0}, {26, 0}, {52, 0}, {26, -8}}), Places(m));
  const auto& t = m->Tiles();
  EXPECT_GT(m->GetChildIndex(t[3]), m->GetChildIndex(t[1]));
  // Each earlier meld tile lies above the later ones: 0x11 over 0x12 over 0x13.
  EXPECT_LT(m->GetChildIndex(t[0]), m->GetChildIndex(t[1]));
  EXPECT_LT(m->GetChildIndex(t[1]), m->GetChildIndex(t[2]));
  for (int i = 0; i < 3; ++i) EXPECT_LT(m->GetChildIndex(m->ShadowPiece(i)), m->GetChildIndex(t[0]));
  EXPECT_EQ(m->GetChildCount() - 1, m->GetChildIndex(m->FromBadge()));
}

TEST_F(CombMah, FromBadgeSitsOnTheClaimedTile) {
  CombMahUI* m = AcquireCombMahUI(host.Root());
  ASSERT_EQ(1, host.Root()->AddChild(m, 50, 100));
  m->SetStyle({1, 2, 0, 0}, 0);  // group 1 as before: the badge is bound all the same
  m->SetFromVisible(1);
  ASSERT_EQ(1, m->SetMeld(Meld(1, {0x31, 0x32, 0x33}, 2, 0x32), 1));
  GUI* badge = m->FromBadge();
  // The data set's badge frame is 36 x 36, centred on the 30 x 44 cell of
  // the second tile: (30 - 36) / 2 = -3 across, (44 - 36) / 2 = 4 down.
  EXPECT_EQ(GuiPoint({36, 36}), badge->GetSize());
  EXPECT_EQ(GuiPoint({30 - 3, 4}), badge->GetPos());
  EXPECT_EQ(2, badge->GetCurrentFrameIndex());
  EXPECT_EQ(1, badge->IsVisible());
  struct Case {
    uint8_t kind;
    int shown;
  } cases[] = {{1, 1}, {2, 1}, {3, 1}, {4, 0}, {5, 1}, {8, 0}};
  for (const Case& k : cases) {
    m->SetMeld(Meld(k.kind, {0x31, 0x31, 0x31, 0x31}, 3, 0x31), 1);
    m->SetFromVisible(1);
    EXPECT_EQ(k.shown, badge->IsVisible()) << int(k.kind);
  }
  // Without a claimed tile the badge stays where the last meld put it.
  EXPECT_EQ(GuiPoint({-3, 4}), badge->GetPos());
  m->SetMeld(Meld(1, {0x35, 0x36, 0x37}, 0), 1);
  EXPECT_EQ(GuiPoint({-3, 4}), badge->GetPos());
}

TEST_F(CombMah, ChoiceListSizesAndHighlightsTheFirstRow) {
  auto* list = new CombMahListUI;
  ASSERT_EQ(1, list->Create("list", 1, 1, nullptr, 0));
  ASSERT_EQ(1, host.Root()->AddChild(list, 20, 20));
  EXPECT_EQ(GuiPoint({236, 126}), list->GetSize());
  list->AddMeld(Meld(1, {0x11, 0x12, 0x13}, 0));
  // Rows of three tiles: 90 x 62, centred in the 216-wide panel.
  ASSERT_EQ(1u, list->Items().size());
  EXPECT_EQ(GuiPoint({216, 102}), list->GetSize());
  EXPECT_EQ(GuiPoint({63, 11}), list->Items()[0]->GetPos());
  EXPECT_EQ(GuiPoint({61, 27}), list->Ring()->GetPos());
  EXPECT_EQ(GuiPoint({94, 48}), list->Ring()->GetSize());
  list->AddMeld(Meld(1, {0x12, 0x13, 0x14}, 0));
  list->AddMeld(Meld(1, {0x13, 0x14, 0x15}, 0));
  EXPECT_EQ(GuiPoint({216, 3 * 62 + 40}), list->GetSize());
  EXPECT_EQ(11 + 2 * 62, list->Items()[2]->GetY());
  EXPECT_EQ(1, list->Pointer()->IsVisible());
  const GuiPoint p = list->Pointer()->GetSize();
  EXPECT_EQ(GuiPoint({216 - p.x - 5, 11 + 16 + (62 - 18 - p.y) / 2}), list->Pointer()->GetPos());
  // Refilling keeps only the new rows besides the four frame children.
  list->Clear();
  list->AddMeld(Meld(1, {0x21, 0x22, 0x23}, 0));
  list->AddMeld(Meld(1, {0x22, 0x23, 0x24}, 0));
  host.RunFrame();
  EXPECT_EQ(2u, list->Items().size());
  EXPECT_EQ(6, list->GetChildCount());
}

TEST_F(CombMah, HoveringAndPressingRowsReportTheirRecords) {
  auto* list = new CombMahListUI;
  ASSERT_EQ(1, list->Create("list", 1, 1, nullptr, 0));
  ASSERT_EQ(1, host.Root()->AddChild(list, 20, 20));
  list->AddMeld(Meld(1, {0x11, 0x12, 0x13}, 0));
  list->AddMeld(Meld(1, {0x12, 0x13, 0x14}, 0));
  list->AddMeld(Meld(1, {0x13, 0x14, 0x15}, 0, 0x13));
  host.RunFrame();
  ClearRecords();
  // The third row's tiles: x 63..153, y 11 + 124 + 18 .. + 44.
  const int32_t x = 20 + 63 + 45, y = 20 + 135 + 40;
  host.Move(x, y);
  auto choices = Notes(kNotifyMeldChoice);
  ASSERT_EQ(1u, choices.size());
  EXPECT_EQ(uintptr_t{kNotifyMouseEnter}, choices[0].wparam);
  const auto* record = reinterpret_cast<const CombMahData*>(choices[0].lparam);
  EXPECT_EQ(list->Record(2), record);
  EXPECT_EQ(0x13, record->list3[0].code);
  const GuiPoint p = list->Pointer()->GetSize();
  host.RunFrames(7);  // five steps, a remainder and the closing (0, 0)
  EXPECT_EQ(135 + 16 + (62 - 18 - p.y) / 2, list->Pointer()->GetY());
  EXPECT_EQ(135 + 16, list->Ring()->GetY());
  host.Press(x, y);
  host.Release(x, y);
  choices = Notes(kNotifyMeldChoice);
  ASSERT_EQ(2u, choices.size());  // the release sends nothing
  EXPECT_EQ(uintptr_t{kNotifyLButton}, choices[1].wparam);
  host.Move(400, 400);
  choices = Notes(kNotifyMeldChoice);
  ASSERT_EQ(3u, choices.size());
  EXPECT_EQ(uintptr_t{kNotifyMouseLeave}, choices[2].wparam);
  // The close button hides the list.
  GUI* close = list->CloseButton();
  const GuiPoint c = close->GetWindowPos();
  host.Click(c.x + 5, c.y + 5);
  EXPECT_EQ(0, list->IsVisible());
}

}  // namespace
