// Frame pacing of a window (tick jitter, p99 and max, and the frame thread's
// CPU time at 30 and 100 frames per second over 3,000 frames), the UI-thread
// cost of a frame in which nothing is dirty, and a hit test through a tree
// of 1,000 controls.
#include <benchmark/benchmark.h>
#include <time.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"

namespace {

int64_t CpuNanos(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<int64_t>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

void Setup() {
  platform::SelectBackend("headless");
  StartGraphics();
  GetResourceManager().Init();
}

// A panel of 48 plain children: what a screen of controls costs to walk.
void BuildTree(GuiShell* shell) {
  for (int i = 0; i < 48; ++i) {
    auto* g = new GUI;
    g->Create("cell", 60, 40, nullptr, 0);
    shell->AddChild(g, (i % 8) * 120, (i / 8) * 100);
  }
}

void BM_FramePacing(benchmark::State& state) {
  Setup();
  const int fps = static_cast<int>(state.range(0));
  const int64_t period = 1000000000LL / fps;
  // Enough frames that the 99th percentile rests on 30 of them.
  constexpr int kFrames = 3000;
  for (auto _ : state) {
    BaseWnd wnd;
    wnd.Create("pacing", 1024, 738, 0x1601, nullptr);
    BuildTree(wnd.GetShell());
    platform::MessageQueue& queue = platform::GetMessageQueue();
    const int64_t cpuStart = CpuNanos(CLOCK_PROCESS_CPUTIME_ID) - CpuNanos(CLOCK_THREAD_CPUTIME_ID);
    wnd.Start(0, static_cast<uint32_t>(fps), 0, 1);
    std::vector<int64_t> arrivals;
    arrivals.reserve(kFrames + 1);
    while (static_cast<int>(arrivals.size()) <= kFrames) {
      platform::Message m;
      if (queue.GetMessage(&m) <= 0) break;
      if (m.message == GuiShell::kTickMessage) arrivals.push_back(platform::MonotonicNanos());
      queue.Dispatch(m);
    }
    const int64_t otherCpu =
        CpuNanos(CLOCK_PROCESS_CPUTIME_ID) - CpuNanos(CLOCK_THREAD_CPUTIME_ID) - cpuStart;
    const int64_t wall = arrivals.back() - arrivals.front();
    wnd.Destroy();
    queue.Reset();
    std::vector<double> jitter;
    for (size_t i = 1; i < arrivals.size(); ++i)
      jitter.push_back(std::fabs(static_cast<double>(arrivals[i] - arrivals[i - 1] - period)) / 1e6);
    std::sort(jitter.begin(), jitter.end());
    state.counters["p99_jitter_ms"] = jitter[jitter.size() * 99 / 100];
    state.counters["max_jitter_ms"] = jitter.back();
    state.counters["frame_thread_cpu_pct"] = 100.0 * static_cast<double>(otherCpu) / static_cast<double>(wall);
  }
}
BENCHMARK(BM_FramePacing)->Arg(30)->Arg(100)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
  Setup();
  BaseWnd wnd;
  wnd.Create("idle", 1024, 738, 0x1601, nullptr);
  GuiShell* shell = wnd.GetShell();
  BuildTree(shell);
  shell->RunFrame();  // the first frame paints everything once
  shell->RunFrame();
  for (auto _ : state) shell->RunFrame();
  wnd.Destroy();
  platform::GetMessageQueue().Reset();
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

// 10 panels of 10 rows of 9 cells (1,010 controls) filling a 1024 x 738
// window; the mouse is inside, and the points cover the whole window, so a
// test walks the panels top first down to a cell (or to the window itself).
void BM_HitTestThousandControls(benchmark::State& state) {
  Setup();
  BaseWnd wnd;
  wnd.Create("hits", 1024, 738, 0x1601, nullptr);
  platform::MoveNativeWindow(wnd.GetHwnd(), 0, 0, 1024, 738);
  GuiShell* shell = wnd.GetShell();
  int controls = 0;
  for (int p = 0; p < 10; ++p) {
    auto* panel = new GUI;
    panel->Create("panel", 100, 700, nullptr, 0);
    shell->AddChild(panel, 2 + p * 102, 20);
    for (int r = 0; r < 10; ++r) {
      auto* row = new GUI;
      row->Create("row", 100, 68, nullptr, 0);
      panel->AddChild(row, 0, r * 70);
      for (int c = 0; c < 9; ++c) {
        auto* cell = new GUI;
        cell->Create("cell", 10, 60, nullptr, 0);
        row->AddChild(cell, c * 11, 4);
        ++controls;
      }
      ++controls;
    }
    ++controls;
  }
  platform::HeadlessSetCursor(500, 300, wnd.GetHwnd());
  shell->UpdateMouseInside();
  std::vector<std::pair<int32_t, int32_t>> points;
  for (int i = 0; i < 1024; ++i) points.emplace_back((i * 389) % 1024, (i * 241) % 738);
  size_t next = 0, hitCells = 0;
  for (auto _ : state) {
    const auto [x, y] = points[next++ % points.size()];
    GUI* hit = shell->HitTest(x, y, 1);
    hitCells += hit && hit->GetChildCount() == 0 && hit != shell;
    benchmark::DoNotOptimize(hit);
  }
  state.counters["controls"] = controls;
  state.counters["cell_hits_pct"] = 100.0 * static_cast<double>(hitCells) / static_cast<double>(state.iterations());
  wnd.Destroy();
  platform::GetMessageQueue().Reset();
}
BENCHMARK(BM_HitTestThousandControls)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
