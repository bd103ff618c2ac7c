#include "engine/resources/TextureLoader.h"

// PLACEHOLDER until the graphics engine's texture pool lands.
namespace {
uint32_t Load(const void*, uint32_t) { return 0; }
int Destroy(uint32_t) { return 0; }
int32_t Width(uint32_t) { return 0; }
int32_t Height(uint32_t) { return 0; }
}  // namespace

const TextureLoader& GraphicsTextureLoader() {
  static const TextureLoader loader{Load, Destroy, Width, Height};
  return loader;
}
