// The cards list: its layout arithmetic, the hint under the mouse, picking a
// row, the close button and the reuse of rows.
#include <gtest/gtest.h>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/ui/controls/cards/CardFixture.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/mahjong/uiCardsList.h"

namespace {

// Puts a uiCardsList into the scene and checks its geometry, hover effect, picking, closing and
// row reuse. Each row bundles a caption, a hand of cards and a hint that covers the hand. AddRow
// fills a row from the spare ones when there are some, ClearRows detaches the rows and keeps them
// as spares, and DestroySpareRows empties that store. The fixture creates the font that the list
// uses and destroys it before the base fixture tears down the scene.
class CardsList : public testing_support::CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    list = new uiCardsList;
    ASSERT_EQ(1, list->Create("list", 1, 1, nullptr, 0));
    Add(list, 30, 20);
    font = CreateXFont("宋体", 12, 0, 0);
    list->SetFont(font);
  }
  void TearDown() override {
    DestroyXFont(font);
    CardFixture::TearDown();
  }
  // Restores PopupSpacing (rows take 0) so that the hands measure as on a table.
  void Relayout(const CardsListRow& row, int32_t lineLimit) {
    row.cards->SetPopupSpacing(20);
    row.cards->SetLineLimit(lineLimit);
    row.cards->Layout(1, 1);
  }
  uiCardsList* list = nullptr;
  FontHandle font = 0;
};

TEST_F(CardsList, AnEmptyListIsTwentySquareWithItsCloseButton) {
  list->Layout();
  // With no rows only the margins remain, 10 on each side.
  EXPECT_EQ(20, list->GetWidth());
  EXPECT_EQ(20, list->GetHeight());
  uiButton* close = list->CloseButton();
  ASSERT_NE(nullptr, close);
  EXPECT_EQ(GuiPoint({20 - close->GetWidth() - 1, 1}), close->GetPos());
}

TEST_F(CardsList, RowsStackWithTheirCaptionsAbove) {
  ASSERT_EQ(1, list->AddRow(Values(1, 13), "A", 1));
  ASSERT_EQ(1, list->AddRow(Values(14, 26), "B", 2));
  const auto& rows = list->Rows();
  ASSERT_EQ(2u, rows.size());
  EXPECT_EQ(12, rows[0].typeName->GetHeight());
  EXPECT_EQ(0, rows[0].cards->GetPopupSpacing());
  EXPECT_EQ(0, rows[0].cards->IsEnabled());
  // A limit of 0 keeps all 13 cards on one line: 12 * 20 + 71 = 311 wide and 96 + 20 = 116 high.
  Relayout(rows[0], 0);
  // Five cards to a line give 4 * 20 + 71 = 151 across, and the two further lines add 16 each: 116
  // + 32 = 148.
  Relayout(rows[1], 5);
  EXPECT_EQ(GuiPoint({311, 116}), rows[0].cards->GetSize());
  EXPECT_EQ(GuiPoint({151, 148}), rows[1].cards->GetSize());
  // The hands changed size after AddRow, so the list has to be laid out again before it is
  // measured.
  list->Layout();
  // The widest hand, 311, plus both margins.
  EXPECT_EQ(331, list->GetWidth());
  EXPECT_EQ(20 + (12 + 3 + 116 + 10) + (12 + 3 + 148 + 10), list->GetHeight());
  EXPECT_EQ(GuiPoint({10, 10}), rows[0].typeName->GetPos());
  EXPECT_EQ(GuiPoint({10, 25}), rows[0].cards->GetPos());
  // The first row takes 12 + 3 + 116 + 10 = 141, so the second caption starts at 10 + 141.
  EXPECT_EQ(GuiPoint({10, 151}), rows[1].typeName->GetPos());
  EXPECT_EQ(rows[1].cards->GetPos(), rows[1].hint->GetPos());
  EXPECT_EQ(rows[1].cards->GetSize(), rows[1].hint->GetSize());
  EXPECT_EQ(GuiPoint({331 - list->CloseButton()->GetWidth() - 1, 1}), list->CloseButton()->GetPos());
}

TEST_F(CardsList, TheHintGoesOpaqueUnderTheMouse) {
  ASSERT_EQ(1, list->AddRow(Values(1, 4), "A", 1));
  const CardsListRow& row = list->Rows()[0];
  const GuiPoint on{row.hint->GetWindowX() + 20, row.hint->GetWindowY() + 20};
  host.Move(on.x, on.y);
  host.Render();
  const uint32_t lit = host.PixelAt(on.x, on.y);
  // x 5 lies left of the list, which starts at 30, so the mouse is off the row.
  host.Move(5, 300);
  host.Render();
  const uint32_t dark = host.PixelAt(on.x, on.y);
  // The two states are compared with each other, not with fixed colours, so the test doesn't
  // depend on the card images. Going back to the row must then give the first pixel again.
  EXPECT_NE(lit, dark);
  host.Move(on.x, on.y);
  host.Render();
  EXPECT_EQ(lit, host.PixelAt(on.x, on.y));
}

TEST_F(CardsList, APressOnARowReportsItsValueAndHidesTheList) {
  // The values 41 and 42 can't be mistaken for row indexes, so the note proves that it carries
  // AddRow's last argument.
  ASSERT_EQ(1, list->AddRow({1, 2, 3}, "A", 41));
  ASSERT_EQ(1, list->AddRow({4, 5}, "B", 42));
  const CardsListRow& second = list->Rows()[1];
  // Cards are 20 apart, so x 30 falls on the second card, the one checked for selection below.
  const GuiPoint on{second.cards->GetWindowX() + 30, second.cards->GetWindowY() + 30};
  uiCard* card = CardsOf(second.cards)[1];
  host.Move(on.x, on.y);
  host.Press(on.x, on.y);
  // The pick is read before the release: the press alone sends it and hides the list. The release
  // that follows must not send another.
  const auto picks = Notes(kNotifyCardsPicked);
  ASSERT_EQ(1u, picks.size());
  EXPECT_EQ(uintptr_t{42}, picks[0].wparam);
  EXPECT_EQ(0, list->IsVisible());
  host.Release(on.x, on.y);
  EXPECT_EQ(0, card->IsSelected());  // the row's hand takes no clicks
  EXPECT_EQ(1, CountNotes(kNotifyCardsPicked));
}

TEST_F(CardsList, TheCloseButtonHidesTheList) {
  ASSERT_EQ(1, list->AddRow({1, 2, 3}, "A", 1));
  uiButton* close = list->CloseButton();
  host.Click(close->GetWindowX() + 5, close->GetWindowY() + 5);
  EXPECT_EQ(0, list->IsVisible());
  // Closing is not a pick, so no row value is reported.
  EXPECT_EQ(0, CountNotes(kNotifyCardsPicked));
}

TEST_F(CardsList, RowsStopAtTheLimitUntilCleared) {
  for (size_t i = 0; i < uiCardsList::kMaxRows; ++i) ASSERT_EQ(1, list->AddRow({1, 2}, "A", 1)) << i;
  // A full list refuses with 0 and keeps its rows as they are.
  EXPECT_EQ(0, list->AddRow({3}, "B", 2));
  EXPECT_EQ(uiCardsList::kMaxRows, list->Rows().size());
  list->ClearRows();
  EXPECT_EQ(1, list->AddRow({3}, "B", 2));
}

TEST_F(CardsList, ARefillReusesTheSpareRows) {
  ASSERT_EQ(1, list->AddRow({1, 2}, "A", 1));
  ASSERT_EQ(1, list->AddRow({3, 4}, "B", 2));
  // These are copies because ClearRows empties the list's own rows. The pointers in them stay
  // usable, since the controls are kept as spares.
  const CardsListRow first = list->Rows()[0], second = list->Rows()[1];
  list->ClearRows();
  EXPECT_TRUE(list->Rows().empty());
  EXPECT_EQ(2u, list->SpareRowCount());
  EXPECT_EQ(nullptr, first.cards->GetParent());
  ASSERT_EQ(1, list->AddRow({5}, "C", 3));
  ASSERT_EQ(1, list->AddRow({6, 7, 8}, "D", 4));
  // The last row released is the first taken again.
  EXPECT_EQ(second.cards, list->Rows()[0].cards);
  EXPECT_EQ(first.hint, list->Rows()[1].hint);
  EXPECT_STREQ("D", list->Rows()[1].typeName->GetText());
  // This row held two cards before; a reused hand must show just its new ones.
  EXPECT_EQ(3, list->Rows()[1].cards->CountVisibleCards());
  EXPECT_EQ(0u, list->SpareRowCount());
  // Both rows are in use again, so they have to become spares before DestroySpareRows can reach
  // them.
  list->ClearRows();
  list->DestroySpareRows();
  EXPECT_EQ(0u, list->SpareRowCount());
}

}  // namespace
