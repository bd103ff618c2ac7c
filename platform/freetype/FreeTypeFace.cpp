#include "platform/freetype/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <string>

#include "platform/freetype/LoadedFace.h"
#include "platform/freetype/SlotBitmap.h"

namespace platform::freetype {

namespace {

class FreeTypeFace final : public CodePointFace {
 public:
  bool Open(const FontFile& file, const FontRequest& request) {
    face_ = loaded_.Load(file);
    if (!face_) return false;
    if (!FT_IS_SCALABLE(face_)) return false;
    const int32_t height = request.height;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height)) != 0) return false;
    // The em square is the cell; split it between ascent and descent in the
    // proportions of the face's own design values.
    const int64_t asc = face_->ascender, desc = -static_cast<int64_t>(face_->descender);
    const int32_t ascent =
        asc + desc > 0 ? static_cast<int32_t>((height * asc + (asc + desc) / 2) / (asc + desc)) : height;
    metrics_ = CellMetrics(request, ascent);
    bold_ = request.weight >= 600;
    path_ = file.path;
    return true;
  }

  const FontMetrics& Metrics() const override { return metrics_; }
  FontSource Source() const override { return {path_, 0}; }

 protected:
  bool RenderCodePoint(char32_t cp, GlyphFormat format, GlyphImage& out) override {
    const FT_UInt index = FT_Get_Char_Index(face_, cp);
    if (index == 0) return false;
    const bool mono = format == GlyphFormat::Mono;
    const FT_Int32 load = FT_LOAD_NO_BITMAP | (mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL);
    if (FT_Load_Glyph(face_, index, load) != 0) return false;
    FT_GlyphSlot slot = face_->glyph;
    if (slot->format != FT_GLYPH_FORMAT_OUTLINE) return false;
    if (bold_) FT_Outline_Embolden(&slot->outline, metrics_.height * 64 / 24);
    if (metrics_.italic) {
      FT_Matrix shear = {0x10000, 0x3800, 0, 0x10000};  // about 12 degrees
      FT_Outline_Transform(&slot->outline, &shear);
    }
    if (mono) {
      // The 1-bit rasterizer sets only pixels whose centres the outline
      // covers, so a stroke thinner than a pixel that falls between two
      // rows of centres vanishes: the crossbar of a 14 px "e" (an "e" read
      // as "c"). Smart dropout control sets one pixel of such a stroke.
      slot->outline.flags &= ~FT_OUTLINE_IGNORE_DROPOUTS;
      slot->outline.flags |= FT_OUTLINE_SMART_DROPOUTS;
    }
    if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;
    return CopySlotBitmap(*slot, format, out);
  }

 private:
  LoadedFace loaded_;
  FT_Face face_ = nullptr;
  FontMetrics metrics_;
  bool bold_ = false;
  std::string path_;
};

}  // namespace

std::unique_ptr<CodePointFace> OpenOutlineFace(const FontFile& file, const FontRequest& request) {
  auto face = std::make_unique<FreeTypeFace>();
  if (!face->Open(file, request)) return nullptr;
  return face;
}

}  // namespace platform::freetype
