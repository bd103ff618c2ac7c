// The optimised row loops against the plain reference formulas, on random
// pixels, alphas and rectangles (rectangles partly outside either bitmap
// included). This is the test that catches faults of the SIMD code.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <vector>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/PixelKernels.h"
#include "tests/engine/graphics/BlendReference.h"

namespace {

using BlitCall = std::function<int(Bitmap&, int, int, const Bitmap&, int, int, int, int, uint32_t)>;
using PixelRef = std::function<uint32_t(uint32_t d, uint32_t s, uint32_t v)>;

struct Case {
  const char* name;
  BlitCall call;
  PixelRef ref;
  bool colourValue;  // the value is a colour (else an alpha byte)
};

uint32_t RandomPixel(std::mt19937& rng) {
  static constexpr uint32_t kAlphas[] = {0, 255, 1, 254, 128, 127};
  const uint32_t rgb = rng() & 0xFFFFFF;
  const uint32_t pick = rng() % 10;
  const uint32_t a = pick < 6 ? kAlphas[pick] : rng() & 0xFF;
  return a << 24 | rgb;
}

void FillRandom(Bitmap& b, std::mt19937& rng) {
  for (int y = 0; y < b.Height(); ++y)
    for (int x = 0; x < b.Stride(); ++x) b.Row(y)[x] = RandomPixel(rng);
}

const Case kCases[] = {
    {"Blend", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t) {
       return d.Blend(dx, dy, s, sx, sy, w, h); },
     [](uint32_t d, uint32_t s, uint32_t) { return ref::BlendOwn(d, s); }, false},
    {"BlendAlpha", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.BlendAlpha(dx, dy, s, sx, sy, w, h, static_cast<uint8_t>(v)); },
     [](uint32_t d, uint32_t s, uint32_t v) { return v == 0 ? d : v == 255 ? ref::BlendOwn(d, s) : ref::BlendGlobal(d, s, v); }, false},
    {"BlendColour", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.BlendColour(dx, dy, s, sx, sy, w, h, v); },
     [](uint32_t d, uint32_t s, uint32_t v) { return ref::A(v) == 0 ? d : ref::BlendMask(d, s, v); }, true},
    {"AddAlpha", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.AddAlpha(dx, dy, s, sx, sy, w, h, static_cast<uint8_t>(v)); },
     [](uint32_t d, uint32_t s, uint32_t v) { return v == 0 ? d : ref::AddGlobal(d, s, v); }, false},
    {"AddColour", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.AddColour(dx, dy, s, sx, sy, w, h, v); },
     [](uint32_t d, uint32_t s, uint32_t v) { return ref::A(v) == 0 ? d : ref::AddMask(d, s, v); }, true},
    {"SubAlpha", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.SubAlpha(dx, dy, s, sx, sy, w, h, static_cast<uint8_t>(v)); },
     [](uint32_t d, uint32_t s, uint32_t v) { return v == 0 ? d : ref::SubGlobal(d, s, v); }, false},
    {"SubColour", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.SubColour(dx, dy, s, sx, sy, w, h, v); },
     [](uint32_t d, uint32_t s, uint32_t v) { return ref::A(v) == 0 ? d : ref::SubMask(d, s, v); }, true},
    {"GreyAlpha", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.GreyAlpha(dx, dy, s, sx, sy, w, h, static_cast<uint8_t>(v)); },
     [](uint32_t d, uint32_t s, uint32_t v) { return v == 0 ? d : ref::GreyGlobal(d, s, v); }, false},
    {"GreyColour", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t v) {
       return d.GreyColour(dx, dy, s, sx, sy, w, h, v); },
     [](uint32_t d, uint32_t s, uint32_t v) { return ref::A(v) == 0 ? d : ref::BlendMask(d, s, v); }, true},
    {"CopyRect", [](Bitmap& d, int dx, int dy, const Bitmap& s, int sx, int sy, int w, int h, uint32_t) {
       return d.CopyRect(dx, dy, s, sx, sy, w, h); },
     [](uint32_t, uint32_t s, uint32_t) { return s; }, false},
};

// Every instruction set the processor offers is checked, not only the one
// chosen at start-up.
std::vector<pixel::SimdLevel> Levels() {
  std::vector<pixel::SimdLevel> levels = {pixel::SimdLevel::Sse2};
  if (pixel::UseSimd(pixel::SimdLevel::Avx2)) levels.push_back(pixel::SimdLevel::Avx2);
  return levels;
}

class BlendDifferential : public testing::TestWithParam<Case> {
 protected:
  void TearDown() override { pixel::UseSimd(initial); }
  pixel::SimdLevel initial = pixel::ActiveSimd();
};

TEST_P(BlendDifferential, MatchesReferenceOnRandomPixelsAndRectangles) {
  const Case& c = GetParam();
  for (pixel::SimdLevel level : Levels()) {
  SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
  ASSERT_TRUE(pixel::UseSimd(level));
  std::mt19937 rng(12345);
  for (int round = 0; round < 300; ++round) {
    Bitmap src(1 + rng() % 40, 1 + rng() % 12, 0);
    Bitmap dst(1 + rng() % 40, 1 + rng() % 12, 0);
    FillRandom(src, rng);
    FillRandom(dst, rng);
    const int dx = static_cast<int>(rng() % 50) - 8, dy = static_cast<int>(rng() % 16) - 4;
    const int sx = static_cast<int>(rng() % 50) - 8, sy = static_cast<int>(rng() % 16) - 4;
    const int w = 1 + rng() % 45, h = 1 + rng() % 14;
    uint32_t value = c.colourValue ? RandomPixel(rng) : (rng() % 3 == 0 ? (rng() % 2) * 255 : rng() & 0xFF);
    Bitmap before(dst.Width(), dst.Height(), 0);
    before.CopyRect(0, 0, dst, 0, 0, dst.Width(), dst.Height());
    c.call(dst, dx, dy, src, sx, sy, w, h, value);
    for (int y = 0; y < dst.Height(); ++y) {
      for (int x = 0; x < dst.Width(); ++x) {
        const int fx = x - dx + sx, fy = y - dy + sy;
        const bool inside = x >= dx && x < dx + w && y >= dy && y < dy + h && fx >= 0 && fx < src.Width() &&
                            fy >= 0 && fy < src.Height();
        const uint32_t d0 = before.Row(y)[x];
        const uint32_t want = inside ? c.ref(d0, src.Row(fy)[fx], value) : d0;
        ASSERT_EQ(dst.Row(y)[x], want) << c.name << " round " << round << " at " << x << "," << y << " d "
                                       << std::hex << d0 << " s " << (inside ? src.Row(fy)[fx] : 0) << " v " << value;
      }
    }
  }
  }
}

INSTANTIATE_TEST_SUITE_P(AllModes, BlendDifferential, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(BlendDifferential, BlendRectMatchesBlendPixel) {
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  for (pixel::SimdLevel level : Levels()) {
  ASSERT_TRUE(pixel::UseSimd(level));
  std::mt19937 rng(99);
  for (int round = 0; round < 300; ++round) {
    Bitmap dst(1 + rng() % 40, 1 + rng() % 10, 0);
    FillRandom(dst, rng);
    Bitmap before(dst.Width(), dst.Height(), 0);
    before.CopyRect(0, 0, dst, 0, 0, dst.Width(), dst.Height());
    const int x = static_cast<int>(rng() % 50) - 8, y = static_cast<int>(rng() % 14) - 4;
    const int w = 1 + rng() % 45, h = 1 + rng() % 12;
    const uint32_t colour = RandomPixel(rng);
    dst.BlendRect(x, y, w, h, colour);
    for (int py = 0; py < dst.Height(); ++py)
      for (int px = 0; px < dst.Width(); ++px) {
        const bool inside = px >= x && px < x + w && py >= y && py < y + h;
        const uint32_t d0 = before.Row(py)[px];
        ASSERT_EQ(dst.Row(py)[px], inside ? ref::BlendPixel(d0, colour) : d0) << round;
      }
  }
  }
  pixel::UseSimd(initial);
}

}  // namespace
