#include "platform/FontService.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/TextCodec.h"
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

char32_t GbkCodeToUnicode(uint32_t gbkCode) {
  if (gbkCode == 0) return 0;
  if (gbkCode < 0x80) return static_cast<char32_t>(gbkCode);
  // A lone byte of 0x80 or more is not a character of its own.
  if (gbkCode < 0x100 || gbkCode > 0xFFFF) return 0;
  const char pair[2] = {static_cast<char>(gbkCode >> 8), static_cast<char>(gbkCode & 0xFF)};
  const std::string utf8 = GbkToUtf8(std::string_view(pair, 2));
  // The codec answers "?" for a code without a character.
  const auto* u = reinterpret_cast<const unsigned char*>(utf8.data());
  if (utf8.size() == 2 && (u[0] & 0xE0) == 0xC0) return static_cast<char32_t>((u[0] & 0x1F) << 6 | (u[1] & 0x3F));
  if (utf8.size() == 3 && (u[0] & 0xF0) == 0xE0)
    return static_cast<char32_t>((u[0] & 0x0F) << 12 | (u[1] & 0x3F) << 6 | (u[2] & 0x3F));
  if (utf8.size() == 4 && (u[0] & 0xF8) == 0xF0)
    return static_cast<char32_t>((u[0] & 0x07) << 18 | (u[1] & 0x3F) << 12 | (u[2] & 0x3F) << 6 | (u[3] & 0x3F));
  return 0;
}

FontMetrics CellMetrics(const FontRequest& request, int32_t ascent) {
  FontMetrics m;
  m.height = request.height;
  m.ascent = std::clamp(ascent, 0, request.height);
  m.descent = request.height - m.ascent;
  m.aveCharWidth = request.height / 2;
  m.maxCharWidth = request.height;
  m.weight = request.weight;
  m.italic = request.italic;
  return m;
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
