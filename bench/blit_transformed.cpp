// The zoom-back image's resampler (goal: a 640 x 480 picture into 230 x 170
// in at most 1 ms), with the scaled-up and the turned cases for reference.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "ui/controls/BlitTransformed.h"

namespace {

struct Picture {
  Picture(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w) * h) {
    // A photo-like picture: smooth colour ramps with some noise.
    uint32_t noise = 12345;
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        // The start value is fixed and the unsigned product wraps, so a given size yields the same
        // pixels on every run.
        noise = noise * 1103515245u + 12345u;
        // Since x < w, each ramp stops at 254 (639 * 255 / 640) and cannot spill into the next
        // channel; the noise stays within 0 to 63 in blue.
        pixels[static_cast<size_t>(y) * w + x] =
            0xFF000000u | ((x * 255 / w) << 16) | ((y * 255 / h) << 8) | ((noise >> 24) & 0x3F);
      }
  }
  // Points into the vector without owning it, so the Picture must outlive the view.
  PixelView View() { return PixelView{pixels.data(), width * 4, width, height}; }
  int32_t width, height;
  std::vector<Color32> pixels;
};

void Blit(benchmark::State& state, int32_t sw, int32_t sh, int32_t dw, int32_t dh, double angle) {
  Picture src(sw, sh), dst(dw, dh);
  // Unturned, the scale is destination over source, 230 / 640 = 0.359 across; turned, 640 x 480
  // halves to 320 x 240, whose diagonal is 400, the side of the destination.
  const double sx = angle == 0 ? static_cast<double>(dw) / sw : 0.5, sy = angle == 0 ? static_cast<double>(dh) / sh : 0.5;
  for (auto _ : state) {
    BlitTransformed(dst.View(), src.View(), angle, sx, sy);
    benchmark::DoNotOptimize(dst.pixels.data());
  }
  // Counts destination pixels of one call, 39100 for 230 x 170, not a rate.
  state.counters["pixels"] = static_cast<double>(dw) * dh;
}

void BM_ScaleDown640x480To230x170(benchmark::State& state) { Blit(state, 640, 480, 230, 170, 0); }
void BM_ScaleUp96To230(benchmark::State& state) { Blit(state, 96, 96, 230, 230, 0); }
void BM_TurnedHalfSize640x480(benchmark::State& state) { Blit(state, 640, 480, 400, 400, M_PI / 6); }

BENCHMARK(BM_ScaleDown640x480To230x170)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScaleUp96To230)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TurnedHalfSize640x480)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
