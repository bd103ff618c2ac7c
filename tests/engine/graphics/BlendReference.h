/*
 * Computes one destination pixel at a time in integer arithmetic, with alpha in the top byte.
 * Modes that take a source pixel leave the destination alone where its alpha is 0; otherwise Mix
 * or AddSub combines the colour channels and keeps the destination's alpha. The blend and grey
 * modes instead replace the whole pixel once the alpha reaches 255.
 */
#pragma once
// Plain per-pixel forms of the blend formulas, written straight from their
// definitions: the reference the optimised row loops are checked against.
#include <algorithm>
#include <cstdint>

namespace ref {

inline uint32_t A(uint32_t p) { return p >> 24; }
inline uint32_t C(uint32_t p, int i) { return (p >> (8 * i)) & 0xFF; }  // 0 b, 1 g, 2 r
inline uint32_t Pack(uint32_t a, uint32_t r, uint32_t g, uint32_t b) { return a << 24 | r << 16 | g << 8 | b; }
// The + 1 makes g = 255 leave the source alpha unchanged; alpha 128 with g 128 gives (129 * 128)
// >> 8 = 64.
inline uint32_t EffectiveAlpha(uint32_t s, uint32_t g) { return ((A(s) + 1) * g) >> 8; }

// Mode 1 mixing of X's channels into D with alpha a; D's alpha stays.
inline uint32_t Mix(uint32_t x, uint32_t d, uint32_t a) {
  uint32_t ch[3];
  // The shift divides by 256, not 255, so 255 mixed into 255 gives 254; callers therefore handle
  // alpha 255 themselves.
  for (int i = 0; i < 3; ++i) ch[i] = (C(x, i) * a + C(d, i) * (255 - a)) >> 8;
  return Pack(A(d), ch[2], ch[1], ch[0]);
}

inline uint32_t BlendPixel(uint32_t d, uint32_t c) {
  if (A(c) == 0) return d;
  if (A(c) == 255) return c;
  return Mix(c, d, A(c));
}

inline uint32_t BlendOwn(uint32_t d, uint32_t s) {
  if (A(s) == 0) return d;
  if (A(s) == 255) return s;
  return Mix(s, d, A(s));
}

inline uint32_t BlendGlobal(uint32_t d, uint32_t s, uint32_t g) {
  if (A(s) == 0) return d;
  const uint32_t a = EffectiveAlpha(s, g);
  return a == 255 ? s : Mix(s, d, a);
}

inline uint32_t BlendMask(uint32_t d, uint32_t s, uint32_t c) {
  if (A(s) == 0) return d;
  const uint32_t a = EffectiveAlpha(s, A(c));
  return a == 255 ? (A(s) << 24 | (c & 0xFFFFFF)) : Mix(c, d, a);
}

inline uint32_t AddSub(uint32_t d, uint32_t x, uint32_t a, bool add) {
  uint32_t ch[3];
  for (int i = 0; i < 3; ++i) {
    const int t = static_cast<int>((C(x, i) * a) >> 8);
    // Signed, so that 40 - 100 becomes -60 and clamps to 0 instead of wrapping.
    const int v = add ? static_cast<int>(C(d, i)) + t : static_cast<int>(C(d, i)) - t;
    ch[i] = static_cast<uint32_t>(std::clamp(v, 0, 255));
  }
  return Pack(A(d), ch[2], ch[1], ch[0]);
}

inline uint32_t AddGlobal(uint32_t d, uint32_t s, uint32_t g) {
  return A(s) == 0 ? d : AddSub(d, s, EffectiveAlpha(s, g), true);
}
inline uint32_t AddMask(uint32_t d, uint32_t s, uint32_t c) {
  return A(s) == 0 ? d : AddSub(d, c, EffectiveAlpha(s, A(c)), true);
}
inline uint32_t SubGlobal(uint32_t d, uint32_t s, uint32_t g) {
  return A(s) == 0 ? d : AddSub(d, s, EffectiveAlpha(s, g), false);
}
inline uint32_t SubMask(uint32_t d, uint32_t s, uint32_t c) {
  return A(s) == 0 ? d : AddSub(d, c, EffectiveAlpha(s, A(c)), false);
}

inline uint32_t GreyGlobal(uint32_t d, uint32_t s, uint32_t g) {
  if (A(s) == 0) return d;
  // 85 / 256 stands in for a third, so white turns into grey 254.
  const uint32_t grey = ((C(s, 0) + C(s, 1) + C(s, 2)) * 85) >> 8;
  const uint32_t full = A(s) << 24 | grey * 0x010101;
  const uint32_t a = EffectiveAlpha(s, g);
  return a == 255 ? full : Mix(full, d, a);
}

}  // namespace ref
