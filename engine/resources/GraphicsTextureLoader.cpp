/*
 * Wraps the graphics module's texture calls in one shared table of four function pointers, so
 * resource code can load, measure and destroy textures through it alone.
 */
#include "engine/graphics/GraphicsApi.h"
#include "engine/resources/TextureLoader.h"

namespace {

uint32_t Load(const void* source, uint32_t size) { return LoadTexture(source, size); }
int Destroy(uint32_t texture) { return DestroyTexture(texture); }
int32_t Width(uint32_t texture) { return GetTextureWidth(texture, 1); }
int32_t Height(uint32_t texture) { return GetTextureHeight(texture); }

}  // namespace

const TextureLoader& GraphicsTextureLoader() {
  static const TextureLoader loader{Load, Destroy, Width, Height};
  return loader;
}
