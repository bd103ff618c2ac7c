/*
 * Opens a platform font face from a description and style flags, and turns its characters into
 * 32-bit bitmaps on demand. Create must succeed before glyphs are requested, as it supplies both
 * the face and the metrics used to place them. CacheGlyph looks a character up, renders it under
 * the lock if it is absent, and keeps it in pages of glyphs owned by the font. Characters the face
 * cannot render get a blank cell, which is cached in the same way.
 */
#include "engine/graphics/XFont.h"

#include <cstring>

XFont::XFont() = default;
XFont::~XFont() = default;

int XFont::Create(const LogFont* description, uint32_t style) {
  if (description) {
    description_ = *description;
    // The copied name may fill the whole array, so the last byte is forced to zero to end the
    // string.
    description_.faceName[sizeof description_.faceName - 1] = 0;
  } else {
    description_ = LogFont{};
    description_.height = 12;
    description_.weight = 400;
    description_.charSet = 1;  // the default character set
    std::strcpy(description_.faceName, "宋体");
  }
  // A style of 0 keeps the description's own attributes. Any other style decides italic, underline
  // and strike-out outright: kFontBold alone clears an italic set in the description. The weight
  // changes only when a weight flag is present, heavy winning over bold and bold over light.
  if (style != 0) {
    if (style & (kFontLight | kFontBold | kFontHeavy))
      description_.weight = (style & kFontHeavy) ? 900 : (style & kFontBold) ? 700 : 300;
    description_.italic = (style & kFontItalic) ? 1 : 0;
    description_.underline = (style & kFontUnderline) ? 1 : 0;
    description_.strikeOut = (style & kFontStrikeOut) ? 1 : 0;
  }
  antiAliased_ = (style & kFontAntiAliased) != 0;

  platform::FontRequest request;
  request.faceGbk = description_.faceName;
  request.height = description_.height;
  request.weight = description_.weight;
  request.italic = description_.italic != 0;
  face_ = platform::OpenFont(request);
  if (!face_) return 0;
  const platform::FontMetrics& m = face_->Metrics();
  metrics_.tmHeight = m.height;
  metrics_.tmAscent = m.ascent;
  metrics_.tmDescent = m.descent;
  metrics_.tmAveCharWidth = m.aveCharWidth;
  metrics_.tmMaxCharWidth = m.maxCharWidth;
  metrics_.tmWeight = m.weight;
  return metrics_.tmHeight > 0 ? 1 : 0;
}

int32_t XFont::SetMaxWidth(int32_t width) {
  const int32_t previous = maxWidth_;
  // A positive limit is raised to the widest character, so at least one always fits. With a widest
  // character of 12, a request of 5 stores 12, 30 stores 30 and -3 stores 0.
  if (width > 0 && width < metrics_.tmMaxCharWidth)
    maxWidth_ = metrics_.tmMaxCharWidth;
  else
    maxWidth_ = width < 0 ? 0 : width;
  return previous;
}

Color32 XFont::SetTextColor(Color32 colour) {
  const Color32 previous = textColour_;
  textColour_ = colour;
  return previous;
}

Color32 XFont::SetBackColor(Color32 colour) {
  const Color32 previous = backColour_;
  backColour_ = colour;
  return previous;
}

const Glyph* XFont::CacheGlyph(uint32_t code) {
  if (code >= 65535 || !face_) return nullptr;
  if (const Glyph* glyph = FindGlyph(code)) return glyph;
  platform::ScopedLock guard(lock_);
  // Looked up again under the lock, since another thread may have added the glyph after the first
  // lookup. Without this the slot would be replaced, destroying a glyph whose pointer was already
  // handed out.
  if (const Glyph* glyph = FindGlyph(code)) return glyph;
  std::unique_ptr<Glyph> glyph;
  try {
    glyph = RenderGlyph(code);
  } catch (const BitmapException&) {
    return nullptr;  // not cached: retried on the next use
  }
  // The high byte picks the page and the low byte the slot: 0x4E2D is slot 0x2D of page 0x4E.
  // Pages are created on first use.
  auto& page = pages_[code >> 8];
  if (!page) page = std::make_unique<GlyphPage>();
  auto& slot = (*page)[code & 0xFF];
  slot = std::move(glyph);
  ++glyphCount_;
  return slot.get();
}

std::unique_ptr<Glyph> XFont::RenderGlyph(uint32_t code) {
  platform::GlyphImage image;
  const auto format = antiAliased_ ? platform::GlyphFormat::Grey65 : platform::GlyphFormat::Mono;
  if (!face_->RenderGlyph(code, format, image)) return BlankGlyph();
  auto glyph = std::make_unique<Glyph>();
  glyph->bitmap = std::make_unique<Bitmap>(image.width, image.height, 0);
  for (int32_t y = 0; y < image.height; ++y) {
    const uint8_t* src = image.bits.data() + static_cast<size_t>(y) * image.rowBytes;
    uint32_t* dst = glyph->bitmap->Row(y);
    for (int32_t x = 0; x < image.width; ++x) {
      if (antiAliased_) {
        const uint32_t v = src[x];
        // Coverage runs from 0 to 64 and goes into the alpha byte: 32 becomes 128, while 64 would
        // give 256 and overflow the byte, so it is capped at 255. The colour bytes stay zero.
        dst[x] = (v >= 64 ? 255u : v * 4) << 24;
      } else {
        // Eight pixels share a byte, leftmost in the highest bit: x = 10 reads bit 5 of byte 1.
        dst[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 0xFF000000u : 0;
      }
    }
  }
  glyph->boxWidth = image.width;
  glyph->boxHeight = image.height;
  glyph->originX = image.originX;
  // Converts a height above the baseline into a distance from the cell's top: ascent 10 and
  // originY 8 give 2.
  glyph->top = metrics_.tmAscent - image.originY;
  glyph->cellIncX = image.advanceX;
  glyph->cellIncY = image.advanceY;
  return glyph;
}

std::unique_ptr<Glyph> XFont::BlankGlyph() const {
  // Spaces and characters without a glyph: an empty cell.
  auto glyph = std::make_unique<Glyph>();
  // At least 1, so the bitmap is never created with zero width.
  const int32_t w = metrics_.tmAveCharWidth > 0 ? metrics_.tmAveCharWidth : 1;
  glyph->bitmap = std::make_unique<Bitmap>(w, metrics_.tmHeight, 0);
  glyph->boxWidth = w;
  glyph->boxHeight = metrics_.tmHeight;
  return glyph;
}
