#pragma once
// The painting canvas controls draw text on: it draws straight into a
// caller's 32-bit pixels (0xAARRGGBB, rows of stridePixels), so nothing is
// copied before or after painting. Text is drawn with the selected font in
// the text colour's red, green and blue, glyph pixels only (the background
// is left as it is), always opaque; colour keying is the caller's pass.
#include <cstdint>

#include "platform/PaintFont.h"

namespace platform {

// DrawText formats.
constexpr uint32_t kPaintLeft = 0x0;
constexpr uint32_t kPaintCenter = 0x1;
constexpr uint32_t kPaintRight = 0x2;
constexpr uint32_t kPaintVCenter = 0x4;
constexpr uint32_t kPaintSingleLine = 0x20;
constexpr uint32_t kPaintNoClip = 0x100;

struct PaintRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;
};

class PaintCanvas {
 public:
  // Points the canvas at pixels; a null pointer, a size of 0 or less or a
  // stride below the width detaches it. Drawing on a detached canvas does
  // nothing.
  void Attach(uint32_t* pixels, int32_t stridePixels, int32_t width, int32_t height);
  void Detach() { Attach(nullptr, 0, 0, 0); }
  bool IsAttached() const { return pixels_ != nullptr; }
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  // Answer the previous value. The font is not owned.
  PaintFont* SelectFont(PaintFont* font);
  uint32_t SetTextColor(uint32_t colour);
  uint32_t SetBkColor(uint32_t colour);
  PaintFont* GetFont() const { return font_; }
  uint32_t GetTextColor() const { return textColour_; }
  uint32_t GetBkColor() const { return backColour_; }
  // False without a font.
  bool GetTextMetrics(FontMetrics* out) const;

  // Sets every pixel to the colour (0 when detached, else 1).
  int Fill(uint32_t colour);
  // Every pixel whose red, green and blue equal the key's gets alpha 0, every
  // other pixel alpha 0xFF.
  int KeyPass(uint32_t key);

  // The first count bytes of the text (count < 0: up to the terminator) with
  // the cell's top-left corner at (x, y), running in the font's direction;
  // a double-byte character is never split. 0 without a font or canvas.
  int TextOut(int32_t x, int32_t y, const char* text, int32_t count);
  // The text placed in the rectangle by the format; lines break at "\n"
  // unless kPaintSingleLine; clipped to the rectangle unless kPaintNoClip.
  // Answers the height of the drawn text, 0 when nothing could be drawn.
  int DrawText(const char* text, int32_t count, const PaintRect& rect, uint32_t format);
  // Width of a run of text in the selected font (0 without a font).
  int32_t TextWidth(const char* text, int32_t count) const;

 private:
  void DrawRun(int32_t x, int32_t y, const char* text, int32_t count, const PaintRect& clip);

  uint32_t* pixels_ = nullptr;
  int32_t stride_ = 0, width_ = 0, height_ = 0;
  PaintFont* font_ = nullptr;
  uint32_t textColour_ = 0;
  uint32_t backColour_ = 0xFFFFFF;
};

}  // namespace platform
