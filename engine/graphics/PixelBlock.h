#pragma once
// The blend arithmetic of one vector of pixels, written once over a vector
// traits type V (four pixels per 128-bit register, eight per 256-bit one).
// Internal linkage on purpose: each instruction-set file gets its own copy.
#include <cstdint>

#include "engine/graphics/Color32.h"

namespace pixel {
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

// Every form of every mode. Each pixel is widened to one 16-bit lane per
// channel: every product fits in 16 bits (at most 255 * 256), and the sums of
// mode 1 (X * a' + D * (255 - a')) are at most 255 * 255, so plain 16-bit adds
// never wrap. unpack and pack work within 128-bit halves, so a pack restores
// the order the unpack took.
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

// The source alpha of each pixel in both 16-bit halves of its lane: the high
// byte of each half, moved down, and the upper half copied to the lower.
template <class V>
inline typename V::T AlphaPairs(typename V::T s) {
  constexpr int kUpper = 1 | 1 << 2 | 3 << 4 | 3 << 6;  // halves 1, 1, 3, 3
  return V::template ShuffleHi16<kUpper>(V::template ShuffleLo16<kUpper>(V::template Srl16<8>(s)));
}

// Mode 1 with the source's own alpha a = S.a, the form nearly every sprite
// and glyph is drawn with, on pixels left in place: the (b, r) and (g, a)
// bytes of each pixel sit in the two 16-bit halves of its lane, so no unpack
// or pack is needed, and both pairs take the same factors, a2 = a in both
// halves for S and 255 - a for D (the alpha half's sum is dropped: D.a is
// kept). Where a = 0 D's factor is 256, so D comes back exactly; where
// a = 255 S's factor is 256 and D's 0, so S comes back exactly and the alpha
// byte is set. e0 and e255 are all ones in the lanes where a is 0 and 255.
// Without edges the caller knows that no pixel has a = 0 or 255; with opaque
// false, that none has a = 255. The global-alpha form runs here too, with a
// the effective alpha a' and e0 the lanes of S.a = 0 (D's factor 256 there,
// 255 where only a' is 0, as the formula has it).
template <class V, bool edges, bool opaque = edges>
inline typename V::T BlendOwnBlock(typename V::T d, typename V::T s, typename V::T a2, typename V::T e0,
                                   typename V::T e255) {
  using T = typename V::T;
  const T lowBytes = V::Set32(0x00FF00FF);
  T inv = V::Sub16(lowBytes, a2);
  T alpha = d;
  if constexpr (edges) inv = V::Sub16(inv, e0);
  if constexpr (opaque) {
    a2 = V::Sub16(a2, e255);
    alpha = V::Or(alpha, e255);
  }
  const T rb = V::template Srl16<8>(V::Add16(V::Mul16(V::And(s, lowBytes), a2), V::Mul16(V::And(d, lowBytes), inv)));
  const T ga = V::Add16(V::Mul16(V::template Srl16<8>(s), a2), V::Mul16(V::template Srl16<8>(d), inv));
  return V::Or(V::Or(rb, V::And(ga, V::Set32(0x0000FF00))), V::And(alpha, V::Set32(static_cast<int>(0xFF000000u))));
}

// The same blend on four-pixel vectors, with what the alpha 0 and 255
// lanes change looked up instead of computed: the loop that tests a vector
// for all-clear and all-opaque already has one bit a lane of each, and a
// load costs none of the vector arithmetic that a mixed vector is limited
// by. For each 4-bit set of lanes, in the lanes of the set:
//   dFactor: D's factor is this minus a: 256 - 0 where a = 0 (else 255 - a);
//   sExtra:  added to S's factor a: 255 + 1 where a = 255;
//   gaKeep:  the bytes kept of the (g, a) sums: g, and the alpha byte where a
//            is 0 or 255, where the sum is D.a * 256 or 255 * 256. D's alpha
//            byte is then or-ed into every lane, which changes neither;
//   lanes:   all ones.
struct OwnAlphaLanes {
  alignas(16) uint32_t dFactor[16][4];
  alignas(16) uint32_t sExtra[16][4];
  alignas(16) uint32_t gaKeep[16][4];
  alignas(16) uint32_t lanes[16][4];
  constexpr OwnAlphaLanes() : dFactor{}, sExtra{}, gaKeep{}, lanes{} {
    for (int set = 0; set < 16; ++set) {
      for (int lane = 0; lane < 4; ++lane) {
        const bool in = (set >> lane & 1) != 0;
        dFactor[set][lane] = in ? 0x01000100u : 0x00FF00FFu;
        sExtra[set][lane] = in ? 0x00010001u : 0u;
        gaKeep[set][lane] = in ? 0xFF00FF00u : 0x0000FF00u;
        lanes[set][lane] = in ? 0xFFFFFFFFu : 0u;
      }
    }
  }
};
constexpr OwnAlphaLanes kOwnAlphaLanes;

// clear and opaque: the lanes with a = 0 and a = 255, bit k for lane k.
template <class V>
inline typename V::T BlendOwnLanes(typename V::T d, typename V::T s, int clear, int opaque) {
  static_assert(V::kPixels == 4);
  using T = typename V::T;
  const T lowBytes = V::Set32(0x00FF00FF);
  const T sga = V::template Srl16<8>(s);
  constexpr int kAlpha = 1 | 1 << 2 | 3 << 4 | 3 << 6;  // halves 1, 1, 3, 3
  const T a = V::template ShuffleHi16<kAlpha>(V::template ShuffleLo16<kAlpha>(sga));
  const T inv = V::Sub16(V::Load(kOwnAlphaLanes.dFactor[clear]), a);
  const T a2 = V::Add16(a, V::Load(kOwnAlphaLanes.sExtra[opaque]));
  const T rb = V::template Srl16<8>(V::Add16(V::Mul16(V::And(s, lowBytes), a2), V::Mul16(V::And(d, lowBytes), inv)));
  const T ga = V::Add16(V::Mul16(sga, a2), V::Mul16(V::template Srl16<8>(d), inv));
  return V::Or(V::Or(rb, V::And(ga, V::Load(kOwnAlphaLanes.gaKeep[clear | opaque]))),
               V::And(d, V::Set32(static_cast<int>(0xFF000000u))));
}

}  // namespace
}  // namespace pixel
