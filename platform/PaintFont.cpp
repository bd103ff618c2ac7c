/*
 * Opens a face for a request and renders its glyphs on first use, keeping every result until the
 * font is destroyed.
 */
#include "platform/PaintFont.h"

namespace platform {

std::unique_ptr<PaintFont> PaintFont::Create(const FontRequest& request, int32_t escapement) {
  std::unique_ptr<FontFace> face = OpenFont(request);
  if (!face || face->Metrics().height <= 0) return nullptr;
  // The remainder keeps its sign, so -900 needs the addition to become 2700.
  int32_t e = escapement % 3600;
  if (e < 0) e += 3600;
  if (e != 900 && e != 1800 && e != 2700) e = 0;
  return std::unique_ptr<PaintFont>(new PaintFont(std::move(face), e));
}

const GlyphImage* PaintFont::Glyph(uint32_t code) {
  auto found = glyphs_.find(code);
  if (found != glyphs_.end()) return found->second.get();
  auto glyph = std::make_unique<GlyphImage>();
  if (!face_->RenderGlyph(code, GlyphFormat::Mono, *glyph) || glyph->width <= 0 || glyph->height <= 0) glyph.reset();
  // Failures are stored as null too, so a code is rendered only once.
  return glyphs_.emplace(code, std::move(glyph)).first->second.get();
}

}  // namespace platform
