#pragma once
// The blend arithmetic of the row loops, written once over a vector traits
// type V (four pixels per 128-bit register, eight per 256-bit one). Each
// pixel is widened to one 16-bit lane per channel: every product fits in 16
// bits (at most 255 * 256), and the sums of mode 1 (X * a' + D * (255 - a'))
// are at most 255 * 255, so plain 16-bit adds never wrap. unpack and pack
// work within 128-bit halves, so a pack restores the order the unpack took.
// Internal linkage on purpose: each instruction-set file gets its own copy.
#include <cstdint>
#include <cstring>

#include "engine/graphics/Color32.h"

namespace pixel {

// The kernel set of one instruction set.
struct KernelTable {
  void (*blendAlpha)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*blendMask)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*addAlpha)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*addMask)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*subAlpha)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*subMask)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*greyAlpha)(uint32_t*, const uint32_t*, int, uint32_t, Color32);
  void (*blendColour)(uint32_t*, int, Color32);
};

// The AVX2 kernels (in their own file, built for that instruction set).
const KernelTable& Avx2Kernels();

namespace {

enum class Op { Blend, Add, Sub };
enum class Src { Pixel, Colour, Grey };

template <class V>
struct Params {
  typename V::T g32;     // g in every 32-bit lane
  typename V::T colour;  // the colour in every 32-bit lane
};

template <class V>
inline typename V::T Select(typename V::T mask, typename V::T a, typename V::T b) {
  return V::Or(V::And(mask, a), V::AndNot(mask, b));
}

template <class V, Op op, Src src>
inline typename V::T Block(typename V::T d, typename V::T s, const Params<V>& p) {
  using T = typename V::T;
  const T zero = V::Zero();
  const T alphaMask = V::Set32(static_cast<int>(0xFF000000u));
  const T rgbMask = V::Set32(0x00FFFFFF);

  const T sa32 = V::template Srl32<24>(s);
  // a' = ((S.a + 1) * g) >> 8, computed in the low 16 bits of each lane.
  const T ap32 = V::template Srl32<8>(V::Mul16(V::Add32(sa32, V::Set32(1)), p.g32));

  T x;
  if constexpr (src == Src::Pixel) {
    x = s;
  } else if constexpr (src == Src::Colour) {
    x = p.colour;
  } else {
    const T lo = V::Set32(0xFF);
    const T sum = V::Add32(V::And(s, lo), V::Add32(V::And(V::template Srl32<8>(s), lo),
                                                   V::And(V::template Srl32<16>(s), lo)));
    const T grey = V::template Srl32<8>(V::Mul16(sum, V::Set32(85)));
    x = V::Or(V::Or(grey, V::template Sll32<8>(grey)), V::Or(V::template Sll32<16>(grey), V::And(s, alphaMask)));
  }

  // a' in all four 16-bit lanes of its pixel.
  const T ap16 = V::Or(ap32, V::template Sll32<16>(ap32));
  const T apLo = V::UnpackLo32(ap16, ap16);
  const T apHi = V::UnpackHi32(ap16, ap16);
  const T xLo = V::UnpackLo8(x, zero);
  const T xHi = V::UnpackHi8(x, zero);

  if constexpr (op == Op::Blend) {
    const T v255 = V::Set16(255);
    const T dLo = V::UnpackLo8(d, zero);
    const T dHi = V::UnpackHi8(d, zero);
    const T rLo = V::template Srl16<8>(V::Add16(V::Mul16(xLo, apLo), V::Mul16(dLo, V::Sub16(v255, apLo))));
    const T rHi = V::template Srl16<8>(V::Add16(V::Mul16(xHi, apHi), V::Mul16(dHi, V::Sub16(v255, apHi))));
    T res = Select<V>(rgbMask, V::PackUs16(rLo, rHi), d);
    // a' = 255 stores the whole source pixel (for the colour form: the mask's
    // alpha with the colour's rgb); a source alpha of 0 leaves D alone.
    T full;
    if constexpr (src == Src::Colour) {
      full = Select<V>(alphaMask, s, p.colour);
    } else {
      full = x;
    }
    res = Select<V>(V::Eq32(ap32, V::Set32(255)), full, res);
    return Select<V>(V::Eq32(sa32, zero), d, res);
  } else {
    // S.a = 0 gives a' = 0, so the addend is 0 and D stays as it is.
    const T tLo = V::template Srl16<8>(V::Mul16(xLo, apLo));
    const T tHi = V::template Srl16<8>(V::Mul16(xHi, apHi));
    const T t = V::And(V::PackUs16(tLo, tHi), rgbMask);
    return op == Op::Add ? V::AddSat8(d, t) : V::SubSat8(d, t);
  }
}

// A row's last n % width pixels go through the same block via a scratch copy.
template <class V, class F>
inline void ForEachBlock(uint32_t* d, const uint32_t* s, int n, F block) {
  constexpr int W = V::kPixels;
  int i = 0;
  for (; i + W <= n; i += W) block(d + i, s ? s + i : nullptr);
  if (i < n) {
    uint32_t dt[W] = {}, st[W] = {};
    const size_t rest = static_cast<size_t>(n - i) * 4;
    std::memcpy(dt, d + i, rest);
    if (s) std::memcpy(st, s + i, rest);
    block(dt, s ? st : nullptr);
    std::memcpy(d + i, dt, rest);
  }
}

template <class V, Op op, Src src>
void RunRow(uint32_t* d, const uint32_t* s, int n, uint32_t g, Color32 colour) {
  const Params<V> p{V::Set32(static_cast<int>(g)), V::Set32(static_cast<int>(colour))};
  ForEachBlock<V>(d, s, n, [&](uint32_t* dp, const uint32_t* sp) {
    const typename V::T sv = V::Load(sp);
    // Fully transparent sources (glyph margins, sprite borders) cost one test.
    if (op == Op::Blend && V::AllZero(V::template Srl32<24>(sv))) return;
    V::Store(dp, Block<V, op, src>(V::Load(dp), sv, p));
  });
}

// BlendPixel of one colour into every pixel: D.c := (C.c * C.a + D.c * (255 - C.a)) >> 8.
template <class V>
void RunBlendColour(uint32_t* d, int n, Color32 colour) {
  using T = typename V::T;
  const T zero = V::Zero();
  const uint32_t a = ColorA(colour);
  const T c16 = V::UnpackLo8(V::Set32(static_cast<int>(colour)), zero);
  const T pre = V::Mul16(c16, V::Set16(static_cast<short>(a)));
  const T inv = V::Set16(static_cast<short>(255 - a));
  const T rgbMask = V::Set32(0x00FFFFFF);
  ForEachBlock<V>(d, nullptr, n, [&](uint32_t* dp, const uint32_t*) {
    const T dv = V::Load(dp);
    const T lo = V::template Srl16<8>(V::Add16(pre, V::Mul16(V::UnpackLo8(dv, zero), inv)));
    const T hi = V::template Srl16<8>(V::Add16(pre, V::Mul16(V::UnpackHi8(dv, zero), inv)));
    V::Store(dp, Select<V>(rgbMask, V::PackUs16(lo, hi), dv));
  });
}

template <class V>
constexpr KernelTable MakeTable() {
  return {&RunRow<V, Op::Blend, Src::Pixel>, &RunRow<V, Op::Blend, Src::Colour>, &RunRow<V, Op::Add, Src::Pixel>,
          &RunRow<V, Op::Add, Src::Colour>,  &RunRow<V, Op::Sub, Src::Pixel>,    &RunRow<V, Op::Sub, Src::Colour>,
          &RunRow<V, Op::Blend, Src::Grey>,  &RunBlendColour<V>};
}

}  // namespace
}  // namespace pixel
