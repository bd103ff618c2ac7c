#pragma once
// PLACEHOLDER until the graphics engine lands: the image source of a draw.
#include <cstdint>
struct TextureRegion {
  uint32_t texture = 0;
  int32_t x = 0;
  int32_t y = 0;
  int32_t w = 0;
  int32_t h = 0;
  uint8_t alpha = 0;
};
