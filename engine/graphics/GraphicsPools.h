#pragma once
// The process-wide pools behind the graphics handles.
#include "engine/graphics/HandlePool.h"

class Bitmap;
class XFont;
class CanvasDC;
class ISurface;

struct GraphicsPools {
  TypedPool<Bitmap> textures;
  TypedPool<XFont> fonts;
  TypedPool<CanvasDC> scenes;  // consulted by BeginScene; nothing fills it
  TypedPool<ISurface> surfaces;
};

GraphicsPools& GetGraphicsPools();
