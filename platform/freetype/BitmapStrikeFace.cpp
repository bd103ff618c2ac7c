#include "platform/freetype/BitmapStrikeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <string>

#include "platform/freetype/SharedStrike.h"
#include "platform/freetype/SlotBitmap.h"

namespace platform::freetype {

int32_t PlaceStrikeBaseline(int32_t cellHeight, int32_t wanted, StrikeGlyphBox ideograph) {
  if (!ideograph.present) return std::clamp(wanted, 0, cellHeight);
  const int32_t lowest = ideograph.top;                                  // top row on the cell's first row
  const int32_t highest = cellHeight - (ideograph.rows - ideograph.top);  // bottom row on its last
  // An ideograph taller than the cell keeps its top row.
  return std::clamp(wanted, lowest, std::max(lowest, highest));
}

namespace {

class BitmapStrikeFace final : public FontFace {
 public:
  bool Open(const FontFile& file, const FontRequest& request, std::unique_ptr<CodePointFace>& fallback) {
    const int32_t height = request.height;
    shared_ = AcquireStrike(file);
    if (!shared_) return false;
    face_ = shared_->face;
    int32_t wanted = 0;
    {
      std::lock_guard<std::mutex> hold(shared_->lock);
      for (int i = 0; i < face_->num_fixed_sizes; ++i)
        if ((face_->available_sizes[i].y_ppem + 32) >> 6 == height) strike_ = i;
      if (strike_ < 0 || FT_Select_Size(face_, strike_) != 0) return false;
      wanted = static_cast<int32_t>((face_->size->metrics.ascender + 32) >> 6);
    }
    fallback_ = std::move(fallback);
    // The strike's ascent counts its line gap (12 rows on the 12 px strike),
    // which would push the ideographs out of the cell. With an outline face
    // beside it, the strike's ideographs end on the row where that face ends
    // its own, so both sit on one line; either way they stay in the cell.
    const StrikeGlyphBox ideograph = MeasureIdeograph();
    GlyphImage outlined;
    if (fallback_ && ideograph.present && fallback_->RenderCodePoint(U'\u4E2D', GlyphFormat::Mono, outlined))
      wanted = fallback_->Metrics().ascent + (outlined.height - outlined.originY) - (ideograph.rows - ideograph.top);
    const int32_t ascent = PlaceStrikeBaseline(height, wanted, ideograph);
    // Characters drawn by the outline face stay where that face puts them
    // on the same cell.
    if (fallback_) fallbackRaise_ = ascent - fallback_->Metrics().ascent;
    metrics_ = CellMetrics(request, ascent);
    path_ = file.path;
    return true;
  }

  const FontMetrics& Metrics() const override { return metrics_; }
  FontSource Source() const override { return {path_, metrics_.height}; }

 protected:
  bool RenderCodePoint(char32_t cp, GlyphFormat format, GlyphImage& out) override {
    // The strike's narrow glyphs are proportional and up to twice as wide as
    // a half-width cell; they would run into their neighbours. Narrow cells
    // are drawn by the outline face, which is made for them.
    if (cp < 0x80) return RenderFallback(cp, format, out);
    const int32_t cell = metrics_.maxCharWidth;
    bool drawn = false;
    {
      std::lock_guard<std::mutex> hold(shared_->lock);
      const FT_UInt index = FT_Get_Char_Index(face_, cp);
      drawn = index != 0 && FT_Select_Size(face_, strike_) == 0 && FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) == 0 &&
              face_->glyph->format == FT_GLYPH_FORMAT_BITMAP && face_->glyph->bitmap.pixel_mode == FT_PIXEL_MODE_MONO &&
              static_cast<int32_t>(face_->glyph->bitmap.width) <= cell;
      if (drawn && !CopySlotBitmap(*face_->glyph, format, out)) return false;  // a blank glyph of the strike
    }
    if (!drawn) return RenderFallback(cp, format, out);
    // A few glyphs of the strikes stand past their cell's right edge: move
    // them in so they don't touch the next character.
    out.originX = std::clamp(out.originX, 0, cell - out.width);
    return true;
  }

 private:
  bool RenderFallback(char32_t cp, GlyphFormat format, GlyphImage& out) {
    if (!fallback_ || !fallback_->RenderCodePoint(cp, format, out)) return false;
    out.originY += fallbackRaise_;
    return true;
  }

  // 中 stands for the ideographs: as tall as the strike draws them.
  StrikeGlyphBox MeasureIdeograph() {
    StrikeGlyphBox box;
    std::lock_guard<std::mutex> hold(shared_->lock);
    if (FT_Select_Size(face_, strike_) != 0) return box;
    const FT_UInt index = FT_Get_Char_Index(face_, U'\u4E2D');
    if (index == 0 || FT_Load_Glyph(face_, index, FT_LOAD_DEFAULT) != 0 || face_->glyph->bitmap.rows == 0)
      return box;
    box.present = true;
    box.top = face_->glyph->bitmap_top;
    box.rows = static_cast<int32_t>(face_->glyph->bitmap.rows);
    return box;
  }

  std::shared_ptr<SharedStrike> shared_;
  FT_Face face_ = nullptr;
  int strike_ = -1;  // selected again before each load: the face is shared
  std::unique_ptr<CodePointFace> fallback_;
  int32_t fallbackRaise_ = 0;  // our baseline's depth below the outline face's
  FontMetrics metrics_;
  std::string path_;
};

}  // namespace

std::unique_ptr<FontFace> OpenStrikeFace(const FontFile& file, const FontRequest& request,
                                         std::unique_ptr<CodePointFace>& fallback) {
  auto face = std::make_unique<BitmapStrikeFace>();
  if (!face->Open(file, request, fallback)) return nullptr;
  return face;
}

}  // namespace platform::freetype
