#include "platform/FontService.h"

#include <algorithm>
#include <cstdlib>

#include "platform/freetype/FreeTypeFace.h"

namespace platform {

bool FontFace::RenderGlyph(uint32_t gbkCode, GlyphFormat format, GlyphImage& out) {
  out = GlyphImage{};
  const char32_t cp = GbkCodeToUnicode(gbkCode);
  if (cp == 0 || cp == U' ' || cp == U'\t' || cp == U'\n' || cp == U'\r') return false;
  if (!RenderCodePoint(cp, format, out)) return false;
  // The back end's bitmap must match the size it states.
  const size_t need = static_cast<size_t>(out.rowBytes) * static_cast<size_t>(out.height);
  if (out.width <= 0 || out.height <= 0 || out.bits.size() < need) {
    out = GlyphImage{};
    return false;
  }
  return true;
}

std::unique_ptr<FontFace> OpenFont(const FontRequest& request) {
  FontRequest r = request;
  // Heights follow the cell-height convention; 0 asks for the default size.
  int64_t h = r.height < 0 ? -int64_t{r.height} : r.height;
  if (h == 0) h = 12;
  r.height = static_cast<int32_t>(std::clamp<int64_t>(h, 1, 512));
  r.weight = r.weight <= 0 ? 400 : std::clamp(r.weight, 100, 1000);
  return freetype::OpenFace(r);
}

}  // namespace platform
