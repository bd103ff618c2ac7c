#pragma once
// Packed 32-bit colour 0xAARRGGBB, stored little-endian (bytes B, G, R, A).
#include <cstdint>

using Color32 = uint32_t;

constexpr uint32_t ColorA(Color32 c) { return c >> 24; }
constexpr uint32_t ColorR(Color32 c) { return (c >> 16) & 0xFF; }
constexpr uint32_t ColorG(Color32 c) { return (c >> 8) & 0xFF; }
constexpr uint32_t ColorB(Color32 c) { return c & 0xFF; }
constexpr uint32_t ColorRgb(Color32 c) { return c & 0x00FFFFFF; }
constexpr Color32 MakeColor(uint32_t a, uint32_t r, uint32_t g, uint32_t b) {
  return (a << 24) | ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}

// The four blend modes every draw call carries.
enum BlendMode : int32_t { kBlendAlpha = 1, kBlendAdd = 2, kBlendSub = 3, kBlendGrey = 4 };
