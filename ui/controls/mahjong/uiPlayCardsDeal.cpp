// Deals: cards taken out of this hand fly to their target hands, each after
// a start delay that the deal style sets, and the targets give their tokens
// back once every flight has arrived.
#include <cmath>

#include "engine/EngineStartup.h"
#include "ui/controls/mahjong/AlphaRampLayer.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiPlayCards.h"

namespace {

// A number in [0, n) from the engine's seeded random source (the client
// seeds it once at start-up; tests set the seed).
int64_t RandomBelow(int64_t n) {
  const auto r = static_cast<int64_t>(std::lround(RandomFloat(0.0f, 65535.0f)));
  return n > 0 ? r % n : 0;
}

}  // namespace

uiCard* uiPlayCards::TakeCardForFlight(uint8_t value, int relayout, int fromEnd) {
  const std::vector<uiCard*>& cards = Cards(true);
  if (cards.empty()) return nullptr;
  const size_t n = cards.size();
  auto at = [&](size_t i) { return cards[fromEnd ? n - 1 - i : i]; };
  // A selected card holding the value, then an unselected one, then any.
  uiCard* card = nullptr;
  for (int pass = 0; pass < 2 && !card; ++pass)
    for (size_t i = 0; i < n && !card; ++i)
      if (at(i)->GetValue() == value && at(i)->IsSelected() == (pass == 0)) card = at(i);
  if (!card) card = at(0);
  if (flyReal_) card->SetValue(value);
  card->SetPending(value);
  if (card->OverlayLayer()) card->OverlayLayer()->ShowMin(1);
  // A glide the card was making inside this hand would otherwise run
  // inside its target, before its flight: it starts from where it is.
  card->StopMove();
  card->SetFlightStart(nullptr, nullptr);
  RemoveChild(card, 0);
  if (relayout) Layout(0, 1);
  return card;
}

int32_t uiPlayCards::RandomFlySteps() const {
  if (maxFlyRate_ <= minFlyRate_) return minFlyRate_;
  // The range is taken wide: bounds from a layout file may span more than
  // 32 bits hold.
  return static_cast<int32_t>(minFlyRate_ + RandomBelow(int64_t{maxFlyRate_} - minFlyRate_));
}

int uiPlayCards::DealGroups(const std::vector<CardDealGroup>& groups, int fixedRate, int cardsTogether,
                            int groupsTogether) {
  int32_t dealt = 0;
  for (const CardDealGroup& group : groups) {
    if (!group.target) {
      RemoveCards(group.values, 1);
      continue;
    }
    int32_t i = 0;
    for (uint8_t value : group.values) {
      ++i;
      uiCard* card = TakeCardForFlight(value, 0, 0);
      if (!card) continue;
      card->SetFlightStart(nullptr, nullptr);
      if (!group.target->AddChild(card, 0, 0)) {
        // A card no hand takes goes back to the pool instead of being lost.
        ReleaseCard(card);
        continue;
      }
      if (!(cardsTogether && groupsTogether)) {
        const int32_t delay = groupsTogether ? i : cardsTogether ? dealt : i + dealt;
        card->SetFlightDelay(delay);
      }
      card->SetFlySteps(fixedRate ? flyRate_ : RandomFlySteps());
      card->SetSelected(0, 0);
    }
    Layout(0, 0);
    group.target->SetPendingToken(group.token);
    group.target->Layout(0, 0);
    dealt += static_cast<int32_t>(group.values.size());
  }
  return 1;
}

int uiPlayCards::DealRandomStyle(const std::vector<CardDealGroup>& groups) {
  if (flyModes_.empty()) return 0;
  const int32_t style = flyModes_[static_cast<size_t>(RandomBelow(static_cast<int64_t>(flyModes_.size())))];
  // Bit 2: random flight frames; bit 1: cards of a group one after another;
  // bit 0: groups one after another.
  if (style >= 0 && style <= 7) DealGroups(groups, !(style & 4), !(style & 2), !(style & 1));
  return 1;
}

int uiPlayCards::DealOneRandomStyle(const CardDealGroup& group) { return DealRandomStyle({group}); }

void uiPlayCards::SetPendingToken(intptr_t token) {
  const intptr_t old = pendingToken_;
  pendingToken_ = token;
  if (old) SendNotify(kNotifyTokenDone, 0, old);
}

int uiPlayCards::SignalDone(intptr_t token) { return SendNotify(kNotifyTokenDone, 0, token); }
