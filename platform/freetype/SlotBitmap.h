#pragma once
// Copies a rendered FreeType glyph into the font service's glyph image.
#include "platform/FontService.h"

struct FT_GlyphSlotRec_;

namespace platform::freetype {

// The slot's bitmap, box and advance in the asked format: 1-bit rows as they
// are or as grey levels 0 and 64; 256-level grey as 0..64. False for an empty
// bitmap or one that can't be given in that format.
bool CopySlotBitmap(const FT_GlyphSlotRec_& slot, GlyphFormat format, GlyphImage& out);

}  // namespace platform::freetype
