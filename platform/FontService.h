#pragma once
// The font service: faces looked up by their GBK name, metrics for a
// requested height, weight and slant, and glyphs for GBK character codes as
// 1-bit or 65-level (0..64) grey bitmaps. Layout follows the system's
// narrow/wide rule: the cell height is the requested height, the average
// character width height / 2 and the maximum width the height.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct FontRequest {
  const char* faceGbk = nullptr;  // null or empty: the default face
  int32_t height = 12;            // cell height in pixels; negative values count as their size
  int32_t weight = 400;           // 100..900; 600 and above are drawn bold
  bool italic = false;
};

struct FontMetrics {
  int32_t height = 0;        // cell height
  int32_t ascent = 0;        // line top to baseline
  int32_t descent = 0;       // baseline to line bottom
  int32_t aveCharWidth = 0;  // width of every code <= 128
  int32_t maxCharWidth = 0;  // width of every other code
  int32_t weight = 0;
  bool italic = false;
};

enum class GlyphFormat { Mono, Grey65 };

// One rendered glyph. Rows are padded to 4 bytes; Mono rows hold one bit per
// pixel, most significant bit first; Grey65 rows one byte of 0..64 per pixel.
struct GlyphImage {
  int32_t width = 0, height = 0;  // black box
  int32_t originX = 0;            // pen position to the box's left edge
  int32_t originY = 0;            // baseline up to the box's top edge
  int32_t advanceX = 0, advanceY = 0;
  int32_t rowBytes = 0;
  std::vector<uint8_t> bits;
};

// Where a face's glyphs come from: the font file and, for a bitmap face, the
// em of its strike in pixels (0 for a face drawn from outlines).
struct FontSource {
  std::string file;
  int32_t strike = 0;
};

class FontFace {
 public:
  virtual ~FontFace() = default;
  virtual const FontMetrics& Metrics() const = 0;
  virtual FontSource Source() const { return {}; }
  // False when the code has no visible glyph (spaces, unknown codes); the
  // caller then uses an empty cell.
  bool RenderGlyph(uint32_t gbkCode, GlyphFormat format, GlyphImage& out);

 protected:
  virtual bool RenderCodePoint(char32_t codePoint, GlyphFormat format, GlyphImage& out) = 0;
};

// The cell metrics every face answers for a request: height, the average
// width height / 2, the maximum width height, the request's weight and
// slant, and the baseline the face places at the given ascent.
FontMetrics CellMetrics(const FontRequest& request, int32_t ascent);

// Opens the face for a request; null when no usable face is installed.
std::unique_ptr<FontFace> OpenFont(const FontRequest& request);

// Unicode code point of a GBK character code (a byte below 0x80, or lead *
// 256 + trail); 0 when the code names no character.
char32_t GbkCodeToUnicode(uint32_t gbkCode);

}  // namespace platform
