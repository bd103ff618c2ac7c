// The row kernels: SSE2 (every x86-64 processor) or, where the processor has
// it, AVX2, chosen once; both run the same arithmetic (PixelBlock.h).
#include "engine/graphics/PixelKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/PixelBlock.h"

namespace pixel {
namespace {

struct Sse2 {
  using T = __m128i;
  static constexpr int kPixels = 4;
  static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const T*>(p)); }
  static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<T*>(p), v); }
  static T Zero() { return _mm_setzero_si128(); }
  static T Set32(int v) { return _mm_set1_epi32(v); }
  static T Set16(short v) { return _mm_set1_epi16(v); }
  template <int n> static T Srl32(T v) { return _mm_srli_epi32(v, n); }
  template <int n> static T Sll32(T v) { return _mm_slli_epi32(v, n); }
  template <int n> static T Srl16(T v) { return _mm_srli_epi16(v, n); }
  static T Add32(T a, T b) { return _mm_add_epi32(a, b); }
  static T Add16(T a, T b) { return _mm_add_epi16(a, b); }
  static T Sub16(T a, T b) { return _mm_sub_epi16(a, b); }
  static T Mul16(T a, T b) { return _mm_mullo_epi16(a, b); }
  static T And(T a, T b) { return _mm_and_si128(a, b); }
  static T Or(T a, T b) { return _mm_or_si128(a, b); }
  static T AndNot(T a, T b) { return _mm_andnot_si128(a, b); }
  static T Eq32(T a, T b) { return _mm_cmpeq_epi32(a, b); }
  static T UnpackLo8(T a, T b) { return _mm_unpacklo_epi8(a, b); }
  static T UnpackHi8(T a, T b) { return _mm_unpackhi_epi8(a, b); }
  static T UnpackLo32(T a, T b) { return _mm_unpacklo_epi32(a, b); }
  static T UnpackHi32(T a, T b) { return _mm_unpackhi_epi32(a, b); }
  static T PackUs16(T a, T b) { return _mm_packus_epi16(a, b); }
  static T AddSat8(T a, T b) { return _mm_adds_epu8(a, b); }
  static T SubSat8(T a, T b) { return _mm_subs_epu8(a, b); }
  static bool AllZero(T v) { return _mm_movemask_epi8(_mm_cmpeq_epi32(v, _mm_setzero_si128())) == 0xFFFF; }
};

constexpr KernelTable kSse2 = MakeTable<Sse2>();

const KernelTable* Choose() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") ? &Avx2Kernels() : &kSse2;
}

const KernelTable* active = Choose();

}  // namespace

SimdLevel ActiveSimd() { return active == &kSse2 ? SimdLevel::Sse2 : SimdLevel::Avx2; }

bool UseSimd(SimdLevel level) {
  if (level == SimdLevel::Avx2) {
    if (!__builtin_cpu_supports("avx2")) return false;
    active = &Avx2Kernels();
  } else {
    active = &kSse2;
  }
  return true;
}

void FillRow(uint32_t* d, int n, Color32 colour) { std::fill_n(d, n, colour); }
void CopyRow(uint32_t* d, const uint32_t* s, int n) { std::memmove(d, s, static_cast<size_t>(n) * 4); }
void BlendColourRow(uint32_t* d, int n, Color32 colour) { active->blendColour(d, n, colour); }
void BlendAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) { active->blendAlpha(d, s, n, g, 0); }
void BlendMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 c) { active->blendMask(d, s, n, ColorA(c), c); }
void AddAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) { active->addAlpha(d, s, n, g, 0); }
void AddMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 c) { active->addMask(d, s, n, ColorA(c), c); }
void SubAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) { active->subAlpha(d, s, n, g, 0); }
void SubMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 c) { active->subMask(d, s, n, ColorA(c), c); }
void GreyAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) { active->greyAlpha(d, s, n, g, 0); }

}  // namespace pixel
