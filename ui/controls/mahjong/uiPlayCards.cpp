/*
 * Keeps a hand of cards as child widgets: fills and empties it, raises and lowers selected cards,
 * and reports what is shown or selected. SetCards reuses the cards present and moves only the
 * difference through the card pool. Selection changes go through SetCardSelected, which keeps a
 * card's flag and its height in step. Methods that change cards work on the shared list that Cards
 * refills, while the const readers walk the children instead. A press starts a drag that OnTick
 * follows, and notices from cards arrive in OnChildNotify, which also counts landed flights.
 */
#include "ui/controls/mahjong/uiPlayCards.h"

#include <algorithm>

#include "platform/Window.h"
#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/uiCard.h"

const RuntimeClass uiPlayCards::kRuntimeClass = {"uiPlayCards", sizeof(uiPlayCards), &GUI::kRuntimeClass};

uiPlayCards::uiPlayCards() = default;

uiPlayCards::~uiPlayCards() = default;

const RuntimeClass* uiPlayCards::GetRuntimeClass() const { return &kRuntimeClass; }

// Refills the one shared list in child order and returns a reference to it, so another call
// changes what an earlier caller still holds. The list is a copy of the pointers, so cards can be
// released while it is walked.
const std::vector<uiCard*>& uiPlayCards::Cards(bool visibleOnly) {
  cards_.clear();
  ForEachChild([&](GUI* c) {
    if (c->IsKindOf(&uiCard::kRuntimeClass) && (!visibleOnly || c->IsVisible()))
      cards_.push_back(static_cast<uiCard*>(c));
  });
  return cards_;
}

int uiPlayCards::OnCreate(int32_t width, int32_t height) {
  SetIgnoreChildren(1);
  return GUI::OnCreate(width, height);
}

GUI* uiPlayCards::GetHitTarget(int32_t x, int32_t y) {
  // While the hand answers, the engine's guard makes this nested hit test
  // search the children as usual.
  GUI* hit = HitTest(GetWindowX() + x, GetWindowY() + y, 1);
  // A hit on the hand itself, beside the cards, counts as no target.
  return hit == this ? nullptr : hit;
}

void uiPlayCards::OnSize(int32_t width, int32_t height) {
  GUI::OnSize(width, height);
  SendNotify(kNotifyHandResized, 0, 0);
}

void uiPlayCards::OnMouseDownWindow(int32_t button, int32_t x, int32_t y) {
  if (!IsEnabled()) {
    GUI::OnMouseDownWindow(button, x, y);
    return;
  }
  // Only a press on the hand itself starts a drag; a press elsewhere in the
  // window belongs to whatever lies there, and the keyboard focus stays
  // where it is.
  if (button != kButtonLeft || !checkRect_ || !IsVisible()) return;
  const Rect area = GetWindowRect();
  // The right and bottom edges lie outside: a hand from x 100 to 300 accepts 100 to 299.
  if (x < area.left || x >= area.right || y < area.top || y >= area.bottom) return;
  dragActive_ = 1;
  pressPoint_ = {x, y};
  // Emptied so that the new drag does not begin with the last one's area.
  dragRect_ = {};
}

void uiPlayCards::OnMouseUpWindow(int32_t button, int32_t x, int32_t y) {
  if (IsEnabled()) return EndDrag(button, x, y);
  dragActive_ = 0;  // a hand disabled during a drag drops it
  GUI::OnMouseUpWindow(button, x, y);
}

void uiPlayCards::OnMouseUpOutsideWindow(int32_t button, int32_t x, int32_t y) {
  if (IsEnabled()) return EndDrag(button, x, y);
  dragActive_ = 0;
  GUI::OnMouseUpOutsideWindow(button, x, y);
}

int uiPlayCards::OnTick(float elapsed) {
  // The drag follows the mouse position read on each tick, not mouse move events.
  if (dragActive_) UpdateDrag(GetMouseX(), GetMouseY());
  return GUI::OnTick(elapsed);
}

int uiPlayCards::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  switch (code) {
    case kNotifyCardClicked:
      // Only a single click toggles the card; a double click is passed on without changing the
      // selection.
      if (wparam == kMouseClick && sender && sender->IsKindOf(&uiCard::kRuntimeClass) && IsChild(sender, 1)) {
        auto* card = static_cast<uiCard*>(sender);
        SetCardSelected(card, !card->IsSelected(), 0);
      }
      SendNotify(kNotifyLButton, wparam, lparam);
      break;
    case kNotifyRButton:
      SendNotify(kNotifyRButton, wparam, lparam);
      break;
    case kNotifyCardMoveEnd:
      // The counts must match exactly: with three flights started, the third arrival completes
      // them and the first two only count.
      if (++flightsArrived_ == flightsStarted_) {
        if (const intptr_t token = pendingToken_) {
          // Cleared before sending, so a token set by the listener during the notice is not wiped;
          // 0 means that none waits.
          pendingToken_ = 0;
          SendNotify(kNotifyTokenDone, 0, token);
        }
        OnFlightsDone();
      }
      break;
    default:
      break;
  }
  return 0;
}

int uiPlayCards::SetCards(const uint8_t* values, int32_t count, int relayout) {
  // Null values or a negative count empty the hand, just as a count of 0 does.
  if (!values || count < 0) count = 0;
  // The hand's own cards are emptied as RemoveAllCards would, but the first
  // count of them stay and are filled again: they show this hand's art
  // already, and a refill of the same size moves no card through the pool.
  const std::vector<uiCard*>& own = Cards(false);
  int added = 0;
  for (size_t i = 0; i < own.size(); ++i) {
    uiCard* card = own[i];
    card->SetValue(0);
    if (static_cast<int32_t>(i) >= count) {
      ReleaseCard(card);
      continue;
    }
    // ClearPending has to come before Fill, since SetValue is ignored while a value waits.
    // EndFlight resets the shadow and the fly steps without sending the move-end notice itself.
    card->ClearPending();
    card->StopMove();
    card->EndFlight();
    Fill(card, values[i]);
    ++added;
  }
  // Continues where the reuse ended: a hand of 3 given 5 values refills 3 and takes 2 more. A card
  // that can't be had or added is skipped, so the result may be less than count.
  for (int32_t i = added; i < count; ++i) {
    uiCard* card = TakeCard();
    if (!card) continue;
    if (card->GetParent() || !AddChild(card, 0, 0)) {
      ReleaseCard(card);  // back to the pool rather than lost
      continue;
    }
    Fill(card, values[i]);
    ++added;
  }
  if (relayout) Layout(1, 1);
  return added;
}

void uiPlayCards::Fill(uiCard* card, uint8_t value) {
  card->SetCursor(platform::LoadSystemCursor(platform::kCursorHand));
  card->SetValue(value);
  // Pooled cards keep their selection, so a card that comes in selected is reset here.
  SetCardSelected(card, 0, 1);
}

int uiPlayCards::SetCardsFromVector(const std::vector<uint8_t>& values, int relayout) {
  return SetCards(values.data(), static_cast<int32_t>(values.size()), relayout);
}

int uiPlayCards::RemoveAllCards(int relayout) {
  int removed = 0;
  for (uiCard* card : Cards(false)) {
    card->SetValue(0);
    removed += ReleaseCard(card);
  }
  if (relayout) Layout(0, 1);
  return removed;
}

int uiPlayCards::RemoveCards(const std::vector<uint8_t>& values, int relayout) {
  Invalidate(nullptr, 1);
  const std::vector<uiCard*>& cards = Cards(false);
  // Chosen cards are marked by their place in the list; cards_ is not
  // refilled before the releases below.
  std::vector<uint8_t> chosen(cards.size(), 0);
  size_t chosenCount = 0;
  auto choose = [&](size_t i) {
    cards[i]->SetValue(0);
    // The mark, not the value 0, tells a chosen card, because a card may hold 0 already.
    chosen[i] = 1;
    ++chosenCount;
  };
  // Each value takes one card, so duplicates need as many matches. With 3, 3, 7 in hand, removing
  // 3 and 9 takes the first 3, then the second 3 in place of the absent 9, and the 7 stays.
  for (uint8_t v : values)
    for (size_t i = 0; i < cards.size(); ++i)
      if (!chosen[i] && cards[i]->GetValue() == v) {
        choose(i);
        break;
      }
  // A value no card holds still costs the hand a card: the first not chosen.
  for (size_t missing = values.size() - chosenCount, i = 0; missing > 0 && i < cards.size(); ++i)
    if (!chosen[i]) {
      choose(i);
      --missing;
    }
  int removed = 0;
  for (size_t i = 0; i < cards.size(); ++i)
    if (chosen[i]) removed += ReleaseCard(cards[i]);
  if (relayout) Layout(0, 1);
  return removed;
}

int uiPlayCards::SetCardSelected(uiCard* card, int selected, int immediate) {
  if (!card) return 0;
  selected = selected ? 1 : 0;
  if (selected == card->IsSelected()) return selected;
  // A moving card is measured from its target, read before StopMove, so that cutting the flight
  // short does not strand it midway. With a spacing of 15, a card bound for y 20 goes to 5, and
  // back to 20 when unselected.
  GuiPoint p = card->GetPos();
  if (card->IsMoving()) {
    card->GetMoveTarget(&p);
    card->StopMove();
  }
  const int old = card->SetSelected(selected, immediate);
  // Worked out in 64 bits so that the sum can't overflow before ClampCoord takes it.
  p.y = ClampCoord(int64_t{p.y} + (selected ? -int64_t{popupSpacing_} : int64_t{popupSpacing_}));
  card->SetPosPt(p);
  return old;
}

int uiPlayCards::UnselectAll() {
  int count = 0;
  // Hidden cards are left out and keep their selection.
  for (uiCard* card : Cards(true)) {
    if (!card->IsSelected()) continue;
    SetCardSelected(card, 0, 0);
    ++count;
    // The k-th changed card reports its move end k frames later.
    if (flyStyle_)
      for (int i = 0; i < count; ++i) card->PushMoveStep(0, 0);
  }
  return count;
}

int uiPlayCards::SelectByValues(const uint8_t* values, int32_t count) {
  // Must come before Cards(false) below, as it refills the same list with visible cards only.
  UnselectAll();
  if (!values || count <= 0) return 0;
  int selected = 0;
  const std::vector<uiCard*>& cards = Cards(false);
  for (int32_t i = 0; i < count; ++i) {
    // Passing over selected cards gives each duplicate its own card: values 5, 5 against a single
    // 5 select one card and return 1.
    auto it = std::find_if(cards.begin(), cards.end(),
                           [&](uiCard* c) { return c->GetValue() == values[i] && !c->IsSelected(); });
    if (it == cards.end()) continue;
    SetCardSelected(*it, 1, 0);
    ++selected;
    if (flyStyle_)
      for (int k = 0; k < selected; ++k) (*it)->PushMoveStep(0, 0);
  }
  return selected;
}

int uiPlayCards::GetShownCards(std::vector<uint8_t>* out) const {
  if (!out) return 0;
  // Counts only what this call appends; out is not cleared, so earlier entries stay.
  int n = 0;
  for (uiCard* c = NextCard(nullptr); c; c = NextCard(c))
    if (c->IsVisible()) {
      out->push_back(c->GetValue());
      ++n;
    }
  return n;
}

int uiPlayCards::GetSelectedCards(std::vector<uint8_t>* out) const {
  if (!out) return 0;
  out->clear();
  for (uiCard* c = NextCard(nullptr); c; c = NextCard(c))
    if (c->IsVisible() && c->IsSelected()) out->push_back(c->GetValue());
  return static_cast<int>(out->size());
}

int uiPlayCards::GetSelectedSpan(std::vector<uint8_t>* out) const {
  if (!out) return 0;
  out->clear();
  size_t lastSelected = 0;
  bool inSpan = false;
  // With 3, 4, 5, 6, 7 visible and 4 and 6 selected, the walk collects 4, 5, 6, 7 and notes a
  // length of 3 at the 6. Hidden cards are skipped and do not break the span.
  for (uiCard* c = NextCard(nullptr); c; c = NextCard(c)) {
    if (!c->IsVisible()) continue;
    if (c->IsSelected()) inSpan = true;
    if (!inSpan) continue;
    out->push_back(c->GetValue());
    if (c->IsSelected()) lastSelected = out->size();
  }
  // Cuts the unselected tail, here the 7, leaving 4, 5, 6; with nothing selected the result is
  // empty.
  out->resize(lastSelected);
  return static_cast<int>(out->size());
}

uiCard* uiPlayCards::NextCard(uiCard* card) const {
  // Children of other kinds are passed over; the loops above pass null to begin the walk.
  for (GUI* c = GetNextChild(card); c; c = GetNextChild(c))
    if (c->IsKindOf(&uiCard::kRuntimeClass)) return static_cast<uiCard*>(c);
  return nullptr;
}

uiCard* uiPlayCards::PrevCard(uiCard* card) const {
  for (GUI* c = GetPrevChild(card); c; c = GetPrevChild(c))
    if (c->IsKindOf(&uiCard::kRuntimeClass)) return static_cast<uiCard*>(c);
  return nullptr;
}

int uiPlayCards::CountVisibleCards() const {
  int n = 0;
  // The cast is needed because ForEachChild can't be called on a const hand; the lambda only
  // reads.
  const_cast<uiPlayCards*>(this)->ForEachChild(
      [&](GUI* c) { n += c->IsVisible() && c->IsKindOf(&uiCard::kRuntimeClass) ? 1 : 0; });
  return n;
}
