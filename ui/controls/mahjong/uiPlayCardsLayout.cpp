// The hand's layout: its measured size, fitting, and placing or flying the
// cards to their places.
#include "ui/controls/mahjong/CardArtConfig.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiPlayCards.h"

// A count of 0 stands for the visible cards. Without a card size for the group the answer is 0 and
// both outputs stay untouched; an empty hand measures 0 by 0.
int uiPlayCards::MeasureSize(int32_t* width, int32_t* height, int32_t count) {
  if (count == 0) count = CountVisibleCards();
  int32_t cw = 0, ch = 0;
  if (!GetCardSize(group_, &cw, &ch)) return 0;
  int32_t w = 0, h = 0;
  if (count > 0) {
    int64_t columns = count, rows = 1;
    if (lineLimit_ > 0 && lineLimit_ < count) {
      columns = lineLimit_;
      // Rounded up, so a part-filled last row counts: 14 cards with a limit of 10 give (14 + 9) /
      // 10 = 2 rows. With the default spacings that block is 9 * 20 pixels wider than one card and
      // 20 + 16 higher.
      rows = (int64_t{count} + lineLimit_ - 1) / lineLimit_;
    }
    w = ClampCoord(cw + (columns - 1) * colsSpacing_);
    h = ClampCoord(int64_t{ch} + popupSpacing_ + (rows - 1) * lineSpacing_);
  }
  if (width) *width = w;
  if (height) *height = h;
  return 1;
}

void uiPlayCards::FitSize(int32_t count) {
  int32_t w = 0, h = 0;
  // SetSize keeps a dimension that is not positive: an empty hand keeps its size.
  if (MeasureSize(&w, &h, count)) SetSize(w, h);
}

void uiPlayCards::Layout(int immediate, int dropQueued) {
  Invalidate(nullptr, 1);
  FitSize(0);
  OnLayoutDone();
  const int32_t n = CountVisibleCards();
  int32_t x0 = 0, y0 = 0;
  if (n > 0) {
    int32_t bw = GetWidth(), bh = GetHeight();
    // OnLayoutDone may have changed the size, so the block is measured again and aligned inside
    // the size the hand has now. When measuring fails, bw and bh keep the hand's own size and the
    // offsets come out as 0.
    MeasureSize(&bw, &bh, n);
    if (verAlign_ == 0) x0 = ClampCoord((int64_t{GetWidth()} - bw) / 2);
    else if (verAlign_ == 1) x0 = ClampCoord(int64_t{GetWidth()} - bw);
    if (horAlign_ == 0) y0 = ClampCoord((int64_t{GetHeight()} - bh) / 2);
    else if (horAlign_ == 1) y0 = ClampCoord(int64_t{GetHeight()} - bh);
  }
  flightsStarted_ = 0;
  flightsArrived_ = 0;
  const bool animated = !immediate && flyStyle_ != 0;
  int32_t column = 0;
  int64_t x = x0, y = y0;
  for (uiCard* card : Cards(true)) {
    card->SetPrevGroup(card->GetGroup());
    card->SetGroup(group_);
    card->ApplyGroup(1);
    GuiPoint start;
    if (card->TakeFlightStart(&start)) card->SetWindowPosPt(start);
    const int32_t cx = ClampCoord(x), cy = ClampCoord(y + (card->IsSelected() ? 0 : popupSpacing_));
    // A flight of no frames would never arrive: such a card is placed.
    if (animated && card->GetFlySteps() > 0) {
      card->MoveToDecel(cx, cy, card->GetFlySteps(), dropQueued ? 0 : 1);
      ++flightsStarted_;
    } else {
      card->ShowPendingValue();
      card->StopMove();
      card->SetPos(cx, cy);
    }
    if (lineLimit_ > 0 && lineLimit_ <= ++column) {
      y += lineSpacing_;
      column = 0;
      x = x0;
    } else {
      x += colsSpacing_;
    }
  }
  // No flight will report: the token's work is over now.
  if (flightsStarted_ == 0 && pendingToken_) {
    const intptr_t token = pendingToken_;
    // Cleared before the notification, so a listener that lays the hand out again does not report
    // the same token twice.
    pendingToken_ = 0;
    SendNotify(kNotifyTokenDone, 0, token);
  }
  Invalidate(nullptr, 1);
}

int uiPlayCards::SetGroupId(int group, int relayout) {
  prevGroup_ = group_;
  group_ = static_cast<uint8_t>(group);
  for (uiCard* c = NextCard(nullptr); c; c = NextCard(c)) {
    c->SetPrevGroup(c->GetGroup());
    c->SetGroup(group_);
  }
  if (relayout) {
    // The new group is applied here while a card still remembers its old one; Layout copies the
    // current group over the previous one before it applies the group again.
    for (uiCard* card : Cards(true)) card->ApplyGroup(1);
    Layout(1, 1);
  }
  return 1;
}
