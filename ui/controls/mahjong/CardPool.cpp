#include "ui/controls/mahjong/CardPool.h"

#include <vector>

#include "ui/controls/mahjong/uiCard.h"

namespace {

// Never destroyed, as the tile pools: idle cards stay reachable until the
// process ends, and cards deleted during static destruction may still come
// back.
std::vector<uiCard*>& Idle() {
  static auto* pool = new std::vector<uiCard*>;
  return *pool;
}

}  // namespace

uiCard* TakeCard() {
  auto& pool = Idle();
  if (!pool.empty()) {
    uiCard* card = pool.back();
    pool.pop_back();
    card->SetPooled(0);
    return card;
  }
  auto* card = new uiCard;
  if (card->Create("单牌", 0, 0, nullptr, 0) != 1) {
    delete card;
    return nullptr;
  }
  return card;
}

int ReleaseCard(GUI* gui) {
  if (!gui || !gui->IsKindOf(&uiCard::kRuntimeClass)) return 0;
  auto* card = static_cast<uiCard*>(gui);
  if (card->IsPooled()) return 0;
  card->ClearPending();
  card->StopMove();
  // A card taken back in flight would come out of the pool still lifted.
  card->EndFlight();
  if (card->GetParent()) {
    card->Invalidate(nullptr, 1);
    card->Detach(0);
  }
  card->SetPooled(1);
  Idle().push_back(card);
  return 1;
}

size_t CardPoolSize() { return Idle().size(); }

void DrainCardPool() {
  for (uiCard* card : Idle()) delete card;
  Idle().clear();
}
