#pragma once
// A face drawn from one hand-made bitmap strike (a PCF file, say): crisp
// 1-bit glyphs at exactly one pixel size, placed on the design's cell.
#include <cstdint>
#include <memory>

#include "platform/freetype/FreeTypeFace.h"

namespace platform::freetype {

// Vertical extent of one glyph of the strike: rows above the baseline (top)
// and total rows; absent when the strike lacks the glyph.
struct StrikeGlyphBox {
  bool present = false;
  int32_t top = 0;
  int32_t rows = 0;
};

// Baseline of a strike on a cell of the given height: the wanted one, moved
// the least so that the strike's ideographs lie wholly inside the cell.
int32_t PlaceStrikeBaseline(int32_t cellHeight, int32_t wanted, StrikeGlyphBox ideograph);

// The strike of the file whose em is the requested height (regular, upright:
// the caller picks strikes only for such requests). The fallback face draws
// the narrow cells (codes below 0x80) and the characters the strike lacks or
// can't fit in a cell; it is taken only when a face is answered and may be
// null (those characters are then blank). Null when the file can't be loaded
// or has no strike of that em.
std::unique_ptr<FontFace> OpenStrikeFace(const FontFile& file, const FontRequest& request,
                                         std::unique_ptr<CodePointFace>& fallback);

}  // namespace platform::freetype
