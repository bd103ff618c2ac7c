#include "ui/controls/uiBuffer.h"

const RuntimeClass uiBuffer::kRuntimeClass = {"uiBuffer", sizeof(uiBuffer), &GUI::kRuntimeClass};

uiBuffer::uiBuffer() = default;
uiBuffer::~uiBuffer() = default;

const RuntimeClass* uiBuffer::GetRuntimeClass() const { return &kRuntimeClass; }

void uiBuffer::OnLButton(int32_t, int32_t, int32_t) {}

int uiBuffer::Layout() {
  int32_t x = 0, y = 0, width = 0, height = 0;
  ForEachChild([&](GUI* child) {
    if (!child->IsVisible()) return;
    child->SetPos(x, y);
    const int32_t w = child->GetWidth(), h = child->GetHeight();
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
    if (DisX != 0) x += w + DisX;
    if (DisY != 0) y += h + DisY;
  });
  SetSize(width, height);
  return 1;
}
