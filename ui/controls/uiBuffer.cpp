/*
 * Layout walks the children in order, placing each visible one at a running x and y and sizing the
 * buffer to the run; a hidden child takes neither space nor gap.
 */
#include "ui/controls/uiBuffer.h"

#include "engine/gui/LayoutCoord.h"

const RuntimeClass uiBuffer::kRuntimeClass = {"uiBuffer", sizeof(uiBuffer), &GUI::kRuntimeClass};

uiBuffer::uiBuffer() = default;
uiBuffer::~uiBuffer() = default;

const RuntimeClass* uiBuffer::GetRuntimeClass() const { return &kRuntimeClass; }

void uiBuffer::OnLButton(int32_t, int32_t, int32_t) {}

int uiBuffer::Layout() {
  // Summed wide and placed within the layout range: the spacings come from
  // layout files.
  int64_t x = 0, y = 0, width = 0, height = 0;
  ForEachChild([&](GUI* child) {
    if (!child->IsVisible()) return;
    child->SetPos(ClampLayoutCoord(x), ClampLayoutCoord(y));
    const int64_t w = child->GetWidth(), h = child->GetHeight();
    // With DisX 5 and DisY 0, children 20 and 30 wide land at x 0 and 25 and give width 20 + 5 +
    // 30 = 55.
    if (width == 0) {
      width = w;
    } else {
      width += DisX;
      if (DisX != 0) width += w;
    }
    if (height == 0) {
      height = h;
    } else {
      height += DisY;
      if (DisY != 0) height += h;
    }
    if (DisX != 0) x = ClampLayoutCoord(x + w + DisX);
    if (DisY != 0) y = ClampLayoutCoord(y + h + DisY);
  });
  SetSize(ClampLayoutCoord(width), ClampLayoutCoord(height));
  return 1;
}
