#include "platform/freetype/FreeTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstring>
#include <string>

#include "platform/TextCodec.h"
#include "platform/freetype/FontLookup.h"

namespace platform::freetype {

namespace {

class FreeTypeFace final : public FontFace {
 public:
  ~FreeTypeFace() override {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }

  bool Open(const FontFile& file, const FontRequest& request) {
    if (FT_Init_FreeType(&library_) != 0) return false;
    if (FT_New_Face(library_, file.path.c_str(), file.index, &face_) != 0) return false;
    if (!FT_IS_SCALABLE(face_)) return false;
    const int32_t height = request.height;
    if (FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(height)) != 0) return false;
    // The em square is the cell; split it between ascent and descent in the
    // proportions of the face's own design values.
    const int64_t asc = face_->ascender, desc = -static_cast<int64_t>(face_->descender);
    int32_t ascent = asc + desc > 0 ? static_cast<int32_t>((height * asc + (asc + desc) / 2) / (asc + desc)) : height;
    if (ascent > height) ascent = height;
    metrics_.height = height;
    metrics_.ascent = ascent;
    metrics_.descent = height - ascent;
    metrics_.aveCharWidth = height / 2;
    metrics_.maxCharWidth = height;
    metrics_.weight = request.weight;
    metrics_.italic = request.italic;
    bold_ = request.weight >= 600;
    return true;
  }

  const FontMetrics& Metrics() const override { return metrics_; }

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
    if (FT_Render_Glyph(slot, mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return false;
    const FT_Bitmap& bm = slot->bitmap;
    if (bm.width == 0 || bm.rows == 0) return false;
    out.width = static_cast<int32_t>(bm.width);
    out.height = static_cast<int32_t>(bm.rows);
    out.originX = slot->bitmap_left;
    out.originY = slot->bitmap_top;
    out.advanceX = static_cast<int32_t>(slot->advance.x >> 6);
    out.advanceY = 0;
    out.rowBytes = mono ? (out.width + 31) / 32 * 4 : (out.width + 3) / 4 * 4;
    out.bits.assign(static_cast<size_t>(out.rowBytes) * out.height, 0);
    for (int32_t y = 0; y < out.height; ++y) {
      const uint8_t* src = bm.buffer + static_cast<ptrdiff_t>(y) * bm.pitch;
      uint8_t* dst = out.bits.data() + static_cast<size_t>(y) * out.rowBytes;
      if (mono) {
        std::memcpy(dst, src, (bm.width + 7) / 8);
      } else {
        // 256 coverage levels to the 65 levels 0..64, rounded.
        for (unsigned x = 0; x < bm.width; ++x) dst[x] = static_cast<uint8_t>((src[x] * 64 + 127) / 255);
      }
    }
    return true;
  }

 private:
  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  FontMetrics metrics_;
  bool bold_ = false;
};

}  // namespace

std::unique_ptr<FontFace> OpenFace(const FontRequest& request) {
  FontFile file;
  const std::string name = request.faceGbk ? GbkToUtf8(request.faceGbk) : std::string();
  if (name.empty() || !FindFamily(name, file)) {
    if (!FindDefaultFamily(file)) return nullptr;
  }
  auto face = std::make_unique<FreeTypeFace>();
  if (!face->Open(file, request)) return nullptr;
  return face;
}

}  // namespace platform::freetype
