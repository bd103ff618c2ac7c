/*
 * Draws triangles, captions and plaques through Canvas calls, keeping no state between them.
 * FillTriangle scans a bounding box and blends each pixel by how many samples Inside accepts;
 * CentredText measures its bytes before a single DrawString call.
 */
#include "tools/make_data/TableArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "tools/make_data/Canvas.h"

namespace {

// Cross product: its sign tells which side of the line a-b the point is on, zero meaning on the
// line.
double Side(ArtPoint p, ArtPoint a, ArtPoint b) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); }

// Accepts either sign, so the corners may come in either winding order.
bool Inside(ArtPoint p, ArtPoint a, ArtPoint b, ArtPoint d) {
  const double s1 = Side(p, a, b), s2 = Side(p, b, d), s3 = Side(p, d, a);
  return (s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0);
}

}  // namespace

void FillTriangle(Canvas& c, ArtPoint a, ArtPoint b, ArtPoint d, Color32 colour) {
  const int32_t x0 = static_cast<int32_t>(std::floor(std::min({a.x, b.x, d.x})));
  const int32_t x1 = static_cast<int32_t>(std::ceil(std::max({a.x, b.x, d.x})));
  const int32_t y0 = static_cast<int32_t>(std::floor(std::min({a.y, b.y, d.y})));
  const int32_t y1 = static_cast<int32_t>(std::ceil(std::max({a.y, b.y, d.y})));
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += Inside({x + (sx + 0.5) / 4, y + (sy + 0.5) / 4}, a, b, d);
      // Eight hits of 16 give 8 * 255 / 16 = 127, about half cover.
      if (hits) c.Blend(x, y, colour, hits * 255 / 16);
    }
}

void CentredText(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, const char* gbk, int32_t size,
                 Color32 colour, bool bold) {
  int32_t width = 0;
  for (const char* p = gbk; *p;) {
    // Testing p[1] keeps a lone lead byte at the end from stepping past the terminator.
    const bool wide = static_cast<unsigned char>(*p) >= 0x81 && p[1];
    width += wide ? size : size / 2;
    p += wide ? 2 : 1;
  }
  TextStyle style;
  style.height = size;
  style.bold = bold;
  style.colour = colour;
  c.DrawString(x + (w - width) / 2, y + (h - size) / 2, gbk, style);
}

void Plaque(Canvas& c, int32_t left, int32_t w, int32_t h, Color32 fill) {
  c.RoundRect(left, 0, w, h, 6, 0xFFD8B25A, 0xFF7A5A1E);
  c.RoundRect(left + 2, 2, w - 4, h - 4, 4, fill, fill);
}
