// The row kernels: SSE2 (every x86-64 processor) or, where the processor has
// it, AVX2, chosen once; both run the same loops (PixelRows.h) and arithmetic (PixelBlock.h).
#include "engine/graphics/PixelKernels.h"

#include <emmintrin.h>

#include <cstring>

#include "engine/graphics/PixelRows.h"

namespace pixel {
namespace {

struct Sse2 {
  using T = __m128i;
  static constexpr int kPixels = 4;
  static T Load(const uint32_t* p) { return _mm_loadu_si128(reinterpret_cast<const T*>(p)); }
  static void Store(uint32_t* p, T v) { _mm_storeu_si128(reinterpret_cast<T*>(p), v); }
  // The first n (< 4) pixels, through a scratch vector.
  static T LoadPart(const uint32_t* p, int n) {
    uint32_t t[kPixels] = {};
    std::memcpy(t, p, static_cast<size_t>(n) * 4);
    return Load(t);
  }
  static void StorePart(uint32_t* p, T v, int n) {
    uint32_t t[kPixels];
    Store(t, v);
    std::memcpy(p, t, static_cast<size_t>(n) * 4);
  }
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
  template <int imm> static T ShuffleLo16(T v) { return _mm_shufflelo_epi16(v, imm); }
  template <int imm> static T ShuffleHi16(T v) { return _mm_shufflehi_epi16(v, imm); }
  // Every alpha byte 255, or 0: bit 3 of each pixel's four mask bits is its alpha byte.
  static bool AllOpaque(T v) { return (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_set1_epi32(-1))) & 0x8888) == 0x8888; }
  static bool AllClear(T v) { return (_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128())) & 0x8888) == 0x8888; }
  // Tests of a mask of whole lanes.
  static bool AnySet(T m) { return _mm_movemask_epi8(m) != 0; }
  static bool AllSet(T m) { return _mm_movemask_epi8(m) == 0xFFFF; }
  // The lanes of a clear and an opaque mask in one number: 2 bits per lane
  // of each; kinds 0: no lane of either.
  static int Kinds(T clear, T opaque) { return _mm_movemask_epi8(_mm_packs_epi32(clear, opaque)); }
  // The same for two vectors: 1 bit per lane of each.
  static int Kinds2(T clear0, T clear1, T opaque0, T opaque1) {
    return _mm_movemask_epi8(_mm_packs_epi16(_mm_packs_epi32(clear0, clear1), _mm_packs_epi32(opaque0, opaque1)));
  }
  static constexpr int kAllClear = 0x00FF, kAllOpaque = 0xFF00;
  // No pixel of a or b has alpha 0 or 255: alpha + 1, in its byte, is then
  // 2 or more in both, and so is the smaller of the two.
  static bool NoExtremes2(T a, T b) {
    const T one = _mm_set1_epi32(0x01000000);
    const T least = _mm_min_epu8(_mm_add_epi8(a, one), _mm_add_epi8(b, one));
    const T low = _mm_cmpeq_epi32(_mm_and_si128(least, _mm_set1_epi32(static_cast<int>(0xFE000000u))), _mm_setzero_si128());
    return _mm_movemask_ps(_mm_castsi128_ps(low)) == 0;
  }
  // Non-zero where a pixel of the 16 at s has alpha 0 or 255 (the test of
  // NoExtremes2 on four vectors), without a branch.
  static int Extremes16(const uint32_t* s) {
    const T one = _mm_set1_epi32(0x01000000);
    const T least = _mm_min_epu8(_mm_min_epu8(_mm_add_epi8(Load(s), one), _mm_add_epi8(Load(s + 4), one)),
                                 _mm_min_epu8(_mm_add_epi8(Load(s + 8), one), _mm_add_epi8(Load(s + 12), one)));
    const T low = _mm_cmpeq_epi32(_mm_and_si128(least, _mm_set1_epi32(static_cast<int>(0xFE000000u))), _mm_setzero_si128());
    return _mm_movemask_ps(_mm_castsi128_ps(low));
  }
  // Bit g set where a pixel of group g of the 64 pixels at s (16 a group)
  // has alpha 0 or 255: the same test, with each group's four lanes folded
  // into one before a single compare for all four groups.
  static int Extremes64(const uint32_t* s) {
    const T one = _mm_set1_epi32(0x01000000);
    const auto least = [&](const uint32_t* p) {
      return _mm_min_epu8(_mm_min_epu8(_mm_add_epi8(Load(p), one), _mm_add_epi8(Load(p + 4), one)),
                          _mm_min_epu8(_mm_add_epi8(Load(p + 8), one), _mm_add_epi8(Load(p + 12), one)));
    };
    const T l0 = least(s), l1 = least(s + 16), l2 = least(s + 32), l3 = least(s + 48);
    // Lanes 0 and 2, 1 and 3 of groups 0 and 1 (2 and 3), then the halves.
    const T a = _mm_min_epu8(_mm_unpacklo_epi32(l0, l1), _mm_unpackhi_epi32(l0, l1));
    const T b = _mm_min_epu8(_mm_unpacklo_epi32(l2, l3), _mm_unpackhi_epi32(l2, l3));
    const T g = _mm_min_epu8(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    const T low = _mm_cmpeq_epi32(_mm_and_si128(g, _mm_set1_epi32(static_cast<int>(0xFE000000u))), _mm_setzero_si128());
    return _mm_movemask_ps(_mm_castsi128_ps(low));
  }
  // Bit k set where pixel k has alpha 0 (255): the sign of each lane of the
  // byte compare is that of its alpha byte.
  static int ClearLanes(T v) { return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi8(v, _mm_setzero_si128()))); }
  static int OpaqueLanes(T v) { return _mm_movemask_ps(_mm_castsi128_ps(_mm_cmpeq_epi8(v, _mm_set1_epi32(-1)))); }
  // Pixel pairs (halves of a vector) of the 16 pixels at s: bit k is set
  // where pixels 2k and 2k + 1 both have alpha 0, bit 8 + k where both 255.
  static int HalfKinds16(const uint32_t* s) {
    const T al = _mm_packs_epi16(_mm_packs_epi32(_mm_srai_epi32(Load(s), 24), _mm_srai_epi32(Load(s + 4), 24)),
                                 _mm_packs_epi32(_mm_srai_epi32(Load(s + 8), 24), _mm_srai_epi32(Load(s + 12), 24)));
    return _mm_movemask_epi8(
        _mm_packs_epi16(_mm_cmpeq_epi16(al, _mm_setzero_si128()), _mm_cmpeq_epi16(al, _mm_set1_epi32(-1))));
  }
  // Two pixels from p into the low or the high half of a vector, and back.
  static T LoadLo(const uint32_t* p) { return _mm_loadl_epi64(reinterpret_cast<const T*>(p)); }
  static T LoadHi(T v, const uint32_t* p) {
    return _mm_castpd_si128(_mm_loadh_pd(_mm_castsi128_pd(v), reinterpret_cast<const double*>(p)));
  }
  static void StoreLo(uint32_t* p, T v) { _mm_storel_epi64(reinterpret_cast<T*>(p), v); }
  static void StoreHi(uint32_t* p, T v) { _mm_storeh_pd(reinterpret_cast<double*>(p), _mm_castsi128_pd(v)); }
  // A list of 8 uint16 from slots plus base, stored at p.
  static void StoreSlots(uint16_t* p, const uint16_t* slots, int base) {
    _mm_storeu_si128(reinterpret_cast<T*>(p),
                     _mm_add_epi16(_mm_load_si128(reinterpret_cast<const T*>(slots)), _mm_set1_epi16(static_cast<short>(base))));
  }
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

void FillRow(uint32_t* d, int n, Color32 colour) { active->fill(d, n, colour); }
void CopyRow(uint32_t* d, const uint32_t* s, int n) { std::memmove(d, s, static_cast<size_t>(n) * 4); }
void BlendColourRow(uint32_t* d, int n, Color32 colour) { active->blendColour(d, n, colour); }
void BlendAlpha(const Span& span, uint32_t g) { active->blendAlpha(span, g, 0); }
void BlendMask(const Span& span, Color32 c) { active->blendMask(span, ColorA(c), c); }
void AddAlpha(const Span& span, uint32_t g) { active->addAlpha(span, g, 0); }
void AddMask(const Span& span, Color32 c) { active->addMask(span, ColorA(c), c); }
void SubAlpha(const Span& span, uint32_t g) { active->subAlpha(span, g, 0); }
void SubMask(const Span& span, Color32 c) { active->subMask(span, ColorA(c), c); }
void GreyAlpha(const Span& span, uint32_t g) { active->greyAlpha(span, g, 0); }
void KeyRow(uint32_t* d, const uint32_t* s, int n, Color32 key) { active->keyRow(d, s, n, key); }
void KeyRowInPlace(uint32_t* d, int n, Color32 key) { active->keyRowInPlace(d, n, key); }

}  // namespace pixel
