/*
 * Owns the single set of handle pools, gives them their capacities and resolves texture and font
 * handles through them. A pool has capacity 0 until its Init succeeds, which is how StartGraphics
 * tells a first start from a repeated one.
 */
#include "engine/graphics/GraphicsPools.h"

#include "engine/LogFile.h"
#include "engine/graphics/GraphicsApi.h"

GraphicsPools& GetGraphicsPools() {
  // Built on first use and never destroyed: objects may still be in the
  // pools when the process ends.
  static GraphicsPools* pools = new GraphicsPools;
  return *pools;
}

int InitGraphics() {
  GraphicsPools& p = GetGraphicsPools();
  if (!p.textures.Init(65536)) {
    WriteLog(kLogToFile, "ERROR: POOL_TEXTURE.");
    return 0;
  }
  if (!p.fonts.Init(256)) {
    WriteLog(kLogToFile, "ERROR: POOL_XFONT.");
    return 0;
  }
  if (!p.scenes.Init(256)) {
    WriteLog(kLogToFile, "ERROR: POOL_SCENE.");
    return 0;
  }
  if (!p.surfaces.Init(256)) {
    WriteLog(kLogToFile, "ERROR: POOL_SURFACE.");
    return 0;
  }
  return 1;
}

Bitmap* LookupTexture(TextureHandle texture) { return GetGraphicsPools().textures.Get(texture); }
XFont* LookupFont(FontHandle font) { return GetGraphicsPools().fonts.Get(font); }

int StartGraphics() {
  GraphicsPools& p = GetGraphicsPools();
  // Init refuses a pool that already has slots, so a repeated start must be answered here without
  // reaching InitGraphics.
  if (p.textures.Capacity() && p.fonts.Capacity() && p.scenes.Capacity() && p.surfaces.Capacity()) return 1;
  return InitGraphics();
}
