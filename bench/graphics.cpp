// Pixel loops, recording and playback, and warm text on a 1024 x 738 frame
// (stride 1028, about 3 MB). Every kernel also reports x_memcpy: its time
// over a memcpy of the same buffer measured in this run. pixman's OVER on
// the same frame is the peer for the alpha blend.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/XFont.h"
#include "platform/Backend.h"
#include "platform/Clock.h"

namespace {

constexpr int32_t kW = 1024, kH = 738;

struct Frames {
  Bitmap src{kW, kH, 0};
  Bitmap dst{kW, kH, 0};
  Frames() {
    std::mt19937 rng(5);
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < src.Stride(); ++x) {
        src.Row(y)[x] = rng();  // random colours and alphas
        dst.Row(y)[x] = rng() | 0xFF000000u;
      }
  }
};

Frames& GetFrames() {
  static Frames frames;
  return frames;
}

// Median time of a memcpy of the frame, in seconds.
double MemcpySeconds() {
  static const double seconds = [] {
    Frames& f = GetFrames();
    std::vector<double> runs;
    for (int i = 0; i < 41; ++i) {
      const double t0 = platform::MonotonicSeconds();
      std::memcpy(f.dst.Pixels(), f.src.Pixels(), f.src.PixelBytes());
      benchmark::ClobberMemory();
      runs.push_back(platform::MonotonicSeconds() - t0);
    }
    std::nth_element(runs.begin(), runs.begin() + 20, runs.end());
    return runs[20];
  }();
  return seconds;
}

template <class Kernel>
void RunKernel(benchmark::State& state, Kernel kernel) {
  Frames& f = GetFrames();
  const double base = MemcpySeconds();
  double total = 0;
  for (auto _ : state) {
    const double t0 = platform::MonotonicSeconds();
    kernel(f);
    benchmark::ClobberMemory();
    total += platform::MonotonicSeconds() - t0;
  }
  state.counters["x_memcpy"] = total / static_cast<double>(state.iterations()) / base;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(f.src.PixelBytes()));
}

void BM_Memcpy(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { std::memcpy(f.dst.Pixels(), f.src.Pixels(), f.src.PixelBytes()); });
}
void BM_Memset(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { std::memset(f.dst.Pixels(), 0x5A, f.dst.PixelBytes()); });
}
void BM_Fill(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.FillRect(0, 0, kW, kH, 0xFF336699); });
}
void BM_Copy(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.CopyRect(0, 0, f.src, 0, 0, kW, kH); });
}
void BM_AlphaBlend(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.Blend(0, 0, f.src, 0, 0, kW, kH); });
}
void BM_AlphaBlendGlobal(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.BlendAlpha(0, 0, f.src, 0, 0, kW, kH, 200); });
}
void BM_Additive(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.AddAlpha(0, 0, f.src, 0, 0, kW, kH, 200); });
}
void BM_Subtractive(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.SubAlpha(0, 0, f.src, 0, 0, kW, kH, 200); });
}
void BM_Grey(benchmark::State& s) {
  RunKernel(s, [](Frames& f) { f.dst.GreyAlpha(0, 0, f.src, 0, 0, kW, kH, 200); });
}
void BM_PixmanOver(benchmark::State& s) {
  Frames& f = GetFrames();
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, f.src.Pixels(), f.src.StrideBytes());
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kW, kH, f.dst.Pixels(), f.dst.StrideBytes());
  RunKernel(s, [&](Frames&) { pixman_image_composite32(PIXMAN_OP_OVER, src, nullptr, dst, 0, 0, 0, 0, 0, 0, kW, kH); });
  pixman_image_unref(src);
  pixman_image_unref(dst);
}

// A window surface of the frame's size on the headless back end.
ISurface& BenchSurface() {
  static ISurface* surface = [] {
    platform::SelectBackend("headless");
    StartGraphics();
    static int window = 0;
    return GetSurface(CreateSurface(&window, kW, kH));
  }();
  return *surface;
}

constexpr int kCommands = 1000;

void BM_RecordCommand(benchmark::State& state) {
  ISurface& s = BenchSurface();
  for (auto _ : state) {
    s.BeginScene(0);
    for (int i = 0; i < kCommands; ++i) s.FillRect(nullptr, i % 900, i % 700, 50, 20, 0, 0x80FFFFFF);
    state.PauseTiming();
    s.Present(nullptr, 0);
    s.EndScene();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCommands);
}

void BM_PlaybackOutsideDirty(benchmark::State& state) {
  ISurface& s = BenchSurface();
  s.Present(nullptr, 0);
  s.BeginScene(0);
  for (int i = 0; i < kCommands; ++i) s.FillRect(nullptr, 500 + i % 400, 300 + i % 400, 50, 20, 0, 0x80FFFFFF);
  CanvasDC& canvas = *s.WindowCanvas();
  const Rect dirty{0, 0, 64, 64};
  for (auto _ : state) canvas.Recording().Play(*canvas.GetBitmap(), dirty);
  s.EndScene();
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kCommands);
}

void BM_FrameWithoutDirty(benchmark::State& state) {
  ISurface& s = BenchSurface();
  s.Present(nullptr, 0);
  for (auto _ : state) {
    s.BeginScene(0);
    for (int i = 0; i < 200; ++i) s.FillRect(nullptr, i, i, 50, 20, 0, 0x80FFFFFF);
    s.EndScene();
    s.Present(nullptr, 0);
  }
}

void BM_WarmText(benchmark::State& state) {
  static XFont font;
  static const bool ready = font.Create(nullptr, 0) != 0;
  if (!ready) {
    state.SkipWithError("no font");
    return;
  }
  std::string text;
  const char* sample = "东南西北中发白条筒万";
  while (text.size() < 400) text += sample;  // 200 double-byte characters
  Bitmap target(kW, 64, 0xFFFFFFFF);
  font.SetTextColor(0xFF000000);
  const Rect clip{0, 0, kW, 64};
  font.SetMaxWidth(kW);
  font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);  // warm the cache
  for (auto _ : state) font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 200);
}

}  // namespace

BENCHMARK(BM_Memcpy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Copy)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlend)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOver)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlendGlobal)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Additive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Subtractive)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grey)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaybackOutsideDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmText)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
