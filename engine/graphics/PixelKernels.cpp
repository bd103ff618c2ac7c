#include "engine/graphics/PixelKernels.h"

#include <emmintrin.h>

#include <algorithm>
#include <cstring>

// SSE2 works on four pixels at a time, one 16-bit lane per channel after
// widening. Every product fits in 16 bits (at most 255 * 256), and the sums of
// mode 1 (X * a' + D * (255 - a')) are at most 255 * 255, so plain 16-bit adds
// never wrap. A row's last n % 4 pixels go through the same block via a small
// scratch copy, so the scalar formulas exist only once (in the block).

namespace pixel {
namespace {

enum class Op { Blend, Add, Sub };
enum class Src { Pixel, Colour, Grey };

struct Params {
  __m128i g32;     // g in every 32-bit lane
  __m128i colour;  // the colour in every 32-bit lane
};

inline __m128i Select(__m128i mask, __m128i a, __m128i b) {
  return _mm_or_si128(_mm_and_si128(mask, a), _mm_andnot_si128(mask, b));
}

template <Op op, Src src>
inline __m128i Block(__m128i d, __m128i s, const Params& p) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xFF000000u));
  const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);

  const __m128i sa32 = _mm_srli_epi32(s, 24);
  // a' = ((S.a + 1) * g) >> 8, computed in the low 16 bits of each lane.
  const __m128i ap32 =
      _mm_srli_epi32(_mm_mullo_epi16(_mm_add_epi32(sa32, _mm_set1_epi32(1)), p.g32), 8);

  __m128i x;
  if constexpr (src == Src::Pixel) {
    x = s;
  } else if constexpr (src == Src::Colour) {
    x = p.colour;
  } else {
    const __m128i lo = _mm_set1_epi32(0xFF);
    __m128i sum = _mm_add_epi32(_mm_and_si128(s, lo),
                                _mm_add_epi32(_mm_and_si128(_mm_srli_epi32(s, 8), lo),
                                              _mm_and_si128(_mm_srli_epi32(s, 16), lo)));
    __m128i grey = _mm_srli_epi32(_mm_mullo_epi16(sum, _mm_set1_epi32(85)), 8);
    x = _mm_or_si128(_mm_or_si128(grey, _mm_slli_epi32(grey, 8)),
                     _mm_or_si128(_mm_slli_epi32(grey, 16), _mm_and_si128(s, alphaMask)));
  }

  // a' in all four 16-bit lanes of its pixel.
  const __m128i ap16 = _mm_or_si128(ap32, _mm_slli_epi32(ap32, 16));
  const __m128i apLo = _mm_unpacklo_epi32(ap16, ap16);
  const __m128i apHi = _mm_unpackhi_epi32(ap16, ap16);
  const __m128i xLo = _mm_unpacklo_epi8(x, zero);
  const __m128i xHi = _mm_unpackhi_epi8(x, zero);

  if constexpr (op == Op::Blend) {
    const __m128i v255 = _mm_set1_epi16(255);
    const __m128i dLo = _mm_unpacklo_epi8(d, zero);
    const __m128i dHi = _mm_unpackhi_epi8(d, zero);
    __m128i rLo = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(xLo, apLo), _mm_mullo_epi16(dLo, _mm_sub_epi16(v255, apLo))), 8);
    __m128i rHi = _mm_srli_epi16(
        _mm_add_epi16(_mm_mullo_epi16(xHi, apHi), _mm_mullo_epi16(dHi, _mm_sub_epi16(v255, apHi))), 8);
    __m128i res = Select(rgbMask, _mm_packus_epi16(rLo, rHi), d);
    // a' = 255 stores the whole source pixel (for the colour form: the mask's
    // alpha with the colour's rgb); a source alpha of 0 leaves D alone.
    __m128i full;
    if constexpr (src == Src::Colour) {
      full = Select(alphaMask, s, p.colour);
    } else {
      full = x;
    }
    res = Select(_mm_cmpeq_epi32(ap32, _mm_set1_epi32(255)), full, res);
    return Select(_mm_cmpeq_epi32(sa32, zero), d, res);
  } else {
    // S.a = 0 gives a' = 0, so the addend is 0 and D stays as it is.
    __m128i tLo = _mm_srli_epi16(_mm_mullo_epi16(xLo, apLo), 8);
    __m128i tHi = _mm_srli_epi16(_mm_mullo_epi16(xHi, apHi), 8);
    __m128i t = _mm_and_si128(_mm_packus_epi16(tLo, tHi), rgbMask);
    return op == Op::Add ? _mm_adds_epu8(d, t) : _mm_subs_epu8(d, t);
  }
}

template <Op op, Src src>
void RunRow(uint32_t* d, const uint32_t* s, int n, uint32_t g, Color32 colour) {
  const Params p{_mm_set1_epi32(static_cast<int>(g)), _mm_set1_epi32(static_cast<int>(colour))};
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i sv = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
    if constexpr (op == Op::Blend) {
      // Fully transparent sources (glyph margins, sprite borders) cost one test.
      if (_mm_movemask_epi8(_mm_cmpeq_epi32(_mm_srli_epi32(sv, 24), _mm_setzero_si128())) == 0xFFFF)
        continue;
    }
    __m128i* dp = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(dp, Block<op, src>(_mm_loadu_si128(dp), sv, p));
  }
  if (i < n) {
    alignas(16) uint32_t dt[4] = {}, st[4] = {};
    const int rest = n - i;
    std::memcpy(dt, d + i, rest * 4);
    std::memcpy(st, s + i, rest * 4);
    __m128i r = Block<op, src>(_mm_load_si128(reinterpret_cast<const __m128i*>(dt)),
                               _mm_load_si128(reinterpret_cast<const __m128i*>(st)), p);
    _mm_store_si128(reinterpret_cast<__m128i*>(dt), r);
    std::memcpy(d + i, dt, rest * 4);
  }
}

}  // namespace

void FillRow(uint32_t* d, int n, Color32 colour) { std::fill_n(d, n, colour); }

void CopyRow(uint32_t* d, const uint32_t* s, int n) { std::memmove(d, s, static_cast<size_t>(n) * 4); }

void BlendColourRow(uint32_t* d, int n, Color32 colour) {
  // D.c := (C.c * C.a + D.c * (255 - C.a)) >> 8, D.a kept.
  const __m128i zero = _mm_setzero_si128();
  const uint32_t a = ColorA(colour);
  const __m128i c16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), zero);
  const __m128i pre = _mm_mullo_epi16(c16, _mm_set1_epi16(static_cast<short>(a)));
  const __m128i inv = _mm_set1_epi16(static_cast<short>(255 - a));
  const __m128i rgbMask = _mm_set1_epi32(0x00FFFFFF);
  auto block = [&](__m128i dv) {
    __m128i lo = _mm_srli_epi16(_mm_add_epi16(pre, _mm_mullo_epi16(_mm_unpacklo_epi8(dv, zero), inv)), 8);
    __m128i hi = _mm_srli_epi16(_mm_add_epi16(pre, _mm_mullo_epi16(_mm_unpackhi_epi8(dv, zero), inv)), 8);
    return Select(rgbMask, _mm_packus_epi16(lo, hi), dv);
  };
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    __m128i* dp = reinterpret_cast<__m128i*>(d + i);
    _mm_storeu_si128(dp, block(_mm_loadu_si128(dp)));
  }
  if (i < n) {
    alignas(16) uint32_t dt[4] = {};
    const int rest = n - i;
    std::memcpy(dt, d + i, rest * 4);
    _mm_store_si128(reinterpret_cast<__m128i*>(dt), block(_mm_load_si128(reinterpret_cast<const __m128i*>(dt))));
    std::memcpy(d + i, dt, rest * 4);
  }
}

void BlendAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) {
  RunRow<Op::Blend, Src::Pixel>(d, s, n, g, 0);
}
void BlendMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour) {
  RunRow<Op::Blend, Src::Colour>(d, s, n, ColorA(colour), colour);
}
void AddAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) {
  RunRow<Op::Add, Src::Pixel>(d, s, n, g, 0);
}
void AddMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour) {
  RunRow<Op::Add, Src::Colour>(d, s, n, ColorA(colour), colour);
}
void SubAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) {
  RunRow<Op::Sub, Src::Pixel>(d, s, n, g, 0);
}
void SubMaskRow(uint32_t* d, const uint32_t* s, int n, Color32 colour) {
  RunRow<Op::Sub, Src::Colour>(d, s, n, ColorA(colour), colour);
}
void GreyAlphaRow(uint32_t* d, const uint32_t* s, int n, uint32_t g) {
  RunRow<Op::Blend, Src::Grey>(d, s, n, g, 0);
}

}  // namespace pixel
