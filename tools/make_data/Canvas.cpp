/*
 * Draws anti-aliased shapes and text into an engine texture owned by the canvas. Shapes and glyphs
 * work out a coverage for each pixel and pass it to Blend, which reads with Get and writes with
 * Put, so clipping and the alpha rule sit in one place. Fill skips that path and overwrites
 * through the engine. Without a texture, reads give 0 and writes do nothing.
 */
#include "tools/make_data/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/FontService.h"
#include "platform/TextCodec.h"

Canvas::Canvas(int32_t width, int32_t height, Color32 fill)
    : texture_(CreateTexture(width, height, fill)), width_(width), height_(height) {}

Canvas::~Canvas() {
  if (texture_) DestroyTexture(texture_);
}

Color32 Canvas::Get(int32_t x, int32_t y) const {
  if (!texture_ || x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
  // The row step is the texture's own width as the engine reports it, while the bounds test uses
  // the canvas size.
  return GetTexturePixels(texture_)[y * GetTextureWidth(texture_, 0) + x];
}

void Canvas::Put(int32_t x, int32_t y, Color32 colour) {
  if (!texture_ || x < 0 || y < 0 || x >= width_ || y >= height_) return;
  GetTexturePixels(texture_)[y * GetTextureWidth(texture_, 0) + x] = colour;
}

void Canvas::Fill(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour) {
  if (texture_) FillTextureRect(texture_, x, y, w, h, colour);
}

Color32 Mix(Color32 a, Color32 b, int32_t t) {
  t = std::clamp(t, 0, 255);
  Color32 out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    const int32_t ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
    // Adding 127 rounds to the nearest step: 0 to 3 at t = 128 gives (384 + 127) / 255 = 2, where
    // plain division would give 1.
    out |= static_cast<Color32>((ca * (255 - t) + cb * t + 127) / 255) << shift;
  }
  return out;
}

void Canvas::Blend(int32_t x, int32_t y, Color32 colour, int32_t coverage) {
  if (coverage <= 0) return;
  coverage = std::min(coverage, 255);
  const Color32 under = Get(x, y);
  // Coverage scales the colour's own alpha: 0x80 at coverage 128 gives 64. Over an empty pixel the
  // colour is taken unmixed, or soft edges would darken towards the canvas's black.
  const int32_t alpha = static_cast<int32_t>((colour >> 24) * coverage / 255);
  const int32_t underAlpha = static_cast<int32_t>(under >> 24);
  // Colour channels mix by the new alpha; the result keeps the stronger alpha.
  Color32 rgb = underAlpha == 0 ? (colour & 0xFFFFFF) : (Mix(under, colour, alpha) & 0xFFFFFF);
  Put(x, y, rgb | static_cast<Color32>(std::max(alpha, underAlpha)) << 24);
}

namespace {

// Coverage (0..255) of the pixel (px, py) by a rounded rectangle, from the
// distance of the pixel centre to the shape's edge.
int32_t RoundCoverage(int32_t px, int32_t py, int32_t x, int32_t y, int32_t w, int32_t h, int32_t r) {
  const double cx = px + 0.5, cy = py + 0.5;
  const double left = x + r, right = x + w - r, top = y + r, bottom = y + h - r;
  double dx = cx < left ? left - cx : cx > right ? cx - right : 0;
  double dy = cy < top ? top - cy : cy > bottom ? cy - bottom : 0;
  double inside;
  // Only a pixel beyond the straight part in both directions is measured from the corner's arc;
  // others take the nearest side.
  if (dx > 0 && dy > 0) inside = r - std::sqrt(dx * dx + dy * dy);
  else inside = std::min({cx - x, x + w - cx, cy - y, y + h - cy});
  // A centre half a pixel inside gives 1.0, so straight sides stay sharp. With r = 8 at the
  // origin, pixel (2, 2) lies 0.22 inside the arc and gets 184.
  return static_cast<int32_t>(std::lround(std::clamp(inside + 0.5, 0.0, 1.0) * 255));
}

}  // namespace

void Canvas::RoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Color32 top, Color32 bottom) {
  for (int32_t py = y; py < y + h; ++py) {
    // The last row reaches 255, the exact bottom colour; a single row would divide by zero, so it
    // takes the top colour.
    const Color32 c = Mix(top, bottom, h > 1 ? (py - y) * 255 / (h - 1) : 0);
    for (int32_t px = x; px < x + w; ++px) Blend(px, py, c, RoundCoverage(px, py, x, y, w, h, radius));
  }
}

void Canvas::RoundOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Color32 colour) {
  for (int32_t py = y; py < y + h; ++py)
    for (int32_t px = x; px < x + w; ++px) {
      const int32_t outer = RoundCoverage(px, py, x, y, w, h, radius);
      const int32_t inner = RoundCoverage(px, py, x + 1, y + 1, w - 2, h - 2, std::max(0, radius - 1));
      // Inside the ring both coverages are 255 and cancel, and Blend skips the zero.
      Blend(px, py, colour, outer - inner);
    }
}

void Canvas::Disc(double cx, double cy, double radius, Color32 colour) {
  // One extra pixel on each side takes in the soft rim, which reaches half a pixel past the
  // radius.
  const int32_t x0 = static_cast<int32_t>(std::floor(cx - radius - 1)), x1 = static_cast<int32_t>(std::ceil(cx + radius + 1));
  const int32_t y0 = static_cast<int32_t>(std::floor(cy - radius - 1)), y1 = static_cast<int32_t>(std::ceil(cy + radius + 1));
  for (int32_t py = y0; py <= y1; ++py)
    for (int32_t px = x0; px <= x1; ++px) {
      const double d = std::hypot(px + 0.5 - cx, py + 0.5 - cy);
      Blend(px, py, colour, static_cast<int32_t>(std::lround(std::clamp(radius - d + 0.5, 0.0, 1.0) * 255)));
    }
}

int32_t Canvas::DrawString(int32_t x, int32_t y, std::string_view gbk, const TextStyle& style) {
  platform::FontRequest request;
  request.faceGbk = style.faceGbk;
  request.height = style.height;
  request.weight = style.bold ? 700 : 400;
  const std::unique_ptr<platform::FontFace> face = platform::OpenFont(request);
  if (!face) return -1;
  const int32_t baseline = y + face->Metrics().ascent;
  int32_t pen = x;
  platform::GlyphImage glyph;
  for (size_t pos = 0; pos < gbk.size();) {
    const size_t length = platform::GbkCharLength(gbk, pos);
    uint32_t code = static_cast<unsigned char>(gbk[pos]);
    if (length == 2) code = code << 8 | static_cast<unsigned char>(gbk[pos + 1]);
    // A length of 0 still moves on one byte, so the loop ends.
    pos += length ? length : 1;
    const int32_t cell = code < 0x80 ? face->Metrics().aveCharWidth : face->Metrics().maxCharWidth;
    if (face->RenderGlyph(code, platform::GlyphFormat::Grey65, glyph)) {
      const int32_t left = pen + glyph.originX, top = baseline - glyph.originY;
      for (int32_t row = 0; row < glyph.height; ++row)
        for (int32_t col = 0; col < glyph.width; ++col) {
          const int32_t grey = glyph.bits[static_cast<size_t>(row * glyph.rowBytes + col)];
          // Stretches grey 0..64 to coverage 0..255 with rounding: 32 gives 128.
          Blend(left + col, top + row, style.colour, (grey * 255 + 32) / 64);
        }
    }
    // The pen moves by the fixed cell even when the glyph could not be rendered, so later
    // characters keep their places.
    pen += cell;
  }
  return pen - x;
}
