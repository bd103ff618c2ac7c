#pragma once
// Row kernels of the blend modes. Each gives exactly the bytes of the scalar
// formulas (products in 16 bits, ">> 8" rounding down, saturating adds).
// a' := ((S.a + 1) * g) >> 8 is the effective alpha of the global-alpha and
// colour forms; g = 255 gives a' = S.a, so the source-alpha blend is the
// global form with g = 255.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Color32.h"

namespace pixel {

// The instruction set the kernels use: AVX2 where the processor has it.
enum class SimdLevel { Sse2, Avx2 };
SimdLevel ActiveSimd();
// Switches the kernels (tests and benchmarks); false when not supported.
bool UseSimd(SimdLevel level);

// The pixels of one blit, already clipped: h rows of w pixels, each row
// dPitch (sPitch) pixels after the one before. The blends take the whole
// rectangle so the choice of loop is made once, not once per row.
struct Span {
  uint32_t* d;
  ptrdiff_t dPitch;
  const uint32_t* s;
  ptrdiff_t sPitch;
  int w, h;
};

void FillRow(uint32_t* d, int n, Color32 colour);
void CopyRow(uint32_t* d, const uint32_t* s, int n);
// BlendPixel of one colour into every pixel (0 < colour alpha < 255).
void BlendColourRow(uint32_t* d, int n, Color32 colour);

// Mode 1 with global alpha g (source alpha form: g = 255).
void BlendAlpha(const Span& span, uint32_t g);
// Mode 1 with colour: the source is an alpha mask filled with the colour.
void BlendMask(const Span& span, Color32 colour);
// Mode 2 / mode 3 with global alpha, and with colour.
void AddAlpha(const Span& span, uint32_t g);
void AddMask(const Span& span, Color32 colour);
void SubAlpha(const Span& span, uint32_t g);
void SubMask(const Span& span, Color32 colour);
// Mode 4 with global alpha (its colour form is BlendMask).
void GreyAlpha(const Span& span, uint32_t g);

// Colour-keyed writes of one row (32-bit pixels): a pixel whose rgb equals
// key.rgb gets alpha 0; any other is copied as it is, or, in place, gets
// alpha 255.
void KeyRow(uint32_t* d, const uint32_t* s, int n, Color32 key);
void KeyRowInPlace(uint32_t* d, int n, Color32 key);

}  // namespace pixel
