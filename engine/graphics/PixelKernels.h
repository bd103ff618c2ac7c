#pragma once
// Row kernels of the blend modes. Each works on n pixels of one row and gives
// exactly the bytes of the scalar formulas (products in 16 bits, ">> 8"
// rounding down, saturating adds). a' := ((S.a + 1) * g) >> 8 is the effective
// alpha of the global-alpha and colour forms; g = 255 gives a' = S.a, so the
// source-alpha blend is the global form with g = 255.
#include <cstdint>

#include "engine/graphics/Color32.h"

namespace pixel {

// The instruction set the kernels use: AVX2 where the processor has it.
enum class SimdLevel { Sse2, Avx2 };
SimdLevel ActiveSimd();
// Switches the kernels (tests and benchmarks); false when not supported.
bool UseSimd(SimdLevel level);

void FillRow(uint32_t* d, int n, Color32 colour);
void CopyRow(uint32_t* d, const uint32_t* s, int n);
// BlendPixel of one colour into every pixel (0 < colour alpha < 255).
void BlendColourRow(uint32_t* d, int n, Color32 colour);

// Mode 1 with global alpha g (source alpha form: g = 255).
void BlendAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g);
// Mode 1 with colour: the source is an alpha mask filled with the colour.
void BlendMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour);
// Mode 2 / mode 3 with global alpha, and with colour.
void AddAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g);
void AddMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour);
void SubAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g);
void SubMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour);
// Mode 4 with global alpha (its colour form is BlendMaskRow).
void GreyAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g);

}  // namespace pixel
