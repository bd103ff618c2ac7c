// Song-face text at 12 px: warm text of 200 double-byte characters from the
// bitmap strike ("宋体") against the outline face ("黑体") in the same run, and
// the first use of one 256-code glyph page (every code rendered once). Each
// figure also reports x_outline: the median over rounds of its time over the
// outline face's, both timed in each round, in turns.
#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/TimedWithBaseline.h"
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

// The seconds of one draw of the warm text, over kDraws draws.
double TimeWarmText(XFont& font, Bitmap& target, const std::string& text) {
  constexpr int kDraws = 50;
  const Rect clip{0, 0, target.Width(), target.Height()};
  const int64_t start = platform::MonotonicNanos();
  for (int i = 0; i < kDraws; ++i) font.DrawText(target, 0, 0, 0, text.c_str(), clip, kBlendAlpha);
  return static_cast<double>(platform::MonotonicNanos() - start) / 1e9 / kDraws;
}

// The seconds of the first use of page 0xBD (将 and its neighbours) by a
// fresh font; making the font is not timed.
double TimeFirstPage(int64_t strike) {
  auto font = MakeFont(strike);
  if (!font) return -1;
  const int64_t start = platform::MonotonicNanos();
  for (uint32_t code = 0xBD00; code < 0xBE00; ++code) benchmark::DoNotOptimize(font->CacheGlyph(code));
  return static_cast<double>(platform::MonotonicNanos() - start) / 1e9;
}

// Both figures time the outline face in the same round as the face measured.
void BM_WarmText(benchmark::State& state) {
  auto font = MakeFont(state.range(0));
  auto outline = MakeFont(0);
  if (!font || !outline) {
    state.SkipWithError("no font");
    return;
  }
  state.SetLabel(state.range(0) ? "strike" : "outline");
  std::string text;
  while (text.size() < 400) text += "东南西北中发白条筒万";  // 200 double-byte characters
  Bitmap target(2400, 16, 0xFFFFFFFF);
  for (XFont* f : {font.get(), outline.get()}) {
    f->SetTextColor(0xFF000000);
    TimeWarmText(*f, target, text);  // warm the caches
  }
  bench::TimeWithBaseline(
      state, [&] { return TimeWarmText(*font, target, text); }, [&] { return TimeWarmText(*outline, target, text); },
      {"x_outline", "face_us", "outline_us", 1e6});
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 200);
}

void BM_FirstPage(benchmark::State& state) {
  if (!MakeFont(state.range(0)) || !MakeFont(0)) {
    state.SkipWithError("no font");
    return;
  }
  state.SetLabel(state.range(0) ? "strike" : "outline");
  bench::TimeWithBaseline(
      state, [&] { return TimeFirstPage(state.range(0)); }, [] { return TimeFirstPage(0); },
      {"x_outline", "face_us", "outline_us", 1e6});
}

}  // namespace

BENCHMARK(BM_WarmText)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FirstPage)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
