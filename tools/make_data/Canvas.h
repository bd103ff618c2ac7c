#pragma once
// A picture being drawn for the data set: a texture of the graphics engine
// with a few pixel helpers. Art families draw into one and hand it to
// DataSet::AddTexture, which saves it as PNG.
#include <cstdint>
#include <string_view>

#include "engine/graphics/Color32.h"
#include "engine/graphics/GraphicsApi.h"

// How DrawString draws: a face by its GBK name (null: the default face,
// WenQuanYi Zen Hei), the cell height in pixels, bold, and the colour.
struct TextStyle {
  const char* faceGbk = nullptr;
  int32_t height = 16;
  bool bold = false;
  Color32 colour = 0xFF000000;
};

class Canvas {
 public:
  Canvas(int32_t width, int32_t height, Color32 fill = 0);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  bool Ok() const { return texture_ != 0; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  TextureHandle Texture() const { return texture_; }

  // Pixels outside the canvas are ignored (read as 0).
  Color32 Get(int32_t x, int32_t y) const;
  void Put(int32_t x, int32_t y, Color32 colour);
  void Fill(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour);
  // Lays colour over the pixel with the given coverage (0..255), keeping the
  // stronger alpha: anti-aliased edges on a transparent ground.
  void Blend(int32_t x, int32_t y, Color32 colour, int32_t coverage);
  // A rectangle with corners rounded by radius, edges anti-aliased, filled
  // with a vertical gradient from top to bottom colour.
  void RoundRect(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Color32 top, Color32 bottom);
  // A disc of the given radius around (cx, cy) in half pixels, anti-aliased.
  void Disc(double cx, double cy, double radius, Color32 colour);
  // A one-pixel outline of RoundRect's shape.
  void RoundOutline(int32_t x, int32_t y, int32_t w, int32_t h, int32_t radius, Color32 colour);
  // Draws GBK text (literals of this tool are GBK) with its cell's top-left
  // at (x, y), anti-aliased from the font's 65 grey levels. Answers the
  // width drawn, or -1 when no font can be opened.
  int32_t DrawString(int32_t x, int32_t y, std::string_view gbk, const TextStyle& style);

 private:
  TextureHandle texture_ = 0;
  int32_t width_ = 0, height_ = 0;
};

// Colour between a and b, t in 0..255 (0 gives a).
Color32 Mix(Color32 a, Color32 b, int32_t t);
