/*
 * Each line is cut to the clip rectangle first, and a line with nothing inside never reaches the
 * bitmap; DrawFrame ignores its four results and returns 1 even if nothing was drawn.
 */
#include "engine/graphics/LineOps.h"

#include "engine/graphics/Clip.h"

int DrawClippedLine(Bitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour, const Rect& clip) {
  if (!ClipLine(x1, y1, x2, y2, clip)) return 0;
  return bitmap.DrawLine(x1, y1, x2, y2, colour);
}

int DrawFrame(Bitmap& bitmap, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour, const Rect& clip) {
  DrawClippedLine(bitmap, x1, y1, x2, y1, colour, clip);
  DrawClippedLine(bitmap, x2, y1, x2, y2, colour, clip);
  DrawClippedLine(bitmap, x2, y2, x1, y2, colour, clip);
  DrawClippedLine(bitmap, x1, y2, x1, y1, colour, clip);
  return 1;
}
