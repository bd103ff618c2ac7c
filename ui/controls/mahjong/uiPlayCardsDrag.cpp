// Drag selection: while the left button is held after a press on the hand,
// a rectangle between the press point and the mouse marks the unselected
// cards it crosses; releasing selects them, or unselects them all when
// every card crossed was selected. Fewer than two cards crossed change
// nothing. Only the visible strip of an overlapped card counts.
#include <algorithm>

#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiPlayCards.h"

Rect uiPlayCards::HitStrip(const uiCard* card, bool last) const {
  Rect r = card->GetWindowRect();
  if (!last) r.right = ClampCoord(std::min<int64_t>(r.right, int64_t{r.left} + colsSpacing_));
  return r;
}

void uiPlayCards::UpdateDrag(int32_t mouseX, int32_t mouseY) {
  Rect r{std::min(pressPoint_.x, mouseX), std::min(pressPoint_.y, mouseY), std::max(pressPoint_.x, mouseX),
         std::max(pressPoint_.y, mouseY)};
  if (pressPoint_.x != mouseX || pressPoint_.y != mouseY) {
    if (r.right == r.left) r.right = r.left + 1;
    if (r.bottom == r.top) r.bottom = r.top + 1;
  }
  if (r == dragRect_) return;
  dragRect_ = r;
  const uiCard* lastCard = PrevCard(nullptr);
  for (uiCard* card : Cards(true)) {
    if (card->IsSelected() || !card->OverlayLayer()) continue;
    if (RectsOverlap(HitStrip(card, card == lastCard), r))
      card->OverlayLayer()->ShowMax(1);
    else
      card->OverlayLayer()->ShowMin(1);
  }
}

int uiPlayCards::FinishDrag() {
  if (dragRect_.IsEmpty()) return 0;
  const uiCard* lastCard = PrevCard(nullptr);
  int hitSelected = 0, hitUnselected = 0;
  const std::vector<uiCard*>& cards = Cards(true);
  for (uiCard* card : cards) {
    if (card->OverlayLayer()) card->OverlayLayer()->ShowMin(1);
    if (RectsOverlap(HitStrip(card, card == lastCard), dragRect_)) ++(card->IsSelected() ? hitSelected : hitUnselected);
  }
  if (hitSelected + hitUnselected < 2) return 0;
  // All crossed cards selected: unselect them; otherwise select the
  // unselected ones. The k-th changed card reports its move end k frames on.
  const bool select = hitUnselected > 0;
  int k = 0;
  for (uiCard* card : cards) {
    if (!RectsOverlap(HitStrip(card, card == lastCard), dragRect_) || (select && card->IsSelected())) continue;
    SetCardSelected(card, select ? 1 : 0, 0);
    for (int i = 0; i < k; ++i) card->PushMoveStep(0, 0);
    ++k;
  }
  dragRect_ = {};
  return 1;
}

void uiPlayCards::EndDrag(int32_t button, int32_t x, int32_t y) {
  if (button != kButtonLeft || !dragActive_) return;
  dragActive_ = 0;
  // The rectangle as the mouse left it, also when it moved since the last frame.
  UpdateDrag(x, y);
  if (FinishDrag()) SendNotify(kNotifyDragSelected, 0, 0);
}
