#pragma once
// The image source of every image draw: a rectangle of a texture and the
// image's global alpha. Drawn at size 0 x 0 it keeps its natural size; drawn
// at any other size it is repeated over that size, never scaled.
#include <cstdint>

struct TextureRegion {
  uint32_t texture = 0;  // TextureHandle
  int32_t x = 0, y = 0;
  int32_t w = 0, h = 0;
  uint8_t alpha = 255;
};
