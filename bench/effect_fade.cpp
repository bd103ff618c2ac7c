// One fade step of an effect control over a subtree of 300 controls: the
// UI-thread work of a frame of a fade (the alpha of every bound animation and
// text colour set, the subtree invalidated, the subtree ticked), drawing
// excluded. Goal: at most 40 us a step.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "engine/gui/uiTextCtrl.h"
#include "tools/ui_gallery/BasicControls.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/uiButton.h"

namespace {

constexpr int kRows = 30;      // each row: a button with 8 children
constexpr int kPerRow = 10;    // 30 x 10 = 300 controls below the effect control

// 30 buttons, each holding 7 more buttons, a check box and a text: the shape
// of a panel of controls.
GUIEx* BuildSubtree(SceneHost& host) {
  GUIEx* ex = PlaceEffect(host.Root(), "panel", 0, 0, 800, 600);
  if (!ex) return nullptr;
  for (int r = 0; r < kRows; ++r) {
    GUI* row = PlaceButton(ex, "row", (r % 6) * 130, (r / 6) * 110);
    if (!row) return nullptr;
    for (int c = 0; c < 7; ++c)
      if (!PlaceButton(row, "cell", c * 4, 30 + c * 2)) return nullptr;
    if (!PlaceCheckBox(row, "box", 2, 2)) return nullptr;
    auto* text = new uiTextCtrl;
    if (!text->Create("text", 80, 16, nullptr, 0) || !row->AddChild(text, 4, 70)) return nullptr;
    text->SetText("Vellmora", 0);
  }
  return ex;
}

int CountSubtree(GUI* g) {
  int n = 0;
  for (GUI* c = g->GetNextChild(nullptr); c; c = g->GetNextChild(c)) n += 1 + CountSubtree(c);
  return n;
}

void BM_FadeStep300(benchmark::State& state) {
  SceneHost host;
  if (!host.Open(800, 600)) {
    state.SkipWithError(host.Error().c_str());
    return;
  }
  GUIEx* ex = BuildSubtree(host);
  if (!ex || CountSubtree(ex) != kRows * kPerRow) {
    state.SkipWithError("the subtree could not be built");
    return;
  }
  host.Render();
  constexpr int kFrames = 250;
  int left = 0;
  int show = 1;
  for (auto _ : state) {
    if (left == 0) {
      state.PauseTiming();
      ex->RunEffect(0, 1, 0, 0, 0, kFrames, show);
      show = !show;
      left = kFrames;
      state.ResumeTiming();
    }
    ex->TickTree(0.033f);
    --left;
  }
  state.counters["controls"] = kRows * kPerRow;
}
BENCHMARK(BM_FadeStep300)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
