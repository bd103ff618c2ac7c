#pragma once
// Line drawing of the draw-command playback: lines and frames blended with
// BlendPixel, clipped to a rectangle (the caller's dirty area).
#include <cstdint>

#include "engine/graphics/Bitmap.h"

int DrawClippedLine(Bitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour, const Rect& clip);
// A frame with the inclusive corners (x1, y1) and (x2, y2), drawn as four
// lines; its corner pixels are therefore blended twice.
int DrawFrame(Bitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour, const Rect& clip);
