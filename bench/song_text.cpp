// Song-face text at 12 px: warm text of 200 double-byte characters from the
// bitmap strike ("宋体") against the outline face ("黑体") in the same run, and
// the first use of one 256-code glyph page (every code rendered once). Each
// figure also reports x_outline: its time over the outline face's.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/XFont.h"
#include "platform/Clock.h"

namespace {

const char* FaceOf(int64_t strike) { return strike ? "宋体" : "黑体"; }

std::unique_ptr<XFont> MakeFont(int64_t strike) {
  LogFont description;
  description.height = 12;
  description.weight = 400;
  std::strcpy(description.faceName, FaceOf(strike));
  auto font = std::make_unique<XFont>();
  if (font->Create(&description, 0) != 1) return nullptr;
  return font;
}

double DrawWarmText(XFont& font, benchmark::State* state) {
  std::string text;
  while (text.size() < 400) text += "东南西北中发白条筒万";  // 200 double-byte characters
  Bitmap target(2400, 16, 0xFFFFFFFF);
  const Rect clip{0, 0, 2400, 16};
  font.SetTextColor(0xFF000000);
  font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);  // warm the cache
  if (state) {
    for (auto _ : *state) font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
    return 0;
  }
  constexpr int kRounds = 2000;
  const int64_t start = platform::MonotonicNanos();
  for (int i = 0; i < kRounds; ++i) font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
  return static_cast<double>(platform::MonotonicNanos() - start) / 1000.0 / kRounds;
}

double FirstPage(int64_t strike, benchmark::State* state) {
  // Page 0xBD: 将 and its neighbours.
  double total = 0;
  int rounds = 0;
  auto once = [&] {
    auto font = MakeFont(strike);
    const int64_t start = platform::MonotonicNanos();
    for (uint32_t code = 0xBD00; code < 0xBE00; ++code) benchmark::DoNotOptimize(font->CacheGlyph(code));
    total += static_cast<double>(platform::MonotonicNanos() - start) / 1000.0;
    ++rounds;
  };
  if (state) {
    for (auto _ : *state) {
      state->PauseTiming();
      auto font = MakeFont(strike);
      state->ResumeTiming();
      for (uint32_t code = 0xBD00; code < 0xBE00; ++code) benchmark::DoNotOptimize(font->CacheGlyph(code));
      state->PauseTiming();
      font.reset();
      state->ResumeTiming();
    }
    return 0;
  }
  for (int i = 0; i < 20; ++i) once();
  return total / rounds;
}

void BM_WarmText(benchmark::State& state) {
  auto font = MakeFont(state.range(0));
  if (!font) {
    state.SkipWithError("no font");
    return;
  }
  state.SetLabel(state.range(0) ? "strike" : "outline");
  DrawWarmText(*font, &state);
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 200);
  auto outline = MakeFont(0);
  if (outline) state.counters["x_outline"] = DrawWarmText(*font, nullptr) / DrawWarmText(*outline, nullptr);
}

void BM_FirstPage(benchmark::State& state) {
  if (!MakeFont(state.range(0))) {
    state.SkipWithError("no font");
    return;
  }
  state.SetLabel(state.range(0) ? "strike" : "outline");
  FirstPage(state.range(0), &state);
  state.counters["x_outline"] = FirstPage(state.range(0), nullptr) / FirstPage(0, nullptr);
}

}  // namespace

BENCHMARK(BM_WarmText)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPage)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
