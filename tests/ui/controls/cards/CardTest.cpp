// The single card: frames by value, the pending value of a flight, the
// layers' alpha ramps, the art lookup and the card pool.
#include <gtest/gtest.h>

#include <string>

#include "tests/ui/controls/cards/CardFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/mahjong/CardArtConfig.h"

namespace {

// Runs one card at a time through direct calls, host frames and mouse input, then reads the
// outcome back from its layers, caption, position and notes. AddCard takes the card from the
// shared pool and puts it into the scene. Alpha ramps and flights advance with the host's frames,
// so the number of frames run before an expectation is part of that expectation. Ramp runs one
// frame before each sample, which makes its first entry the alpha after one step, not the starting
// alpha. The last two tests hand cards back themselves and compare pool sizes taken just
// beforehand.
class Card : public testing_support::CardFixture {
 protected:
  uiCard* AddCard(int32_t x, int32_t y) {
    uiCard* card = TakeCard();
    EXPECT_NE(nullptr, card);
    return Add(card, x, y);
  }
  // The layer's alpha after each of n frames.
  std::vector<int> Ramp(AlphaRampLayer* layer, int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) {
      host.RunFrame();
      out.push_back(layer->GetAlpha());
    }
    return out;
  }
};

TEST_F(Card, ValueVShowsFrameVMinusOneAndZeroShowsTheBack) {
  uiCard* card = AddCard(10, 10);
  EXPECT_EQ(kCardBackValue, card->GetValue());  // a new card
  EXPECT_EQ(71, card->GetWidth());
  EXPECT_EQ(96, card->GetHeight());
  struct Row {
    uint8_t value;
    // Values 55 and 0 both land on frame 54, the back, but the caption still tells them apart as
    // CARD[55] and CARD[0].
    int frame;
  } rows[] = {{1, 0}, {2, 1}, {54, 53}, {55, 54}, {0, 54}};
  for (const Row& r : rows) {
    card->SetValue(r.value);
    EXPECT_EQ(r.frame, card->SurfaceLayer()->GetCurrentFrameIndex()) << int(r.value);
    EXPECT_EQ("CARD[" + std::to_string(r.value) + "]", card->GetCaption());
  }
}

TEST_F(Card, APendingValueShowsWhenTheFlightEnds) {
  uiCard* card = AddCard(10, 10);
  card->SetValue(3);
  card->SetPending(9);
  // The return value is 1 even though the value is dropped, so a caller can't learn from it that a
  // pending value blocked the change.
  EXPECT_EQ(1, card->SetValue(4));  // ignored while the value waits
  EXPECT_EQ(3, card->GetValue());
  card->SetFlightDelay(2);
  EXPECT_EQ(GuiPoint({5, 5}), card->ShadowLayer()->GetPos());
  card->SetFlySteps(4);
  ASSERT_EQ(1, card->MoveToDecel(110, 60, card->GetFlySteps(), 1));
  EXPECT_EQ(2 + 4 + 1, card->GetMoveTarget(nullptr));  // delay, glide, end step
  // Six of the seven frames cover the delay and the glide. The pending value, the note and the
  // resets of shadow and fly steps all belong to the end step, so nothing may show yet.
  host.RunFrames(6);
  EXPECT_EQ(3, card->GetValue());
  EXPECT_EQ(0, CountNotes(kNotifyCardMoveEnd));
  host.RunFrame();
  EXPECT_EQ(GuiPoint({110, 60}), card->GetPos());
  EXPECT_EQ(9, card->GetValue());
  EXPECT_EQ(8, card->SurfaceLayer()->GetCurrentFrameIndex());
  EXPECT_EQ(0, card->HasPending());
  EXPECT_EQ(kCardFlySteps, card->GetFlySteps());
  EXPECT_EQ(GuiPoint({0, 0}), card->ShadowLayer()->GetPos());
  EXPECT_EQ(1, CountNotes(kNotifyCardMoveEnd));
}

TEST_F(Card, SelectionRampsUpByTenToSixtyAndDownByFive) {
  uiCard* card = AddCard(10, 10);
  AlphaRampLayer* sel = card->SelectionLayer();
  EXPECT_EQ(0, sel->GetAlpha());
  // SetSelected returns the previous state, hence 0 here and 1 when the selection is taken away
  // below.
  EXPECT_EQ(0, card->SetSelected(1, 0));
  EXPECT_EQ((std::vector<int>{10, 20, 30, 40, 50, 60, 60}), Ramp(sel, 7));
  EXPECT_EQ(1, card->SetSelected(0, 0));
  // From 60 in steps of 5, the twelfth frame (index 11) reaches 0. The thirteenth shows that the
  // ramp stops there instead of going below.
  const std::vector<int> down = Ramp(sel, 13);
  EXPECT_EQ(55, down.front());
  EXPECT_EQ(5, down[10]);
  EXPECT_EQ(0, down[11]);
  EXPECT_EQ(0, down[12]);
  // The immediate form needs no frame, and its step of 0 leaves no ramp running.
  card->SetSelected(1, 1);  // immediate
  EXPECT_EQ(60, sel->GetAlpha());
  EXPECT_EQ(0, sel->GetStep());
}

TEST_F(Card, GlowComesAtOnceUnderTheMouseAndFadesByThirty) {
  uiCard* card = AddCard(10, 10);
  AlphaRampLayer* glow = card->GlowLayer();
  EXPECT_EQ(0, glow->GetAlpha());
  // The card covers x 10 to 80 and y 10 to 105, so this point is on it and (300, 300) is off it.
  // No frame is run before the check, because the glow must not ramp up.
  host.Move(40, 40);
  EXPECT_EQ(255, glow->GetAlpha());
  host.Move(300, 300);
  // Eight steps bring 255 down to 15; the ninth would give -15 and is held at 0.
  EXPECT_EQ((std::vector<int>{225, 195, 165, 135, 105, 75, 45, 15, 0, 0}), Ramp(glow, 10));
  EXPECT_EQ(0, CountNotes(kNotifyMouseEnter));  // the card sends neither 33 nor 35
  EXPECT_EQ(0, CountNotes(kNotifyMouseLeave));
}

TEST_F(Card, AClickSendsItsValue) {
  uiCard* card = AddCard(10, 10);
  card->SetValue(17);
  host.Click(40, 40);
  const auto clicks = Notes(kNotifyCardClicked);
  ASSERT_EQ(1u, clicks.size());
  EXPECT_EQ(uintptr_t{kMouseClick}, clicks[0].wparam);
  EXPECT_EQ(17, clicks[0].lparam);
}

TEST_F(Card, ArtLookupAndAnUnconfiguredGroup) {
  int32_t w = -1, h = -1;
  ASSERT_EQ(1, GetCardSize(0, &w, &h));
  EXPECT_EQ(71, w);
  EXPECT_EQ(96, h);
  EXPECT_EQ(0, GetCardSize(9, &w, &h));
  EXPECT_EQ(71, w);  // untouched
  uiCard* card = AddCard(10, 10);
  card->SetValue(5);
  card->SetGroup(9);
  // A group without art makes ApplyGroup return 0 and leaves the layers as they were: value 5
  // still shows frame 4 of the default images.
  EXPECT_EQ(0, card->ApplyGroup(1));
  EXPECT_STREQ(kResCardsSurface, card->SurfaceLayer()->GetResourceName());
  EXPECT_EQ(4, card->SurfaceLayer()->GetCurrentFrameIndex());
  EXPECT_STREQ(kResCardsGlow, card->GlowLayer()->GetResourceName());
  // The layers report the skin control's class.
  EXPECT_EQ(&uiStyleCtrl::kRuntimeClass, card->SelectionLayer()->GetRuntimeClass());
}

TEST_F(Card, ThePoolKeepsValueSelectionAndGroup) {
  uiCard* card = AddCard(10, 10);
  card->SetValue(7);
  card->SetSelected(1, 1);
  card->SetGroup(3);
  card->SetPending(8);
  card->SetFlySteps(4);
  card->SetFlightDelay(2);  // taken back in flight
  // The queued step gives the release a move to cancel; GetMoveTarget has to read 0 afterwards.
  card->AddMoveStep(1, 1);
  const size_t before = CardPoolSize();
  // Release detaches the card and clears its flight state, but value, selection and group survive.
  // Whoever takes the card next has to set those three.
  EXPECT_EQ(1, ReleaseCard(card));
  EXPECT_EQ(nullptr, card->GetParent());
  EXPECT_EQ(0, card->HasPending());
  EXPECT_EQ(0, card->GetMoveTarget(nullptr));
  EXPECT_EQ(GuiPoint({0, 0}), card->ShadowLayer()->GetPos());
  EXPECT_EQ(kCardFlySteps, card->GetFlySteps());
  EXPECT_EQ(before + 1, CardPoolSize());
  EXPECT_EQ(card, TakeCard());
  EXPECT_EQ(7, card->GetValue());
  EXPECT_EQ(1, card->IsSelected());
  EXPECT_EQ(3, card->GetGroup());
  // The card taken above has no parent, so it goes back to the pool, which TearDown drains.
  ReleaseCard(card);
}

TEST_F(Card, ReleaseRefusesNullOtherControlsAndASecondRelease) {
  uiCard* card = AddCard(10, 10);
  GUI plain;
  ASSERT_EQ(1, plain.Create("plain", 5, 5, nullptr, 0));
  EXPECT_EQ(0, ReleaseCard(nullptr));
  EXPECT_EQ(0, ReleaseCard(&plain));
  EXPECT_EQ(1, ReleaseCard(card));
  const size_t pooled = CardPoolSize();
  EXPECT_EQ(0, ReleaseCard(card));  // would hand one card to two hands
  EXPECT_EQ(pooled, CardPoolSize());
  EXPECT_EQ(card, TakeCard());
  // Had the second release been accepted, the pool would hold the card twice and this call could
  // return it again.
  uiCard* other = TakeCard();
  EXPECT_NE(card, other);
  ReleaseCard(other);
  ReleaseCard(card);
}

}  // namespace
