#pragma once
// A font for painting into pixels: a face from the font service, its cell
// metrics, the direction its text runs in (escapement in tenths of a degree:
// 0, 900, 1800 or 2700, counter-clockwise) and its 1-bit glyphs, rendered
// once per character code. Text advances the engine's way: codes up to 128
// are aveCharWidth wide, all others maxCharWidth.
#include <cstdint>
#include <map>
#include <memory>

#include "platform/FontService.h"

namespace platform {

class PaintFont {
 public:
  // Null when no face can be had. Escapements other than 0, 900, 1800 and
  // 2700 (modulo 3600) are taken as 0.
  static std::unique_ptr<PaintFont> Create(const FontRequest& request, int32_t escapement);

  const FontMetrics& Metrics() const { return face_->Metrics(); }
  int32_t Escapement() const { return escapement_; }
  int32_t CharWidth(uint32_t code) const {
    return code <= 128 ? Metrics().aveCharWidth : Metrics().maxCharWidth;
  }
  // The glyph of a code, or null when it has no visible pixels.
  const GlyphImage* Glyph(uint32_t code);

 private:
  PaintFont(std::unique_ptr<FontFace> face, int32_t escapement) : face_(std::move(face)), escapement_(escapement) {}

  std::unique_ptr<FontFace> face_;
  int32_t escapement_ = 0;
  std::map<uint32_t, std::unique_ptr<GlyphImage>> glyphs_;  // null entries: codes with no glyph
};

}  // namespace platform
