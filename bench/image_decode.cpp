// Decoding a 1024 x 738 picture, the size of the game's screens, from PNG
// and from JPEG bytes in memory into a texture: what loading a background or
// a saved screenshot costs. The picture is table-like (a cloth with grain,
// rows of sprites with soft edges) and written once with our own writers.
#include <benchmark/benchmark.h>

#include <random>
#include <string>

#include "bench/ArtSamples.h"
#include "engine/graphics/Bitmap.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/ImageCodecs.h"
#include "tests/support/TempDir.h"

namespace {

constexpr int32_t kW = 1024, kH = 738;

struct Encoded {
  std::string png, jpeg;

  static Encoded Make() {
    StartGraphics();
    Bitmap picture(kW, kH, 0);
    std::mt19937 rng(3);
    for (int32_t y = 0; y < kH; ++y)
      for (int32_t x = 0; x < kW; ++x) {
        const uint32_t grain = rng() % 12;
        picture.Row(y)[x] = MakeColor(255, 20 + grain, 80 + grain + static_cast<uint32_t>(x + y) / 40, 40 + grain);
      }
    Bitmap tile(40, 54, 0);
    bench_art::FillArt(tile, bench_art::Art::Sprite, 9);
    for (int32_t y = 40; y + 54 <= kH - 40; y += 60)
      for (int32_t x = 40; x + 40 <= kW - 40; x += 44) picture.Blend(x, y, tile, 0, 0, 40, 54);
    const testing_support::TempDir dir;
    Encoded e;
    SaveImage(picture, (dir / "table.png").c_str(), kImagePNG, true);
    SaveImage(picture, (dir / "table.jpg").c_str(), kImageJPEG, true);
    e.png = testing_support::TempDir::Read(dir / "table.png");
    e.jpeg = testing_support::TempDir::Read(dir / "table.jpg");
    return e;
  }

  static const Encoded& Get() {
    static const Encoded encoded = Make();
    return encoded;
  }
};

void Decode(benchmark::State& state, const std::string& bytes) {
  if (bytes.empty()) {
    state.SkipWithError("the picture could not be written");
    return;
  }
  for (auto _ : state) {
    const TextureHandle t = LoadTexture(bytes.data(), bytes.size());
    if (!t) {
      state.SkipWithError("decode failed");
      return;
    }
    state.PauseTiming();
    DestroyTexture(t);
    state.ResumeTiming();
  }
  state.counters["file_kb"] = static_cast<double>(bytes.size()) / 1024.0;
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kW * kH);
}

void BM_DecodePng(benchmark::State& state) { Decode(state, Encoded::Get().png); }
void BM_DecodeJpeg(benchmark::State& state) { Decode(state, Encoded::Get().jpeg); }

}  // namespace

BENCHMARK(BM_DecodePng)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeJpeg)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
