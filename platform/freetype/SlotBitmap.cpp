/*
 * Turns the bitmap in a FreeType glyph slot into a glyph image with padded rows, top-left offsets
 * and a whole-pixel advance. The source's pixel mode and the asked format together choose between
 * a plain row copy, widening bits to grey, and rescaling grey.
 */
#include "platform/freetype/SlotBitmap.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstring>

namespace platform::freetype {

bool CopySlotBitmap(const FT_GlyphSlotRec_& slot, GlyphFormat format, GlyphImage& out) {
  const FT_Bitmap& bm = slot.bitmap;
  const bool mono = format == GlyphFormat::Mono;
  const bool fromMono = bm.pixel_mode == FT_PIXEL_MODE_MONO;
  if (bm.width == 0 || bm.rows == 0) return false;
  // A 1-bit source serves both formats; a grey one serves only grey.
  if (!fromMono && (mono || bm.pixel_mode != FT_PIXEL_MODE_GRAY)) return false;
  out.width = static_cast<int32_t>(bm.width);
  out.height = static_cast<int32_t>(bm.rows);
  out.originX = slot.bitmap_left;
  out.originY = slot.bitmap_top;
  // The advance is 26.6 fixed point: 544 (8.5 pixels) becomes 8.
  out.advanceX = static_cast<int32_t>(slot.advance.x >> 6);
  out.advanceY = 0;
  // Rows are padded to four bytes: width 33 takes 8 bytes as 1-bit, 36 as grey.
  out.rowBytes = mono ? (out.width + 31) / 32 * 4 : (out.width + 3) / 4 * 4;
  out.bits.assign(static_cast<size_t>(out.rowBytes) * out.height, 0);
  for (int32_t y = 0; y < out.height; ++y) {
    const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
    uint8_t* dst = out.bits.data() + static_cast<size_t>(y) * out.rowBytes;
    if (mono) {
      std::memcpy(dst, src, (bm.width + 7) / 8);
    } else if (fromMono) {
      // A 1-bit glyph has two grey levels: 0 and 64.
      for (unsigned x = 0; x < bm.width; ++x) dst[x] = (src[x / 8] >> (7 - x % 8)) & 1 ? 64 : 0;
    } else {
      // 256 coverage levels to the 65 levels 0..64, rounded.
      for (unsigned x = 0; x < bm.width; ++x) dst[x] = static_cast<uint8_t>((src[x] * 64 + 127) / 255);
    }
  }
  return true;
}

}  // namespace platform::freetype
