// Pixel loops, recording and playback, and text on a 1024 x 738 frame
// (stride 1028, about 3 MB). Every kernel also reports x_memcpy: its time
// over a memcpy of the same frame timed right after it in the same round.
// pixman's OVER on the same frame is the peer for the alpha blend (see
// bench_blend_art for the blend on other sizes and kinds of picture).
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <memory>
#include <random>
#include <string>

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
  Bitmap copy{kW, kH, 0};  // the memcpy's own target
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

// Each round times the kernel, then a memcpy of the whole frame: a busy
// machine slows both alike, and the ratio stays fair.
template <class Kernel>
void RunKernel(benchmark::State& state, Kernel kernel) {
  Frames& f = GetFrames();
  double kernelTotal = 0, copyTotal = 0;
  for (auto _ : state) {
    const double t0 = platform::MonotonicSeconds();
    kernel(f);
    benchmark::ClobberMemory();
    const double t1 = platform::MonotonicSeconds();
    std::memcpy(f.copy.Pixels(), f.src.Pixels(), f.src.PixelBytes());
    benchmark::ClobberMemory();
    const double t2 = platform::MonotonicSeconds();
    state.SetIterationTime(t1 - t0);
    kernelTotal += t1 - t0;
    copyTotal += t2 - t1;
  }
  state.counters["x_memcpy"] = kernelTotal / copyTotal;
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

// `chars` double-byte characters wrapped at `width` into a white target,
// drawn once to cache the glyphs before the timing.
void DrawCachedText(benchmark::State& state, int chars, int32_t width, int32_t height) {
  static XFont font;
  static const bool ready = font.Create(nullptr, 0) != 0;
  if (!ready) {
    state.SkipWithError("no font");
    return;
  }
  std::string text;
  while (static_cast<int>(text.size()) < chars * 2) text += "东南西北中发白条筒万";
  text.resize(static_cast<size_t>(chars) * 2);
  Bitmap target(width, height, 0xFFFFFFFF);
  font.SetTextColor(0xFF000000);
  font.SetMaxWidth(width);
  const Rect clip{0, 0, width, height};
  font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
  for (auto _ : state) font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * chars);
}

// 200 characters across the frame.
void BM_WarmText(benchmark::State& state) { DrawCachedText(state, 200, kW, 64); }

// First use of a page of 256 codes (GBK lead byte 0xB0: common characters
// and the codes around them) on a font whose cache is empty.
void BM_FirstUseGlyphPage(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto font = std::make_unique<XFont>();
    if (!font->Create(nullptr, 0)) {
      state.SkipWithError("no font");
      return;
    }
    state.ResumeTiming();
    for (uint32_t code = 0xB000; code <= 0xB0FF; ++code) benchmark::DoNotOptimize(font->CacheGlyph(code));
    state.PauseTiming();
    font.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 256);
}

// A paragraph of 500 CJK characters wrapped at 400 pixels (about 15 lines).
void BM_WrappedParagraph(benchmark::State& state) { DrawCachedText(state, 500, 400, 400); }

}  // namespace

BENCHMARK(BM_Memcpy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Memset)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Copy)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlend)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PixmanOver)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AlphaBlendGlobal)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Additive)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Subtractive)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Grey)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RecordCommand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PlaybackOutsideDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameWithoutDirty)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WarmText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstUseGlyphPage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WrappedParagraph)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
