// The UI-thread cost of a frame with ten moving texts in flight (goal: at
// most 30 us, no allocation): the moving-text control's tick and the ticks
// of its ten messages, each taking one alpha value and one move step.
// BM_MovingTextTree adds the walk of the GUI tree around them for reference.
#include <benchmark/benchmark.h>

#include "bench/AllocationCounter.h"
#include "bench/HeadlessWindow.h"
#include "engine/gui/GuiShell.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiTextCtrlEx.h"

namespace {

constexpr int kTexts = 10;
constexpr uint32_t kFrameMs = 33;
constexpr float kElapsed = kFrameMs / 1000.0f;

// A window with one moving-text control; Launch puts ten messages in flight.
struct Stage : HeadlessWindow {
  uiMovingText* moving = nullptr;

  Stage() : HeadlessWindow("moving", 1024, 738) {
    moving = new uiMovingText;
    moving->Create("moving", 600, 700, nullptr, 0);
    moving->SetFreq(0);     // one start a frame
    moving->SetDisType(2);  // no distance rule
    wnd.GetShell()->AddChild(moving, 200, 20);
  }
  void Frame() {
    tick.store(tick.load() + kFrameMs);
    wnd.GetShell()->TickTree(kElapsed);
  }
  // Lets every message finish, then starts ten new ones.
  void Launch() {
    while (moving->GetChildCount() > 0) Frame();
    for (int i = 0; i < kTexts; ++i) moving->AddText("东风 碰 杠 胡了");
    for (int i = 0; i < kTexts; ++i) Frame();
  }
  // The controls' own part of a frame: the moving text and its messages.
  void ControlTicks() {
    tick.store(tick.load() + kFrameMs);
    moving->OnTick(kElapsed);
    for (GUI* c = moving->GetNextChild(nullptr); c; c = moving->GetNextChild(c)) c->OnTick(kElapsed);
  }
};

// Frames per launch while all ten are in flight (a glide lasts 400 frames).
constexpr int kSteadyFrames = 380;

template <bool kWholeTree>
void RunFrames(benchmark::State& state) {
  Stage stage;
  stage.Launch();
  int frames = 0;
  long allocations = 0, measured = 0;
  for (auto _ : state) {
    if (frames == kSteadyFrames) {
      state.PauseTiming();
      stage.Launch();
      frames = 0;
      state.ResumeTiming();
    }
    const long before = g_allocations.load(std::memory_order_relaxed);
    if (kWholeTree)
      stage.Frame();
    else
      stage.ControlTicks();
    allocations += g_allocations.load(std::memory_order_relaxed) - before;
    ++measured;
    ++frames;
  }
  state.counters["texts"] = stage.moving->GetChildCount();
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(measured ? measured : 1);
}

void BM_MovingTextFrame(benchmark::State& state) { RunFrames<false>(state); }
void BM_MovingTextTree(benchmark::State& state) { RunFrames<true>(state); }

}  // namespace

BENCHMARK(BM_MovingTextFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MovingTextTree)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
