// The table part of the layout section "KW_GAME_VIEW" under a headless
// 1024 x 738 host with the data set. Goals: ControlLibrary::Load with the
// resources already loaded at most 20 ms (the cold first load is reported
// beside it as cold_first_load_ms); with every seat filled as in the
// scenario test and the walls full, ControlLibrary::Layout after a host
// resize at most 1 ms; one clock second (ShowSeconds with its layout) at
// most 50 us.
#include <benchmark/benchmark.h>

#include <ctime>

#include "engine/gui/GUI.h"
#include "tests/ui/binding/table/GameViewScene.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace {

using table_binding_test::FillGameView;
using table_binding_test::FindGameView;
using table_binding_test::GameView;

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Scene {
  SceneHost host;
  ControlLibrary lib;
  GameView view;
  double coldMs = 0;
  bool ok = false;
  Scene() {
    if (!host.Open(1024, 738)) return;
    const double start = NowMs();
    ok = lib.Load(kLayoutFile, "KW_GAME_VIEW", host.Root()) == 1;
    coldMs = NowMs() - start;
  }
  ~Scene() {
    lib.Unload();
    DrainCombMahPool();
    DrainMahTilePool();
  }
  bool Fill() {
    if (!ok || !FindGameView(lib, &view)) return false;
    FillGameView(lib, view, true);
    host.RunFrames(2);
    return true;
  }
};

void BM_LoadGameView(benchmark::State& state) {
  Scene scene;
  if (!scene.ok) return state.SkipWithError("the section did not load (was make_data run?)");
  for (auto _ : state) benchmark::DoNotOptimize(scene.lib.Load(kLayoutFile, "KW_GAME_VIEW", scene.host.Root()));
  state.counters["cold_first_load_ms"] = scene.coldMs;
}
BENCHMARK(BM_LoadGameView)->Unit(benchmark::kMillisecond);

void BM_LayoutAfterResize(benchmark::State& state) {
  Scene scene;
  if (!scene.Fill()) return state.SkipWithError("the section did not load");
  GUI* root = scene.host.Root();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    root->SetSize(wide ? 1280 : 1024, wide ? 800 : 738);
    scene.lib.Layout();
  }
}
BENCHMARK(BM_LayoutAfterResize)->Unit(benchmark::kMicrosecond);

void BM_ClockSecond(benchmark::State& state) {
  Scene scene;
  if (!scene.Fill()) return state.SkipWithError("the section did not load");
  uint32_t seconds = 0;
  for (auto _ : state) scene.view.clock->ShowSeconds(seconds++ % 30);
}
BENCHMARK(BM_ClockSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
