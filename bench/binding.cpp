// A generated section of 500 basic controls (five levels deep, every tenth
// placed against another by Ref, every twentieth a text label) under a
// headless window with warm resources: loading it, unloading it, laying the
// root out again and finding the last control from the root.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "tests/support/TempDir.h"
#include "ui/binding/ControlLibrary.h"

namespace {

constexpr int kControls = 500;

// Control i hangs under control (i - 1) / 4: five levels for 500 controls.
std::string MakeLayout() {
  std::string children[kControls];
  for (int i = kControls - 1; i >= 0; --i) {
    const bool text = i % 20 == 19;
    const bool ref = i % 10 == 5 && i >= 5;
    char head[256];
    std::snprintf(head, sizeof head, "<GUI Type='%s' Keyword='KW_%d' Caption='c%d' Size='%d,%d' Offset='%d,%d'%s%s",
                  text ? "TextCtrl" : "Gui", i, i, 40 + i % 7, 20 + i % 5, i % 13, i % 11,
                  ref ? (" HorAlign='4' Ref='KW_" + std::to_string(i - 5) + "'").c_str() : "",
                  text ? " Text='label'" : "");
    std::string element = head;
    std::string inner;
    for (int c = 4 * i + 1; c <= 4 * i + 4 && c < kControls; ++c) inner += children[c];
    element += inner.empty() ? "/>" : ">" + inner + "</GUI>";
    children[i] = element;
  }
  return "<Layout><GUI Key='BENCH' Caption='bench'>" + children[0] + "</GUI></Layout>";
}

class Section {
 public:
  Section() {
    platform::SelectBackend("headless");
    StartGraphics();
    GetResourceManager().Init();
    path_ = dir_.Write("Bench.xml", MakeLayout());
    wnd_.Create("bench", 1024, 738, 0x1601, nullptr);
    host_ = new GUI;
    host_->Create("host", 1024, 738, nullptr, 0);
    wnd_.GetShell()->AddChild(host_, 0, 0);
  }
  ~Section() {
    lib_.Unload();
    wnd_.Destroy();
    platform::GetMessageQueue().Reset();
  }
  int Load() { return lib_.Load(path_.c_str(), "BENCH", host_); }
  // Deletes what the last unload queued.
  void Flush() { wnd_.GetShell()->TickTree(0.0f); }

  ControlLibrary lib_;

 private:
  testing_support::TempDir dir_;  // the layout's folder, removed with the section
  std::string path_;
  BaseWnd wnd_;
  GUI* host_ = nullptr;
};

void BM_Load(benchmark::State& state) {
  Section s;
  s.Load();  // warm: fonts, pools, the file cache
  s.lib_.Unload();
  s.Flush();
  for (auto _ : state) {
    if (!s.Load()) state.SkipWithError("load failed");
    state.PauseTiming();
    s.lib_.Unload();
    s.Flush();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Load)->Unit(benchmark::kMillisecond);

void BM_Unload(benchmark::State& state) {
  Section s;
  for (auto _ : state) {
    state.PauseTiming();
    s.Flush();
    if (!s.Load()) state.SkipWithError("load failed");
    state.ResumeTiming();
    s.lib_.Unload();
  }
}
BENCHMARK(BM_Unload)->Unit(benchmark::kMillisecond);

void BM_RootLayout(benchmark::State& state) {
  Section s;
  if (!s.Load()) state.SkipWithError("load failed");
  for (auto _ : state) benchmark::DoNotOptimize(s.lib_.Layout());
}
BENCHMARK(BM_RootLayout)->Unit(benchmark::kMicrosecond);

void BM_FindLastFromRoot(benchmark::State& state) {
  Section s;
  if (!s.Load()) state.SkipWithError("load failed");
  const std::string last = "KW_" + std::to_string(kControls - 1);
  for (auto _ : state) benchmark::DoNotOptimize(s.lib_.FindControlFromRoot(last.c_str()));
}
BENCHMARK(BM_FindLastFromRoot)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
