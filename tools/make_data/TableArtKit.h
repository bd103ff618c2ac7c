#pragma once
// Small drawing helpers of the table's art: filled triangles, centred
// captions and gold-rimmed plaques.
#include <cstdint>

#include "engine/graphics/Color32.h"

class Canvas;

struct ArtPoint {
  double x = 0, y = 0;
};

// A triangle with edges smoothed by 4 x 4 samples a pixel.
void FillTriangle(Canvas& c, ArtPoint a, ArtPoint b, ArtPoint d, Color32 colour);
// GBK text of the given cell height centred in the box (double-byte
// characters are one height wide, single bytes half).
void CentredText(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, const char* gbk, int32_t size,
                 Color32 colour, bool bold = true);
// A rounded plaque with a gold rim over the full height of the canvas.
void Plaque(Canvas& c, int32_t left, int32_t w, int32_t h, Color32 fill);
