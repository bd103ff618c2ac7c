// Text layout of XFont: measuring, drawing with wrapping or an end ellipsis,
// and the caret helpers.
#include <algorithm>

#include "engine/graphics/XFont.h"

namespace {

bool IsLineBreak(uint32_t code) { return code == '\n' || code == '\r'; }

}  // namespace

// The reserve is three average widths as soon as one character would end past maxWidth_, and 0
// when the text up to its first line break fits. With maxWidth_ 20 and an average width of 6,
// "abc" ends at 18 and needs none, while the fourth letter of "abcd" would end at 24, so the
// answer is 18.
int32_t XFont::EllipsisReserve(const char* text) const {
  int64_t sum = 0;
  uint32_t code = 0;
  for (int n; (n = ReadGbkChar(text, code)) != 0 && !IsLineBreak(code); text += n) {
    const int32_t w = CharWidth(code);
    if (maxWidth_ > 0 && maxWidth_ < sum + w) return 3 * metrics_.tmAveCharWidth;
    sum += w;
  }
  return 0;
}

// Measure and DrawText both lay out through here, so measured and drawn positions agree. The text
// must not be null.
template <class Place>
int32_t XFont::Layout(int32_t x0, int32_t y0, uint32_t flags, const char* text, int32_t count, Place&& place) const {
  // With a maxWidth_ of 0 the one-line flag has no effect, and line breaks start new lines as
  // usual.
  const bool oneLine = (flags & kTextOneLine) && maxWidth_ != 0;
  int32_t reserve = oneLine ? EllipsisReserve(text) : 0;
  int32_t penX = x0, y = y0;
  int32_t done = 0;
  int dotsLeft = -1;  // >= 0 once the rest of the text became "..."
  // A positive count limits placed characters and line breaks together, and the substituted dots
  // count too.
  while (count <= 0 || done < count) {
    uint32_t code = 0;
    if (dotsLeft >= 0) {
      if (dotsLeft == 0) break;
      code = '.';
      --dotsLeft;
    } else {
      const int n = ReadGbkChar(text, code);
      if (n == 0) break;
      text += n;
    }
    if (IsLineBreak(code)) {
      ++done;
      if (oneLine) break;
      penX = x0;
      y += metrics_.tmHeight;
      continue;
    }
    const int32_t w = CharWidth(code);
    // The reserve holds back room for the dots while characters are still being placed. With
    // maxWidth_ 30, widths of 6 and "abcdef", b needs 6 + 18 + 6 = 30 and fits, c needs 36 and
    // does not, so the dots stand at 12, 18 and 24 and end at 30. The sum is 64-bit so that it
    // can't overflow.
    if (maxWidth_ > 0 && maxWidth_ < int64_t{w} + reserve + (int64_t{penX} - x0)) {
      if (reserve != 0) {
        dotsLeft = 3;  // this character is replaced, not drawn
        // Without a reserve the dots can't trigger a second substitution.
        reserve = 0;
        continue;
      }
      // The width is tested once per character, so one wider than maxWidth_ is still placed and
      // the loop goes on.
      if (!oneLine) {
        penX = x0;
        y += metrics_.tmHeight;
      }
    }
    ++done;
    place(code, penX, y, w);
    penX += w;
  }
  return y;
}

TextSize XFont::Measure(uint32_t flags, const char* text, int32_t count) const {
  if (!text) return {};
  int32_t width = 0;
  // A line's width is its last right edge; wraps and breaks only move y.
  const int32_t lastY = Layout(0, 0, flags, text, count, [&](uint32_t, int32_t penX, int32_t, int32_t w) {
    width = std::max(width, penX + w);
  });
  // An empty text is still one line high, and a line break at the end adds a line.
  const int32_t height = lastY + metrics_.tmHeight;
  return {width, height < 1 ? 0 : height};
}

void XFont::DrawText(Bitmap& target, int32_t x, int32_t y, uint32_t flags, const char* text, const Rect& clip,
                     BlendMode mode) {
  // Modes out of range stop here, since the default branch of the switch below would draw them as
  // alpha.
  if (!text || !*text || mode < kBlendAlpha || mode > kBlendGrey) return;
  const Color32 back = backColour_, colour = textColour_;
  Layout(x, y, flags, text, 0, [&](uint32_t code, int32_t penX, int32_t cy, int32_t w) {
    if (ColorA(back) != 0) {
      const Rect cell = IntersectRect({penX, cy, penX + w, cy + metrics_.tmHeight}, clip);
      if (!cell.IsEmpty()) target.BlendRect(cell.left, cell.top, cell.Width(), cell.Height(), back);
    }
    const Glyph* glyph = CacheGlyph(code);
    // Leaves only this character; Layout still advances the pen by its width.
    if (!glyph || ColorA(colour) == 0) return;
    const Rect box = MakeRect(penX + glyph->originX, cy + glyph->top, glyph->boxWidth, glyph->boxHeight);
    const Rect part = IntersectRect(box, clip);
    if (part.IsEmpty()) return;
    const Bitmap& src = *glyph->bitmap;
    // Clipping at the left or top must skip the same part of the glyph: a box at 10 clipped at 13
    // starts at source column 3.
    const int32_t sx = part.left - box.left, sy = part.top - box.top;
    switch (mode) {
      case kBlendAdd: target.AddColour(part.left, part.top, src, sx, sy, part.Width(), part.Height(), colour); break;
      case kBlendSub: target.SubColour(part.left, part.top, src, sx, sy, part.Width(), part.Height(), colour); break;
      case kBlendGrey: target.GreyColour(part.left, part.top, src, sx, sy, part.Width(), part.Height(), colour); break;
      default: target.BlendColour(part.left, part.top, src, sx, sy, part.Width(), part.Height(), colour); break;
    }
  });
}

// Positions are those of a single unwrapped line, as maxWidth_ plays no part. An index equal to
// the character count gives the end of the text, and *x is written only for indexes up to that
// count.
int XFont::GetCharX(const char* text, int32_t index, int rightEdge, int32_t* x) const {
  if (index < 0 || !x || !text) return 0;
  int32_t left = 0, number = 0;
  uint32_t code = 0;
  for (int n; (n = ReadGbkChar(text, code)) != 0; text += n, ++number) {
    if (IsLineBreak(code)) return 0;
    const int32_t w = CharWidth(code);
    if (number == index) {
      *x = rightEdge ? left + w : left;
      return 1;
    }
    left += w;
  }
  if (number == index) *x = left;
  return 1;
}

int XFont::CharAtX(const char* text, int32_t x, int32_t* index, int32_t* pastMiddle) const {
  if (!text || !index || !pastMiddle) return 0;
  if (x < 0) {
    *index = -1;
    *pastMiddle = 1;
    return 1;
  }
  int32_t left = 0, number = 0;
  uint32_t code = 0;
  for (int n; (n = ReadGbkChar(text, code)) != 0; text += n, ++number) {
    if (IsLineBreak(code)) return 0;
    const int32_t w = CharWidth(code);
    // With widths of 6, x = 8 falls in character 1, which starts at 6. It lies 2 pixels in, not
    // more than half of 6, so pastMiddle is 0; x = 10 gives 1.
    if (left + w > x) {
      *index = number;
      *pastMiddle = w / 2 < x - left ? 1 : 0;
      return 1;
    }
    left += w;
  }
  *index = number;
  *pastMiddle = 1;
  return 1;
}
