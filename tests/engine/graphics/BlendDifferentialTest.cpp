// The optimised row loops against the plain reference formulas, on random
// pixels, alphas and rectangles (rectangles partly outside either bitmap
// included). This is the test that catches faults of the SIMD code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <utility>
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

// Sources shaped like the art a game draws: runs of alpha 255 and 0 that
// start and end at every position within a vector block.
enum class Art { Sprite, Opaque, Text };

// One row of a sprite: transparent margin, a soft edge of 1..3 steps, an
// opaque body and the mirror image on the right; row r moves the edges.
void SpriteRow(uint32_t* p, int width, int r, std::mt19937& rng) {
  const int margin = r % 9, edge = 1 + r % 3;
  for (int x = 0; x < width; ++x) {
    const int from = std::min(x, width - 1 - x);
    const uint32_t a = from < margin ? 0 : from < margin + edge ? 255 * (from - margin + 1) / (edge + 1) : 255;
    p[x] = a << 24 | (rng() & 0xFFFFFF);
  }
}

// Glyph-like coverage: gaps of alpha 0, strokes of alpha 255 with a partial
// pixel at either end now and then.
void TextRow(uint32_t* p, int width, std::mt19937& rng) {
  for (int x = 0; x < width;) {
    const bool stroke = rng() % 3 == 0;
    const int run = 1 + static_cast<int>(rng() % (stroke ? 12 : 20));
    for (int i = 0; i < run && x < width; ++i, ++x) {
      const bool partial = stroke && (i == 0 || i == run - 1) && rng() % 2 == 0;
      const uint32_t a = !stroke ? 0 : partial ? 1 + rng() % 254 : 255;
      p[x] = a << 24 | (rng() & 0xFFFFFF);
    }
  }
}

void FillArt(Bitmap& b, Art art, std::mt19937& rng) {
  for (int y = 0; y < b.Height(); ++y) {
    uint32_t* p = b.Row(y);
    if (art == Art::Sprite) SpriteRow(p, b.Width(), y, rng);
    if (art == Art::Text) TextRow(p, b.Width(), rng);
    if (art == Art::Opaque)
      for (int x = 0; x < b.Width(); ++x) p[x] = 0xFF000000u | (rng() & 0xFFFFFF);
  }
}

// Every width from 1 to 67 (all tail lengths of both vector widths, runs
// crossing block edges), at odd offsets in the source and the destination,
// with the values that turn the whole-block shortcuts on and off.
TEST_P(BlendDifferential, MatchesReferenceOnArtAtEveryWidthAndOffset) {
  const Case& c = GetParam();
  const std::vector<uint32_t> values = c.colourValue ? std::vector<uint32_t>{0xFF3366CC, 0xFE3366CC, 0x01FFFFFF, 0x00FFFFFF}
                                                     : std::vector<uint32_t>{255, 254, 128, 1, 0};
  for (pixel::SimdLevel level : Levels()) {
    SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
    ASSERT_TRUE(pixel::UseSimd(level));
    std::mt19937 rng(777);
    for (Art art : {Art::Sprite, Art::Opaque, Art::Text}) {
      for (int w = 1; w <= 67; ++w) {
        for (auto [sx, dx] : {std::pair{0, 0}, std::pair{1, 3}, std::pair{5, 1}}) {
          for (uint32_t value : values) {
            Bitmap src(sx + w, 9, 0);
            FillArt(src, art, rng);
            Bitmap dst(dx + w + 2, 9, 0);
            FillRandom(dst, rng);
            Bitmap before(dst.Width(), dst.Height(), 0);
            before.CopyRect(0, 0, dst, 0, 0, dst.Width(), dst.Height());
            ASSERT_EQ(c.call(dst, dx, 0, src, sx, 0, w, 9, value), 1);
            for (int y = 0; y < dst.Height(); ++y) {
              for (int x = 0; x < dst.Width(); ++x) {
                const bool inside = x >= dx && x < dx + w;
                const uint32_t d0 = before.Row(y)[x];
                const uint32_t s = inside ? src.Row(y)[x - dx + sx] : 0;
                ASSERT_EQ(dst.Row(y)[x], inside ? c.ref(d0, s, value) : d0)
                    << c.name << " art " << static_cast<int>(art) << " width " << w << " offsets " << sx << ","
                    << dx << " at " << x << "," << y << std::hex << " d " << d0 << " s " << s << " v " << value;
              }
            }
          }
        }
      }
    }
  }
}

// The run shortcuts of the own-alpha and faded blends at their edges: a run
// of one alpha (0, 1, 254, 255) of 3, 4, 5, 8 or 9 pixels, starting at every
// offset within two vectors, amid pixels of a middling alpha or of the
// opposite extreme, with 0 to 3 pixels after it (rows ending inside a vector).
TEST(BlendDifferential, RunsOfOneAlphaAtEveryStartAndTail) {
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  std::mt19937 rng(2024);
  for (pixel::SimdLevel level : Levels()) {
    SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
    ASSERT_TRUE(pixel::UseSimd(level));
    for (uint32_t runAlpha : {0u, 1u, 254u, 255u}) {
      for (uint32_t aroundAlpha : {128u, 255u - runAlpha}) {
        for (int run : {3, 4, 5, 8, 9}) {
          for (int start = 0; start < 16; ++start) {
            for (int after = 0; after <= 3; ++after) {
              for (uint32_t g : {255u, 200u}) {
                const int w = start + run + after;
                Bitmap src(w, 1, 0), dst(w, 1, 0);
                for (int x = 0; x < w; ++x) {
                  const uint32_t a = x >= start && x < start + run ? runAlpha : aroundAlpha;
                  src.Row(0)[x] = a << 24 | (rng() & 0xFFFFFF);
                  dst.Row(0)[x] = rng();
                }
                std::vector<uint32_t> before(dst.Row(0), dst.Row(0) + w);
                ASSERT_EQ(dst.BlendAlpha(0, 0, src, 0, 0, w, 1, static_cast<uint8_t>(g)), 1);
                for (int x = 0; x < w; ++x) {
                  const uint32_t s = src.Row(0)[x];
                  const uint32_t want = g == 255 ? ref::BlendOwn(before[x], s) : ref::BlendGlobal(before[x], s, g);
                  ASSERT_EQ(dst.Row(0)[x], want) << "run of " << run << " alpha " << runAlpha << " amid " << aroundAlpha
                                                 << " from " << start << " width " << w << " g " << g << " at " << x;
                }
              }
            }
          }
        }
      }
    }
  }
  pixel::UseSimd(initial);
}

// Rows for the choice of loop of the own-alpha blend on small rectangles:
// 'M' every pair of vectors mixes alpha 0 and 255 with partial alphas; 'Q'
// three pairs in four do, the fourth holds partial alphas only; 'q' five in
// eight do; 'R' random alpha; 'G' glyph-like runs; 'S' a sprite row; 'P'
// partial alphas only; 'E' partial alphas but alpha 0 at the first pixel of
// every 64 and 255 at the last (of 16-pixel groups: the first and fourth
// hold one, the second and third none; of pairs: 3/4 hold none); 'e' the
// same with alpha 0 at pixel 24 of every 512 too (in the third vector of a
// group; one pair more in 64 with an extreme); 'H' partial alphas but alpha
// 0 at the first pixel of every 32 (half the groups hold one); 'h' the same
// with alpha 0 at pixel 17 of the second chunk of 1024 too (one group more);
// 'L' partial alphas but one pixel of alpha 0 or 255 in every 64, at a place
// that steps 17 pixels a block, so that over 64 blocks it sits once in
// every lane of every group of four groups.
void ChoiceRow(uint32_t* p, int width, char kind, int r, std::mt19937& rng) {
  static constexpr uint32_t kMix[8] = {0, 96, 255, 255, 96, 0, 0, 0};
  for (int x = 0; x < width; ++x) {
    const int pair = x / 8;
    uint32_t a = kMix[x % 8];
    if (kind == 'Q' && pair % 4 == 3) a = 1 + x % 7 * 40;
    if (kind == 'q' && pair % 8 >= 5) a = 1 + x % 7 * 40;
    if (kind == 'R') a = rng() & 0xFF;
    if (kind == 'P' || kind == 'E' || kind == 'e') a = 1 + rng() % 254;
    if ((kind == 'E' || kind == 'e') && x % 64 == 0) a = 0;
    if ((kind == 'E' || kind == 'e') && x % 64 == 63) a = 255;
    if (kind == 'e' && x % 512 == 24) a = 0;
    if (kind == 'H' || kind == 'h') a = x % 32 == 0 ? 0 : 1 + rng() % 254;
    if (kind == 'h' && x == 1024 + 17) a = 0;
    if (kind == 'L') a = x % 64 == x / 64 * 17 % 64 ? (x / 64 % 2 == 0 ? 0 : 255) : 1 + rng() % 254;
    p[x] = a << 24 | (rng() & 0xFFFFFF);
  }
  if (kind == 'G') TextRow(p, width, rng);
  if (kind == 'S') SpriteRow(p, width, r, rng);
}

// Rectangles start in the pair loop and, once their rows look glyph-like,
// go on one vector at a time (up to 256x256 pixels, four vectors a step) or
// by pixel pairs listed over chunks of 1024 pixels (larger ones): the
// rectangle's area either side of that limit, the first row that may switch
// (at least 8 pairs met, three quarters of them mixing the extremes), the
// end of counting after 64 pairs, row widths that leave 0 to 7 pixels after
// the last pair (also after a run of pairs without alpha 0 or 255), 1 to 15
// after the last 16 (one vector at a time: 0 to 3 vectors and 0 to 3 pixels
// after the last step of four), and rows of one, two and three chunks.
// Rectangles of 1024 x 1024 pixels or more whose counted pairs were three
// quarters or more without alpha 0 or 255 go on by groups of 16 pixels over
// chunks of 1024: one pixel less, exactly three quarters and one pair less,
// rows of 2 or 3 groups (narrower ones cannot have that area) and 0, 1 or
// 15 pixels after the last one, a chunk, its last group, one more group and
// two chunks (the 'P' rows count, the 'E' rows put extremes at the edges of
// groups, the 'L' rows in every lane of every group of four); rows
// whose second chunk has half its groups holding alpha 0 or 255, and one
// group more, which makes the rest of the rectangle go back to pairs. Each
// row of `rows` gives the kind of one source row; the last repeats.
TEST(BlendDifferential, OwnAlphaOnEitherSideOfTheLoopChoice) {
  struct ChoiceCase {
    int w, h;
    std::string rows;
  };
  const auto lead = [](int rows, const char* then) { return std::string(static_cast<size_t>(rows), 'P') + then; };
  constexpr int kMillion = 1024 * 1024;
  const auto tall = [](int w) { return (kMillion + w - 1) / w; };  // rows for an area of kMillion or more
  const ChoiceCase cases[] = {
      {256, 256, "MG"},  {257, 255, "MG"},  {256, 257, "MG"},                     // area 65536 and one row more
      {64, 9, "MGRS"},   {56, 9, "MMGRS"},  {56, 9, "MRRRRRRRG"},                 // 8 pairs, 7 pairs
      {64, 9, "QG"},     {64, 9, "qQG"},    {64, 9, "qqqqqqqqQ"},                 // 3/4 and 5/8 of the pairs mix
      {64, 12, "RRRRRRRRM"}, {64, 12, "RRRRRRRM"},                               // counting ends after 64 pairs
      {57, 9, "MG"},     {60, 9, "MG"},     {61, 9, "MG"},  {62, 9, "MG"},  {63, 9, "MG"},  // tails
      {7, 9, "MG"},      {3, 4, "M"},
      {12, 12, "MMMMMMMMG"}, {15, 12, "MMMMMMMMG"}, {16, 12, "MMMMMMMMG"},  // steps of four vectors: none, one,
      {19, 12, "MMMMMMMMG"}, {20, 12, "MMMMMMMMG"}, {31, 12, "MMMMMMMMG"},  // and what follows the last one
      {32, 12, "MMMMMMMMG"}, {36, 12, "MMMMMMMMG"},
      {56, 4, "R"},      {59, 4, "R"},      {60, 4, "R"},   {63, 4, "R"},   // runs of random alpha up to a row's end
      {1024, 17, "MG"},  {1025, 17, "MG"}, {1039, 17, "MGS"}, {1040, 17, "MG"},  // chunks and what is left
      {2056, 9, "MG"},   {300, 60, "GGMR"}, {1029, 17, "MQ"},
      {1024, 1023, "PE"}, {1024, 1024, "PE"},                                 // one pixel under the area, the area
      {512, 2048, "E"},  {512, 2048, "e"},                                    // 3/4 without extremes, one pair less
      {32, tall(32), lead(16, "E")}, {33, tall(33), lead(16, "E")},        // the narrowest rows (2 groups)
      {47, tall(47), lead(16, "E")}, {48, tall(48), lead(16, "E")},        // and what is left
      {1008, tall(1008), "PEe"}, {1023, tall(1023), "PEe"}, {1040, tall(1040), "PEe"},              // chunks
      {2048, 512, "PEe"}, {2063, tall(2063), "PEe"}, {64, tall(64), "RRRRRRRRe"},
      {2048, 512, "PHE"}, {2048, 512, "PhE"},                                 // half the groups marked, one more
      {4096, 256, "PL"}, {1104, tall(1104), "PL"},                            // each lane of four groups; 5 groups left
  };
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  for (pixel::SimdLevel level : Levels()) {
    SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
    ASSERT_TRUE(pixel::UseSimd(level));
    std::mt19937 rng(4242);
    for (const ChoiceCase& c : cases) {
      // Both bitmaps are wider than the rectangle, the source's rows going
      // on with the same kind of pixels, so that a loop that reads or
      // writes past a row's end changes pixels that must stay.
      constexpr int kPast = 5;
      const int width = c.w + kPast;
      Bitmap src(width, c.h, 0), dst(width, c.h, 0);
      const size_t kinds = c.rows.size();
      for (int y = 0; y < c.h; ++y) ChoiceRow(src.Row(y), width, c.rows[std::min<size_t>(y, kinds - 1)], y, rng);
      FillRandom(dst, rng);
      Bitmap before(width, c.h, 0);
      before.CopyRect(0, 0, dst, 0, 0, width, c.h);
      ASSERT_EQ(dst.Blend(0, 0, src, 0, 0, c.w, c.h), 1);
      for (int y = 0; y < c.h; ++y) {
        for (int x = 0; x < width; ++x) {
          const uint32_t want = x < c.w ? ref::BlendOwn(before.Row(y)[x], src.Row(y)[x]) : before.Row(y)[x];
          ASSERT_EQ(dst.Row(y)[x], want) << c.w << "x" << c.h << " rows " << c.rows << " at " << x << "," << y;
        }
      }
    }
  }
  pixel::UseSimd(initial);
}

// The keyed writes compare whole vectors with the key: every width, odd x,
// sources whose rows start off the pixel grid, and the in-place form.
TEST(BlendDifferential, KeyedWritesMatchTheRuleAtEveryWidth) {
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  constexpr uint32_t kKey = 0x7F102030;
  for (pixel::SimdLevel level : Levels()) {
    SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
    ASSERT_TRUE(pixel::UseSimd(level));
    std::mt19937 rng(4242);
    for (int w = 1; w <= 67; ++w) {
      for (int x : {0, 3}) {
        for (int shift : {0, 1}) {
          constexpr int kRows = 3;
          const int pitch = (x + w) * 4 + shift;
          std::vector<uint8_t> bytes(static_cast<size_t>(pitch) * kRows + 8);
          std::vector<uint32_t> pixels(static_cast<size_t>(x + w) * kRows);
          for (uint32_t& p : pixels) {
            const uint32_t pick = rng() % 4;  // the key's rgb under any alpha, its near misses, or anything
            p = (rng() & 0xFF000000u) | (pick == 0 ? ColorRgb(kKey) : pick == 1 ? ColorRgb(kKey) ^ (1u << (rng() % 24))
                                                                                 : rng() & 0xFFFFFF);
          }
          for (int r = 0; r < kRows; ++r)
            std::memcpy(bytes.data() + shift + r * pitch, pixels.data() + r * (x + w), static_cast<size_t>(x + w) * 4);
          Bitmap b(x + w + 1, kRows, 0x55AA55AA);
          ASSERT_EQ(b.WriteKeyed(x, 0, w, kRows, kKey, 32, bytes.data() + shift, pitch), 1);
          Bitmap inPlace(x + w, kRows, 0);
          for (int r = 0; r < kRows; ++r)
            std::memcpy(inPlace.Row(r), pixels.data() + r * (x + w), static_cast<size_t>(x + w) * 4);
          ASSERT_EQ(inPlace.WriteKeyed(x, 0, w, kRows, kKey, 32, nullptr, 0), 1);
          for (int r = 0; r < kRows; ++r) {
            for (int i = 0; i < x + w + 1; ++i) {
              const uint32_t p = i < x + w ? pixels[r * (x + w) + i] : 0;
              const bool keyed = ColorRgb(p) == ColorRgb(kKey);
              const bool inside = i >= x && i < x + w;
              ASSERT_EQ(b.Row(r)[i], !inside ? 0x55AA55AAu : keyed ? ColorRgb(p) : p)
                  << "width " << w << " x " << x << " shift " << shift << " at " << i << "," << r;
              if (i < x + w) {
                ASSERT_EQ(inPlace.Row(r)[i], !inside ? p : keyed ? ColorRgb(p) : ColorRgb(p) | 0xFF000000u)
                    << "in place, width " << w << " x " << x << " at " << i << "," << r;
              }
            }
          }
        }
      }
    }
  }
  pixel::UseSimd(initial);
}

// Fills store whole vectors and the last pixels in part: every width from 1
// to 67 at three offsets, the pixels around left as they were.
TEST(BlendDifferential, FillsSetTheirPixelsAndNoOther) {
  const pixel::SimdLevel initial = pixel::ActiveSimd();
  std::mt19937 rng(5);
  for (pixel::SimdLevel level : Levels()) {
    SCOPED_TRACE(level == pixel::SimdLevel::Avx2 ? "AVX2" : "SSE2");
    ASSERT_TRUE(pixel::UseSimd(level));
    for (int w = 1; w <= 67; ++w) {
      for (int x : {0, 1, 7}) {
        std::vector<uint32_t> row(static_cast<size_t>(x + w + 9));
        for (uint32_t& p : row) p = rng();
        const std::vector<uint32_t> before = row;
        pixel::FillRow(row.data() + x, w, 0xFF20402Cu);
        for (int i = 0; i < static_cast<int>(row.size()); ++i)
          ASSERT_EQ(row[i], i >= x && i < x + w ? 0xFF20402Cu : before[i]) << "width " << w << " from " << x << " at " << i;
      }
    }
  }
  pixel::UseSimd(initial);
}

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
