#pragma once
// The texture calls the resource manager makes, gathered so that the
// manager can be run over another texture store (tests count loads).

#include <cstdint>

struct TextureLoader {
  // size 0: a path; otherwise image bytes. A texture handle, or 0.
  uint32_t (*load)(const void* pathOrData, uint32_t size);
  int (*destroy)(uint32_t texture);
  int32_t (*width)(uint32_t texture);
  int32_t (*height)(uint32_t texture);
};

// The graphics engine's texture pool.
const TextureLoader& GraphicsTextureLoader();
