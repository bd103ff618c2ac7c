/*
 * Replaces the text by way of a second buffer and measures it with the current font.
 */
#include "engine/gui/TextBlock.h"

int32_t TextBlock::SetText(const char* source, int32_t n) {
  staging.Clear();
  // The source may point into text itself, so it is copied out before text is cleared.
  staging.Insert(-1, source, n);
  text.Clear();
  return text.Insert(-1, staging.Data(), 0);
}

int TextBlock::Measure(int32_t controlWidth) {
  if (font == 0) return 0;
  uint64_t size = MeasureText(font, LineWidth(controlWidth), LayoutFlags(), text.Data(), text.GetCount());
  measuredWidth = static_cast<int32_t>(size & 0xFFFFFFFFu);
  measuredHeight = static_cast<int32_t>(size >> 32);
  return 1;
}
