#pragma once
// The engine's font: glyphs rendered once per character code into small
// alpha-mask bitmaps, and the GBK text layout (no per-glyph advances: codes
// up to 128 are tmAveCharWidth wide, all others tmMaxCharWidth).
#include <array>
#include <cstdint>
#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/FontTypes.h"
#include "platform/FontService.h"
#include "platform/Threads.h"

struct Glyph {
  std::unique_ptr<Bitmap> bitmap;  // black-box size, pixels are alpha masks
  int32_t boxWidth = 0;
  int32_t boxHeight = 0;
  int32_t originX = 0;
  int32_t top = 0;  // line top to the black box
  int32_t cellIncX = 0;
  int32_t cellIncY = 0;
};

class XFont {
 public:
  XFont();
  ~XFont();
  XFont(const XFont&) = delete;
  XFont& operator=(const XFont&) = delete;

  // Null description: "宋体", height 12, weight 400. Non-zero style flags
  // override weight (bits 1, 2, 4) and italic, underline, strike-out.
  int Create(const LogFont* description, uint32_t style);

  int32_t SetMaxWidth(int32_t width);
  Color32 SetTextColor(Color32 colour);
  Color32 SetBackColor(Color32 colour);
  int32_t MaxWidth() const { return maxWidth_; }
  Color32 TextColor() const { return textColour_; }
  Color32 BackColor() const { return backColour_; }
  const TextMetrics& Metrics() const { return metrics_; }
  const LogFont& Description() const { return description_; }

  int32_t CharWidth(uint32_t code) const { return code <= 128 ? metrics_.tmAveCharWidth : metrics_.tmMaxCharWidth; }

  // The glyph of a code, rendered on first use; null when none can be had.
  const Glyph* CacheGlyph(uint32_t code);
  // Number of glyphs rendered so far.
  size_t CachedGlyphCount() const { return glyphCount_; }

  TextSize Measure(uint32_t flags, const char* text, int32_t count) const;
  void DrawText(Bitmap& target, int32_t x, int32_t y, uint32_t flags, const char* text, const Rect& clip,
                BlendMode mode);
  int GetCharX(const char* text, int32_t index, int rightEdge, int32_t* x) const;
  int CharAtX(const char* text, int32_t x, int32_t* index, int32_t* pastMiddle) const;
  int32_t EllipsisReserve(const char* text) const;

 private:
  using GlyphPage = std::array<std::unique_ptr<Glyph>, 256>;

  const Glyph* FindGlyph(uint32_t code) const {
    const GlyphPage* page = pages_[code >> 8].get();
    return page ? (*page)[code & 0xFF].get() : nullptr;
  }
  std::unique_ptr<Glyph> RenderGlyph(uint32_t code);
  std::unique_ptr<Glyph> BlankGlyph() const;
  // Walks the laid-out characters (wrapping, "..." substitution), calling
  // place(code, penX, y, width) for each; answers the last line's y.
  template <class Place>
  int32_t Layout(int32_t x0, int32_t y0, uint32_t flags, const char* text, int32_t count, Place&& place) const;

  std::unique_ptr<platform::FontFace> face_;
  // Sparse glyph table: 256 pages of 256 codes, a page allocated on first use.
  std::array<std::unique_ptr<GlyphPage>, 256> pages_;
  size_t glyphCount_ = 0;
  TextMetrics metrics_;
  LogFont description_;
  bool antiAliased_ = false;
  int32_t maxWidth_ = 0;
  Color32 textColour_ = 0xFF000000;
  Color32 backColour_ = 0;
  platform::RecursiveLock lock_;  // held while a glyph is created
};

// Reads one character of GBK text: a lead byte (0x81..0xFE) followed by a
// non-zero byte is one code (lead * 256 + trail), any other byte its value.
// Answers the number of bytes taken (0 at the end of the text).
inline int ReadGbkChar(const char* p, uint32_t& code) {
  const uint8_t b = static_cast<uint8_t>(p[0]);
  if (b == 0) return 0;
  if (b >= 0x81 && b <= 0xFE && p[1] != 0) {
    code = (uint32_t{b} << 8) | static_cast<uint8_t>(p[1]);
    return 2;
  }
  code = b;
  return 1;
}
