/*
 * Draws one-bit glyphs and plain fills straight into pixels that the caller owns and must keep
 * valid while attached. TextOut and DrawText limit the byte count with RunLength and leave the
 * plotting to DrawRun, which clips each pixel. Measuring and drawing step through text with the
 * same NextChar and add the same character widths, so alignment matches what is drawn. Attach
 * accepts only a usable pixel layout, so the drawing methods need to test just the pixel pointer.
 */
#include "platform/PaintCanvas.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

// Reads one character of at most `left` bytes: a lead byte (0x81..0xFE)
// takes its trail byte only when both lie inside the run and the trail is
// not 0. Answers the bytes taken; 0 at the end, or for a lead byte whose
// trail lies beyond the run (a character is never split).
int NextChar(const char* p, int32_t left, uint32_t& code) {
  if (left <= 0 || p[0] == 0) return 0;
  const uint8_t b = static_cast<uint8_t>(p[0]);
  if (b >= 0x81 && b <= 0xFE) {
    if (left < 2) return 0;
    if (p[1] == 0) {
      code = b;
      return 1;
    }
    // The lead byte goes in the high half: bytes 0xB0 0xA1 give code 0xB0A1.
    code = (uint32_t{b} << 8) | static_cast<uint8_t>(p[1]);
    return 2;
  }
  code = b;
  return 1;
}

int32_t RunLength(const char* text, int32_t count) {
  const size_t n = std::strlen(text);
  // A negative count or one past the terminator becomes the text's length: for "ab", -1 and 9 both
  // give 2, while 1 stays 1.
  return count < 0 || static_cast<size_t>(count) > n ? static_cast<int32_t>(n) : count;
}

}  // namespace

void PaintCanvas::Attach(uint32_t* pixels, int32_t stridePixels, int32_t width, int32_t height) {
  if (!pixels || width <= 0 || height <= 0 || stridePixels < width) {
    pixels_ = nullptr;
    stride_ = width_ = height_ = 0;
    return;
  }
  pixels_ = pixels;
  stride_ = stridePixels;
  width_ = width;
  height_ = height;
}

PaintFont* PaintCanvas::SelectFont(PaintFont* font) {
  PaintFont* old = font_;
  font_ = font;
  return old;
}

uint32_t PaintCanvas::SetTextColor(uint32_t colour) {
  const uint32_t old = textColour_;
  // The top byte is dropped, so a colour set as 0xFF112233 is later answered as 0x112233.
  textColour_ = colour & 0xFFFFFF;
  return old;
}

uint32_t PaintCanvas::SetBkColor(uint32_t colour) {
  const uint32_t old = backColour_;
  backColour_ = colour & 0xFFFFFF;
  return old;
}

bool PaintCanvas::GetTextMetrics(FontMetrics* out) const {
  if (!font_ || !out) return false;
  *out = font_->Metrics();
  return true;
}

int PaintCanvas::Fill(uint32_t colour) {
  if (!pixels_) return 0;
  // Only width_ pixels of each row are written; those between the width and the stride are not the
  // canvas's to touch. The colour goes in unmasked, alpha included.
  for (int32_t y = 0; y < height_; ++y) std::fill_n(pixels_ + static_cast<ptrdiff_t>(y) * stride_, width_, colour);
  return 1;
}

int PaintCanvas::KeyPass(uint32_t key) {
  if (!pixels_) return 0;
  const uint32_t rgbKey = key & 0xFFFFFF;
  for (int32_t y = 0; y < height_; ++y) {
    uint32_t* row = pixels_ + static_cast<ptrdiff_t>(y) * stride_;
    for (int32_t x = 0; x < width_; ++x) {
      const uint32_t rgb = row[x] & 0xFFFFFF;
      // Alpha is ignored in the comparison and rewritten: with key 0xFF00FF, 0x12FF00FF becomes
      // 0x00FF00FF and 0x00102030 becomes 0xFF102030.
      row[x] = rgb == rgbKey ? rgb : rgb | 0xFF000000u;
    }
  }
  return 1;
}

int32_t PaintCanvas::TextWidth(const char* text, int32_t count) const {
  if (!font_ || !text) return 0;
  count = RunLength(text, count);
  int32_t width = 0;
  uint32_t code = 0;
  for (int n; (n = NextChar(text, count, code)) > 0; text += n, count -= n) width += font_->CharWidth(code);
  return width;
}

int PaintCanvas::TextOut(int32_t x, int32_t y, const char* text, int32_t count) {
  if (!pixels_ || !font_ || !text) return 0;
  DrawRun(x, y, text, RunLength(text, count), PaintRect{0, 0, width_, height_});
  return 1;
}

int PaintCanvas::DrawText(const char* text, int32_t count, const PaintRect& rect, uint32_t format) {
  if (!pixels_ || !font_ || !text) return 0;
  count = RunLength(text, count);
  PaintRect clip{0, 0, width_, height_};
  if (!(format & kPaintNoClip)) {
    clip.left = std::max(clip.left, rect.left);
    clip.top = std::max(clip.top, rect.top);
    clip.right = std::min(clip.right, rect.right);
    clip.bottom = std::min(clip.bottom, rect.bottom);
  }
  const int32_t lineHeight = font_->Metrics().height;
  int32_t y = rect.top;
  // Vertical centring applies to single-line text only. For top 10, bottom 50 and line height 16,
  // y is 10 + (40 - 16) / 2 = 22; a line taller than the rectangle starts above it.
  if ((format & kPaintSingleLine) && (format & kPaintVCenter)) y = rect.top + (rect.bottom - rect.top - lineHeight) / 2;
  int32_t lines = 0;
  while (true) {
    int32_t length = count;
    if (!(format & kPaintSingleLine)) {
      const void* nl = std::memchr(text, '\n', static_cast<size_t>(count));
      if (nl) length = static_cast<int32_t>(static_cast<const char*>(nl) - text);
    }
    int32_t drawn = length;
    // Treats "\r\n" as one break: in "ab\r\ncd" length is 3 but only 2 bytes are measured and
    // drawn, and the next line starts 4 bytes on.
    if (drawn > 0 && text[drawn - 1] == '\r' && !(format & kPaintSingleLine)) --drawn;
    const int32_t width = TextWidth(text, drawn);
    int32_t x = rect.left;
    // Centring wins when both alignment bits are set. With left 10, right 110 and a width of 40, x
    // is 40.
    if (format & kPaintCenter)
      x = rect.left + (rect.right - rect.left - width) / 2;
    else if (format & kPaintRight)
      x = rect.right - width;
    // An empty clip skips the drawing, but the line still counts towards the answered height.
    if (clip.left < clip.right && clip.top < clip.bottom) DrawRun(x, y, text, drawn, clip);
    ++lines;
    y += lineHeight;
    // A final "\n" leaves an empty last line that counts too, so "ab\n" answers two line heights
    // and empty text answers one.
    if (length >= count) break;
    text += length + 1;
    count -= length + 1;
  }
  return lines * lineHeight;
}

void PaintCanvas::DrawRun(int32_t x, int32_t y, const char* text, int32_t count, const PaintRect& clip) {
  // Limits the clip to the canvas again, so that no pixel is written outside the attached memory
  // whatever rectangle is passed.
  const int32_t left = std::max(clip.left, 0), top = std::max(clip.top, 0);
  const int32_t right = std::min(clip.right, width_), bottom = std::min(clip.bottom, height_);
  if (left >= right || top >= bottom) return;
  const uint32_t colour = 0xFF000000u | textColour_;
  const int32_t ascent = font_->Metrics().ascent;
  const int32_t escapement = font_->Escapement();
  int32_t pen = 0;
  uint32_t code = 0;
  for (int n; (n = NextChar(text, count, code)) > 0; text += n, count -= n) {
    const GlyphImage* g = font_->Glyph(code);
    // Skips a glyph whose bitmap is too small for its stated size, which keeps the bit reads below
    // inside the buffer.
    if (g && g->rowBytes > 0 && g->bits.size() >= static_cast<size_t>(g->rowBytes) * static_cast<size_t>(g->height) &&
        g->rowBytes * 8 >= g->width) {
      for (int32_t j = 0; j < g->height; ++j) {
        const uint8_t* bits = g->bits.data() + static_cast<ptrdiff_t>(j) * g->rowBytes;
        // Rows count down from the cell's top: with ascent 12 and originY 9, the glyph's first row
        // lands at v = 3.
        const int32_t v = ascent - g->originY + j;
        for (int32_t i = 0; i < g->width; ++i) {
          // The leftmost pixel is the highest bit: i = 10 tests byte 1 with mask 0x20.
          if (!(bits[i >> 3] & (0x80 >> (i & 7)))) continue;
          const int32_t u = pen + g->originX + i;
          // The text's own frame (u along the text, v down the cell) turned
          // about the origin by the font's escapement.
          int32_t px = x + u, py = y + v;
          // Turning a pixel's square moves its near corner to the far side, hence the -1 on each
          // negated axis. From (100, 50) with u = 5 and v = 3, 900 gives (103, 44), 1800 gives
          // (94, 46) and 2700 gives (96, 55). Other values draw unturned.
          switch (escapement) {
            case 900: px = x + v; py = y - u - 1; break;
            case 1800: px = x - u - 1; py = y - v - 1; break;
            case 2700: px = x - v - 1; py = y + u; break;
            default: break;
          }
          if (px < left || px >= right || py < top || py >= bottom) continue;
          pixels_[static_cast<ptrdiff_t>(py) * stride_ + px] = colour;
        }
      }
    }
    // Advances even when no glyph was drawn, so a missing one leaves a gap of its width and the
    // run keeps the length TextWidth measured.
    pen += font_->CharWidth(code);
  }
}

}  // namespace platform
