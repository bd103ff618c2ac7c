// The card hand through real input: sizes and places, clicks, drag
// selection, reading the selection, removing cards, groups and tokens.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/ui/controls/cards/CardFixture.h"
#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/DataNames.h"

namespace {

class PlayCards : public testing_support::CardFixture {
 protected:
  static constexpr int32_t kX = 40, kY = 60;  // where the hand sits
  // A point on the visible strip of card i (unselected) of a one-row hand.
  static GuiPoint Strip(int i, int32_t dx = 5) { return {kX + 20 * i + dx, kY + 20 + 50}; }
  void Drag(GuiPoint from, GuiPoint to) {
    host.Move(from.x, from.y);
    host.Press(from.x, from.y);
    host.Move(to.x, to.y);
    host.RunFrame();
    host.Release(to.x, to.y);
  }
};

TEST_F(PlayCards, MeasuresItsCardsInRowsAndPlacesThem) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 13));
  EXPECT_EQ(311, hand->GetWidth());
  EXPECT_EQ(116, hand->GetHeight());
  const auto cards = CardsOf(hand);
  ASSERT_EQ(13u, cards.size());
  for (int i = 0; i < 13; ++i) EXPECT_EQ(GuiPoint({20 * i, 20}), cards[i]->GetPos()) << i;

  hand->SetLineLimit(5);
  hand->Layout(1, 1);
  EXPECT_EQ(151, hand->GetWidth());
  EXPECT_EQ(148, hand->GetHeight());
  // Rows of 5, 5 and 3, each starting again at the block's left edge.
  EXPECT_EQ(GuiPoint({80, 20}), cards[4]->GetPos());
  EXPECT_EQ(GuiPoint({0, 36}), cards[5]->GetPos());
  EXPECT_EQ(GuiPoint({0, 52}), cards[10]->GetPos());
  EXPECT_EQ(GuiPoint({40, 52}), cards[12]->GetPos());

  int32_t w = -1, h = -1;
  EXPECT_EQ(1, hand->MeasureSize(&w, &h, 5));  // the last count on one row
  EXPECT_EQ(151, w);
  EXPECT_EQ(116, h);
  EXPECT_EQ(1, hand->MeasureSize(&w, &h, 6));  // the first on two
  EXPECT_EQ(151, w);
  EXPECT_EQ(132, h);
}

// A hand that takes a size of its own after fitting, as a bound hand does.
class FixedHand : public uiPlayCards {
 public:
  void OnLayoutDone() override { SetSize(400, 200); }
};

TEST_F(PlayCards, AlignsTheBlockInsideALargerHand) {
  auto* hand = new FixedHand;
  ASSERT_EQ(1, hand->Create("fixed", 10, 10, nullptr, 0));
  Add(hand, kX, kY);
  hand->SetCardsFromVector(Values(1, 3), 0);
  // VerAlignType places the block across, HorAlignType down.
  struct Row {
    int32_t ver, hor;
    GuiPoint first;
  } rows[] = {{0, 0, {(400 - 111) / 2, (200 - 116) / 2 + 20}}, {1, 1, {400 - 111, 200 - 116 + 20}},
              {-1, -1, {0, 20}}, {2, -2, {0, 20}}, {0, 1, {(400 - 111) / 2, 200 - 116 + 20}}};
  for (const Row& r : rows) {
    hand->SetVerAlignType(r.ver);
    hand->SetHorAlignType(r.hor);
    hand->Layout(1, 1);
    EXPECT_EQ(r.first, CardsOf(hand)[0]->GetPos()) << r.ver << " " << r.hor;
  }
}

TEST_F(PlayCards, ExtremeSpacingsAreCutRatherThanOverflowing) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 13));
  hand->SetColsSpacing(INT32_MAX);
  hand->SetPopupSpacing(INT32_MAX);
  hand->SetLineSpacing(INT32_MIN);
  hand->SetLineLimit(2);
  hand->Layout(1, 1);
  int32_t w = 0, h = 0;
  ASSERT_EQ(1, hand->MeasureSize(&w, &h, 0));
  EXPECT_EQ(32767, w);
  EXPECT_EQ(-32767, h);
  hand->SetCardSelected(CardsOf(hand)[0], 1, 1);
  hand->SetCheckRect(1);
  host.Move(kX + 5, kY + 5);
  host.Press(kX + 5, kY + 5);
  host.Move(kX + 50, kY + 50);
  host.RunFrame();
  host.Release(kX + 50, kY + 50);
}

TEST_F(PlayCards, AClickTogglesTheCardByPopupSpacingAndSends36) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 13));
  hand->SetCheckRect(1);
  uiCard* third = CardsOf(hand)[2];
  host.Click(Strip(2).x, Strip(2).y);
  EXPECT_EQ(1, third->IsSelected());
  EXPECT_EQ(GuiPoint({40, 0}), third->GetPos());
  const auto clicks = Notes(kNotifyLButton);
  ASSERT_EQ(1u, clicks.size());
  EXPECT_EQ(hand, clicks[0].sender);
  EXPECT_EQ(uintptr_t{kMouseClick}, clicks[0].wparam);
  EXPECT_EQ(3, clicks[0].lparam);
  EXPECT_EQ(0, CountNotes(kNotifyDragSelected));
  host.Click(Strip(2).x, Strip(2).y - 20);
  EXPECT_EQ(0, third->IsSelected());
  EXPECT_EQ(GuiPoint({40, 20}), third->GetPos());
}

TEST_F(PlayCards, ADoubleClickTogglesOnceAndTheRightButtonIsPassedOn) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 13));
  uiCard* first = CardsOf(hand)[0];
  host.DoubleClick(Strip(0).x, Strip(0).y);
  EXPECT_EQ(1, first->IsSelected());  // the click toggled, the double click did not
  EXPECT_EQ((std::vector<uintptr_t>{kMouseClick, kMouseDoubleClick}), NoteParams(kNotifyLButton));
  ClearRecords();
  host.RightClick(Strip(5).x, Strip(5).y);
  const auto right = Notes(kNotifyRButton);
  ASSERT_FALSE(right.empty());
  for (const NotifyRecord& n : right) EXPECT_EQ(hand, n.sender);
  EXPECT_EQ(0, CountNotes(kNotifyLButton));
}

TEST_F(PlayCards, APressBesideTheCardsPassesToWhatLiesUnder) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 3));
  hand->SetSize(300, 116);  // wider than its cards
  host.Move(5, 5);
  EXPECT_EQ(CardsOf(hand)[0], host.Root()->HitTest(Strip(0).x, Strip(0).y, 1));
  EXPECT_EQ(host.Root(), host.Root()->HitTest(kX + 250, kY + 50, 1));
}

TEST_F(PlayCards, DragSelection) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 6));
  hand->SetCheckRect(1);
  const auto cards = CardsOf(hand);
  // Within one card's strip (released below the hand, so no click): nothing.
  Drag(Strip(1, 2), {Strip(1, 15).x, kY + 130});
  EXPECT_EQ(0, CountNotes(kNotifyDragSelected));
  for (uiCard* c : cards) EXPECT_EQ(0, c->IsSelected());

  // Over two unselected cards: the overlay marks them while dragging, and
  // both are selected with one 2027.
  host.Move(Strip(1).x, Strip(1).y);
  host.Press(Strip(1).x, Strip(1).y);
  EXPECT_EQ(1, hand->IsDragActive());
  host.Move(Strip(2).x, Strip(2).y + 10);
  host.RunFrame();
  EXPECT_EQ(0, cards[0]->OverlayLayer()->GetAlpha());
  EXPECT_EQ(60, cards[1]->OverlayLayer()->GetAlpha());
  EXPECT_EQ(60, cards[2]->OverlayLayer()->GetAlpha());
  EXPECT_EQ(0, cards[3]->OverlayLayer()->GetAlpha());
  host.Release(Strip(2).x, Strip(2).y + 10);
  EXPECT_EQ(1, CountNotes(kNotifyDragSelected));
  EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0, 0}),
            (std::vector<int>{cards[0]->IsSelected(), cards[1]->IsSelected(), cards[2]->IsSelected(),
                              cards[3]->IsSelected(), cards[4]->IsSelected(), cards[5]->IsSelected()}));
  EXPECT_EQ(0, cards[1]->GetY());  // popped up
  EXPECT_EQ(0, cards[1]->OverlayLayer()->GetAlpha());

  // Over the same two, now selected: both unselected.
  ClearRecords();
  Drag({Strip(1).x, Strip(1).y - 20}, {Strip(2).x, Strip(2).y - 10});
  EXPECT_EQ(1, CountNotes(kNotifyDragSelected));
  EXPECT_EQ(0, cards[1]->IsSelected());
  EXPECT_EQ(0, cards[2]->IsSelected());

  // One selected and two unselected crossed: the unselected join it.
  hand->SelectByValues(std::vector<uint8_t>{4}.data(), 1);
  ClearRecords();
  Drag(Strip(2), Strip(4, 2));
  EXPECT_EQ(1, CountNotes(kNotifyDragSelected));
  EXPECT_EQ(1, cards[2]->IsSelected());
  EXPECT_EQ(1, cards[3]->IsSelected());
  EXPECT_EQ(1, cards[4]->IsSelected());
}

TEST_F(PlayCards, APressOutsideTheHandStartsNoDragAndLeavesTheFocus) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 6));
  hand->SetCheckRect(1);
  auto* edit = new GUI;
  ASSERT_EQ(1, edit->Create("edit", 100, 20, nullptr, 0));
  Add(edit, 400, 400);
  edit->SetShellRole(kRoleFocus);
  host.Click(450, 410);
  EXPECT_EQ(0, hand->IsDragActive());
  EXPECT_EQ(edit, hand->GetShellRole(kRoleFocus));
  // A press on the hand drags, and still leaves the focus where it was.
  host.Move(Strip(0).x, Strip(0).y);
  host.Press(Strip(0).x, Strip(0).y);
  EXPECT_EQ(1, hand->IsDragActive());
  EXPECT_EQ(edit, hand->GetShellRole(kRoleFocus));
  host.Release(Strip(0).x, Strip(0).y);
  EXPECT_EQ(0, hand->IsDragActive());
  // The last pixel inside the hand starts a drag, the first outside does not.
  host.Press(kX + hand->GetWidth() - 1, kY + 5);
  EXPECT_EQ(1, hand->IsDragActive());
  host.Release(kX + hand->GetWidth() - 1, kY + 5);
  host.Press(kX + hand->GetWidth(), kY + 5);
  EXPECT_EQ(0, hand->IsDragActive());
  host.Release(kX + hand->GetWidth(), kY + 5);
}

TEST_F(PlayCards, ReadsTheSelection) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 6));
  std::vector<uint8_t> out{99};
  EXPECT_EQ(0, hand->GetSelectedSpan(&out));
  EXPECT_TRUE(out.empty());
  const uint8_t picks[] = {2, 5, 42};  // 42: no such card, skipped
  EXPECT_EQ(2, hand->SelectByValues(picks, 3));
  EXPECT_EQ(4, hand->GetSelectedSpan(&out));
  EXPECT_EQ(Values(2, 5), out);
  EXPECT_EQ(2, hand->GetSelectedCards(&out));
  EXPECT_EQ((std::vector<uint8_t>{2, 5}), out);
  const auto all = Values(1, 6);
  hand->SelectByValues(all.data(), 6);
  std::vector<uint8_t> shown;
  EXPECT_EQ(6, hand->GetShownCards(&shown));
  hand->GetSelectedSpan(&out);
  EXPECT_EQ(shown, out);
  EXPECT_EQ(6, hand->UnselectAll());
  EXPECT_EQ(0, hand->GetSelectedCards(&out));
}

TEST_F(PlayCards, ARepeatedValueSelectsAnotherCardEachTime) {
  uiPlayCards* hand = AddHand(kX, kY, {3, 3, 5, 3});
  std::vector<uint8_t> out;
  // Two of three 3s, then all three and the 5, then a fourth 3 that the
  // hand lacks.
  const uint8_t twice[] = {3, 3};
  EXPECT_EQ(2, hand->SelectByValues(twice, 2));
  EXPECT_EQ(2, hand->GetSelectedCards(&out));
  EXPECT_EQ((std::vector<uint8_t>{3, 3}), out);
  const uint8_t thrice[] = {3, 5, 3, 3};
  EXPECT_EQ(4, hand->SelectByValues(thrice, 4));
  EXPECT_EQ(4, hand->GetSelectedCards(&out));
  const uint8_t fourTimes[] = {3, 3, 3, 3};
  EXPECT_EQ(3, hand->SelectByValues(fourTimes, 4));
  hand->GetSelectedCards(&out);
  EXPECT_EQ((std::vector<uint8_t>{3, 3, 3}), out);
}

TEST_F(PlayCards, RemovesOneCardPerValue) {
  uiPlayCards* hand = AddHand(kX, kY, {1, 2, 3, 4, 5, 6});
  const size_t pooled = CardPoolSize();
  EXPECT_EQ(3, hand->RemoveCards({90, 91, 92}, 1));
  std::vector<uint8_t> shown;
  hand->GetShownCards(&shown);
  EXPECT_EQ((std::vector<uint8_t>{4, 5, 6}), shown);
  EXPECT_EQ(pooled + 3, CardPoolSize());
  // Known values go first; an unknown one takes the first card left.
  EXPECT_EQ(2, hand->RemoveCards({6, 77}, 1));
  shown.clear();
  hand->GetShownCards(&shown);
  EXPECT_EQ((std::vector<uint8_t>{5}), shown);
  EXPECT_EQ(1, hand->RemoveAllCards(1));
  EXPECT_EQ(0, hand->CountVisibleCards());
  EXPECT_EQ(71, hand->GetWidth());  // an empty hand keeps its size
}

TEST_F(PlayCards, AnUnknownGroupKeepsTheImagesAndTheSize) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 4));
  EXPECT_EQ(1, hand->SetGroupId(9, 1));
  EXPECT_EQ(9, hand->GetGroupId());
  EXPECT_EQ(131, hand->GetWidth());
  int32_t w = 0;
  EXPECT_EQ(0, hand->MeasureSize(&w, nullptr, 0));
  for (uiCard* c : CardsOf(hand)) {
    EXPECT_EQ(9, c->GetGroup());
    EXPECT_STREQ(kResCardsSurface, c->SurfaceLayer()->GetResourceName());
    EXPECT_EQ(c->GetValue() - 1, c->SurfaceLayer()->GetCurrentFrameIndex());
  }
  hand->SetGroupId(0, 1);
  EXPECT_EQ(131, hand->GetWidth());
}

TEST_F(PlayCards, TokensComeBackOnceTheirWorkIsOver) {
  uiPlayCards* hand = AddHand(kX, kY, Values(1, 3));
  // A new token gives the waiting one back.
  hand->SetPendingToken(4);
  hand->SetPendingToken(5);
  ASSERT_EQ(1, CountNotes(kNotifyTokenDone));
  EXPECT_EQ(4, Notes(kNotifyTokenDone)[0].lparam);
  struct Row {
    int32_t flyStyle;
    int cards;
    int immediate;
    bool atOnce;
  } rows[] = {
      {0, 3, 0, true},    // no animation: nothing will report
      {1, 3, 1, true},    // an immediate layout
      {1, 0, 0, true},    // animated, but no flight starts
      {1, 3, 0, false},   // animated: after the flights
  };
  for (const Row& r : rows) {
    hand->SetCardsFromVector(Values(1, r.cards), 1);
    hand->SetFlyStyle(r.flyStyle);
    ClearRecords();
    hand->SetPendingToken(7);
    for (uiCard* c : CardsOf(hand)) c->SetPos(0, 0);
    hand->Layout(r.immediate, 1);
    EXPECT_EQ(r.atOnce ? 1 : 0, CountNotes(kNotifyTokenDone)) << r.flyStyle << " " << r.cards;
    host.RunFrames(12);
    ASSERT_EQ(1, CountNotes(kNotifyTokenDone)) << r.flyStyle << " " << r.cards;
    EXPECT_EQ(7, Notes(kNotifyTokenDone)[0].lparam);
    EXPECT_EQ(0, hand->GetPendingToken());
  }
}

}  // namespace
