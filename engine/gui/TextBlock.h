#pragma once
// The text and attributes of a text label: the text, the font, colours,
// line width, layout, the ellipsis and word-break flags, auto-size, and the
// size of the laid-out text.
#include <cstdint>

#include "engine/GrowBuffer.h"
#include "engine/graphics/Color32.h"
#include "engine/graphics/FontTypes.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/DbcsText.h"

struct TextBlock {
  DbcsText text;
  DbcsText staging;    // copy made while setting the text
  GrowBuffer scratch;  // formatting buffer
  FontHandle font = 0;  // 0 = the window surface's default font, taken when needed
  Color32 TextColor = 0xFFFFFFFF;
  Color32 BackColor = 0;
  int32_t LineLimit = 0;  // line width when WordBreak is off; 0 = none
  int32_t HorLayout = -1;  // -1 left, 0 centre, 1 right
  int32_t VerLayout = -1;  // -1 top, 0 centre, 1 bottom
  int EndEllipsis = 0;
  int WordBreak = 0;
  int AutoSize = 1;
  int32_t measuredWidth = 0;
  int32_t measuredHeight = 0;

  // Copies the first n characters (0 = all) of text in place of the text;
  // text may be the block's own. Answers the number of characters set.
  int32_t SetText(const char* source, int32_t n);
  // Lays the text out with the font at the line width the attributes give
  // for a control of this width; 0 without a font (nothing changes).
  int Measure(int32_t controlWidth);
  // The line width and layout flags the font is given.
  int32_t LineWidth(int32_t controlWidth) const { return WordBreak ? controlWidth : LineLimit; }
  uint32_t LayoutFlags() const { return EndEllipsis ? kTextOneLine : 0; }
};
