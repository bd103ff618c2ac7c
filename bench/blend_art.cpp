// The mode-1 blend (the source's own alpha) on pictures shaped like the
// game's art, at four sizes and on both kernel levels, against pixman's OVER
// and a row-by-row memcpy of the same pixels. The three run in the same
// process and the same round, in a rotating order, so a busy machine slows
// them alike; the x_pixman and x_memcpy counters are medians of the per-round
// time ratios. The reported time is ours, per call.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "bench/ArtSamples.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PixelKernels.h"
#include "platform/Clock.h"

namespace {

using bench_art::Art;

struct Size {
  int w, h;
};
constexpr Size kSizes[] = {{64, 64}, {256, 256}, {1024, 738}, {2048, 2048}};
constexpr Art kArts[] = {Art::Random, Art::Sprite, Art::Opaque, Art::Text};
// Rounds per benchmark; each round times about a million pixels per contender.
constexpr int kRounds = 31;

double Median(std::vector<double> v) {
  std::nth_element(v.begin(), v.begin() + static_cast<ptrdiff_t>(v.size() / 2), v.end());
  return v[v.size() / 2];
}

void BlendVersusPeers(benchmark::State& state, Size size, Art art, pixel::SimdLevel level) {
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  if (!pixel::UseSimd(level)) {
    state.SkipWithError("kernel level not supported here");
    return;
  }
  Bitmap src(size.w, size.h, 0), ours(size.w, size.h, 0), peer(size.w, size.h, 0), copy(size.w, size.h, 0);
  bench_art::FillArt(src, art, 11);
  bench_art::FillArt(ours, Art::Opaque, 12);
  peer.CopyRect(0, 0, ours, 0, 0, size.w, size.h);
  pixman_image_t* ps = pixman_image_create_bits(PIXMAN_a8r8g8b8, size.w, size.h, src.Pixels(), src.StrideBytes());
  pixman_image_t* pd = pixman_image_create_bits(PIXMAN_a8r8g8b8, size.w, size.h, peer.Pixels(), peer.StrideBytes());

  // Enough calls per timing that the clock's own cost does not show.
  const int calls = std::max(1, (1 << 20) / (size.w * size.h));
  const auto time = [&](auto&& work) {
    const double t0 = platform::MonotonicSeconds();
    for (int i = 0; i < calls; ++i) work();
    benchmark::ClobberMemory();
    return (platform::MonotonicSeconds() - t0) / calls;
  };
  const auto runOurs = [&] { ours.Blend(0, 0, src, 0, 0, size.w, size.h); };
  const auto runPeer = [&] {
    pixman_image_composite32(PIXMAN_OP_OVER, ps, nullptr, pd, 0, 0, 0, 0, 0, 0, size.w, size.h);
  };
  const auto runCopy = [&] {
    for (int y = 0; y < size.h; ++y) std::memcpy(copy.Row(y), src.Row(y), static_cast<size_t>(size.w) * 4);
  };
  runOurs();
  runPeer();
  runCopy();

  std::vector<double> oursTimes, peerRatios, copyRatios, peerTimes, copyTimes;
  int round = 0;
  for (auto _ : state) {
    double t[3] = {};
    for (int k = 0; k < 3; ++k) {
      const int which = (round + k) % 3;
      t[which] = which == 0 ? time(runOurs) : which == 1 ? time(runPeer) : time(runCopy);
    }
    ++round;
    state.SetIterationTime(t[0]);
    oursTimes.push_back(t[0]);
    peerTimes.push_back(t[1]);
    copyTimes.push_back(t[2]);
    peerRatios.push_back(t[0] / t[1]);
    copyRatios.push_back(t[0] / t[2]);
  }
  pixman_image_unref(ps);
  pixman_image_unref(pd);
  pixel::UseSimd(initial);

  state.counters["ours_us"] = Median(oursTimes) * 1e6;
  state.counters["pixman_us"] = Median(peerTimes) * 1e6;
  state.counters["memcpy_us"] = Median(copyTimes) * 1e6;
  state.counters["x_pixman"] = Median(peerRatios);
  state.counters["x_memcpy"] = Median(copyRatios);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * size.w * size.h);
}

}  // namespace

int main(int argc, char** argv) {
  for (pixel::SimdLevel level : {pixel::SimdLevel::Sse2, pixel::SimdLevel::Avx2}) {
    for (Size size : kSizes) {
      for (Art art : kArts) {
        const std::string name = std::string("BM_Mode1Blend/") + std::to_string(size.w) + "x" + std::to_string(size.h) +
                                 "/" + bench_art::ArtName(art) + (level == pixel::SimdLevel::Avx2 ? "/avx2" : "/sse2");
        benchmark::RegisterBenchmark(name.c_str(), BlendVersusPeers, size, art, level)
            ->UseManualTime()
            ->Iterations(kRounds)
            ->Unit(benchmark::kMicrosecond);
      }
    }
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
