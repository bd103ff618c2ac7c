// The card widgets. Goals: with 52 cards dealt to four hands (style 3, all
// seats at once), one frame's tick of every flight at most 50 us; a drag
// selection's update over a 20-card hand at most 5 us a frame; refilling a
// hand from the card pool allocates nothing once the pool holds its cards.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/AllocationCounter.h"
#include "tools/ui_gallery/CardsScene.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/uiCard.h"
#include "ui/controls/mahjong/uiPlayCards.h"

namespace {

struct Stage {
  SceneHost host;
  CardTable table;
  bool ok = false;
  Stage() { ok = host.Open(1024, 738) && PlaceCardTable(host.Root(), &table); }
  ~Stage() {
    host.Close();
    DrainCardPool();
  }
  // Every card back on the deck, face down, then dealt again.
  void Redeal() {
    for (uiPlayCards* seat : table.seats) seat->RemoveAllCards(1);
    table.deck->SetCardsFromVector(std::vector<uint8_t>(52, kCardBackValue), 1);
    DealCardTable(table, 3);
  }
  bool AnyFlying() const {
    for (const uiPlayCards* seat : table.seats)
      for (uiCard* c = seat->NextCard(nullptr); c; c = seat->NextCard(c))
        if (c->IsMoving()) return true;
    return false;
  }
};

Stage& GetStage() {
  static Stage stage;
  return stage;
}

void BM_DealFrame(benchmark::State& state) {
  Stage& s = GetStage();
  if (!s.ok) return state.SkipWithError("no stage");
  long frames = 0;
  for (auto _ : state) {
    if (!s.AnyFlying()) {
      state.PauseTiming();
      s.Redeal();
      state.ResumeTiming();
    }
    s.host.Root()->TickTree(0.033f);
    ++frames;
  }
  state.counters["cards"] = 52;
  state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_DealFrame)->Unit(benchmark::kMicrosecond);

void BM_DragUpdate(benchmark::State& state) {
  Stage& s = GetStage();
  if (!s.ok) return state.SkipWithError("no stage");
  uiPlayCards* hand = s.table.seats[1];
  std::vector<uint8_t> values;
  for (uint8_t v = 1; v <= 20; ++v) values.push_back(v);
  hand->SetCardsFromVector(values, 1);
  hand->SetCheckRect(1);
  const int32_t x = hand->GetWindowX() + 5, y = hand->GetWindowY() + 60;
  s.host.Move(x, y);
  s.host.Press(x, y);
  if (!hand->IsDragActive()) return state.SkipWithError("no drag");
  int step = 0;
  for (auto _ : state) {
    // The mouse moved since the last frame: a new rectangle over the cards.
    state.PauseTiming();
    step = (step + 1) % 19;
    s.host.Move(x + 20 * step + 10, y + 5);
    state.ResumeTiming();
    hand->OnTick(0.033f);
  }
  s.host.Release(x, y);
  state.counters["cards"] = 20;
}
BENCHMARK(BM_DragUpdate)->Unit(benchmark::kMicrosecond);

void BM_RefillHand(benchmark::State& state) {
  Stage& s = GetStage();
  if (!s.ok) return state.SkipWithError("no stage");
  uiPlayCards* hand = s.table.seats[3];
  std::vector<uint8_t> a, b;
  for (uint8_t v = 1; v <= 13; ++v) {
    a.push_back(v);
    b.push_back(static_cast<uint8_t>(v + 13));
  }
  hand->SetCardsFromVector(a, 1);  // the first fill: the pool makes the cards
  hand->SetCardsFromVector(b, 1);
  long allocations = 0, fills = 0;
  for (auto _ : state) {
    const long before = g_allocations.load(std::memory_order_relaxed);
    hand->SetCardsFromVector(fills % 2 ? a : b, 1);
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++fills;
  }
  state.counters["allocs_per_refill"] = static_cast<double>(allocations) / static_cast<double>(fills ? fills : 1);
}
BENCHMARK(BM_RefillHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
