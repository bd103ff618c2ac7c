// The tile widgets of a whole table (about 400 tiles: four player areas,
// discards of 23, 10, 5 and 0, four walls, the shown tile). Goals: a refill of
// all four seats at most 1 ms with no images bound once warm; a hover raise
// with the own row's relayout at most 10 us, dirtying only the tiles that
// moved; a full redraw at most 1.5 times the alpha blend of the same pixels
// (x_blend, measured in this run); the idle table's tick at most 100 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "bench/TimedWithBaseline.h"
#include "engine/graphics/Bitmap.h"
#include "platform/Clock.h"
#include "platform/headless/HeadlessPresent.h"
#include "tools/ui_gallery/SceneHost.h"
#include "tools/ui_gallery/TableWidgets.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace {

constexpr int32_t kW = 1024, kH = 738;

MahTileList Run(size_t count, uint8_t code) {
  MahTileList list;
  for (size_t i = 0; i < count; ++i) {
    MahTileEntry e;
    e.code = static_cast<uint8_t>(code + i % 9);
    list.push_back(e);
  }
  return list;
}

// A full table, about 400 tiles: each seat with a chow, a kong, seven
// concealed tiles and one drawn, 40 discards and a wall of 34.
void FillFullTable(const TableWidgets& t) {
  for (int seat = 0; seat < 4; ++seat) {
    t.areas[seat]->SetAll({TableMeld(1, {0x11, 0x12, 0x13}, (seat + 1) % 4, 0x12),
                           TableMeld(3, {0x35, 0x35, 0x35, 0x35}, (seat + 2) % 4, 0x35)},
                          Run(7, 0x21), Run(1, 0x41));
    t.discards[seat]->SetTiles(Run(40, 0x31));
    t.walls[seat]->SetWall(Run(34, 0x11));
  }
}

struct Table {
  SceneHost host;
  TableWidgets widgets;
  bool ok = false;
  Table() {
    if (!host.Open(kW, kH) || !PlaceTableWidgets(host.Root(), &widgets)) return;
    for (int i = 0; i < 3; ++i) FillFullTable(widgets);  // warm: pools filled, images bound
    host.RunFrames(2);
    ok = true;
  }
};

// The pixels a full redraw draws: every visible image's area, and the ground.
int64_t DrawnPixels(GUI* g) {
  int64_t n = 0;
  for (GUI* c = g->GetNextChild(nullptr); c; c = g->GetNextChild(c)) {
    if (!c->IsVisible()) continue;
    if (c->GetFrameCount() > 0) n += static_cast<int64_t>(c->GetWidth()) * c->GetHeight();
    n += DrawnPixels(c);
  }
  return n;
}

// The rectangles the last frame's present copied, and their area.
struct Presented {
  int64_t pixels = 0;
  size_t rects = 0;
};
Presented LastPresented(const SceneHost& host) {
  Presented out;
  platform::headless::Framebuffer fb;
  if (!platform::headless::GetFramebuffer(host.Window(), fb)) return out;
  for (const auto& r : fb.lastRects) out.pixels += static_cast<int64_t>(r.right - r.left) * (r.bottom - r.top);
  out.rects = fb.lastRects.size();
  return out;
}

Table& GetTable() {
  static Table table;
  return table;
}

int CountTiles(GUI* g) {
  int n = 0;
  for (GUI* c = g->GetNextChild(nullptr); c; c = g->GetNextChild(c))
    n += (c->GetRuntimeClass() == &GUI::kRuntimeClass && c->GetChildCount() == 3 ? 1 : 0) + CountTiles(c);
  return n;
}

void BM_RefillAllSeats(benchmark::State& state) {
  Table& t = GetTable();
  if (!t.ok) return state.SkipWithError("no table");
  const uint64_t binds = MahTileBindCount();
  for (auto _ : state) {
    FillFullTable(t.widgets);
    // The discard rows of the refill before are freed at the next frame.
    state.PauseTiming();
    t.host.Root()->TickTree(0.0f);
    state.ResumeTiming();
  }
  state.counters["tiles"] = CountTiles(t.host.Root());
  state.counters["binds_per_refill"] =
      static_cast<double>(MahTileBindCount() - binds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RefillAllSeats)->Unit(benchmark::kMicrosecond);

void BM_HoverRaise(benchmark::State& state) {
  Table& t = GetTable();
  if (!t.ok) return state.SkipWithError("no table");
  HandMahUI* row = t.widgets.areas[1]->GetMainHand();
  const std::vector<MahTileUI*> tiles = row->MainTiles();
  // What one raise repaints after a drawn frame: the tile lowered and the
  // tile raised (two tiles of 40 x 78 at most), nothing of the others.
  row->OnChildNotify(tiles[2], kNotifyMouseEnter, 0, 0);
  t.host.Render();
  row->OnChildNotify(tiles[3], kNotifyMouseEnter, 0, 0);
  t.host.Render();
  const int64_t dirty = LastPresented(t.host).pixels;
  size_t i = 0;
  for (auto _ : state) {
    row->OnChildNotify(tiles[i], kNotifyMouseEnter, 0, 0);
    i = (i + 1) % tiles.size();
  }
  state.counters["repainted_pixels"] = static_cast<double>(dirty);
  row->LowerAll(1);
}
BENCHMARK(BM_HoverRaise)->Unit(benchmark::kMicrosecond);

// The full redraw against the blend kernel over as many pixels as the
// redraw draws (x_blend).
void BM_FullRedraw(benchmark::State& state) {
  Table& t = GetTable();
  if (!t.ok) return state.SkipWithError("no table");
  const int64_t pixels = DrawnPixels(t.host.Root()) + int64_t{kW} * kH;
  Bitmap src(kW, kH, 0x80336699u), dst(kW, kH, 0xFF000000u);
  const auto blend = [&] {
    const double t0 = platform::MonotonicSeconds();
    for (int64_t left = pixels; left > 0; left -= int64_t{kW} * kH) {
      const int32_t rows = static_cast<int32_t>(std::min<int64_t>(kH, (left + kW - 1) / kW));
      dst.Blend(0, 0, src, 0, 0, kW, rows);
    }
    benchmark::ClobberMemory();
    return platform::MonotonicSeconds() - t0;
  };
  const auto redraw = [&] {
    const double t0 = platform::MonotonicSeconds();
    t.host.Root()->Invalidate(nullptr, 1);
    t.host.Render();
    return platform::MonotonicSeconds() - t0;
  };
  bench::TimeWithBaseline(state, redraw, blend, {"x_blend", "redraw_us", "blend_us", 1e6});
  state.counters["pixels"] = static_cast<double>(pixels);
  // What the present copied in the last redraw (part of redraw_us).
  const Presented presented = LastPresented(t.host);
  state.counters["presented_pixels"] = static_cast<double>(presented.pixels);
  state.counters["present_rects"] = static_cast<double>(presented.rects);
}
BENCHMARK(BM_FullRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_IdleTick(benchmark::State& state) {
  Table& t = GetTable();
  if (!t.ok) return state.SkipWithError("no table");
  for (auto _ : state) t.host.Root()->TickTree(0.033f);
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
