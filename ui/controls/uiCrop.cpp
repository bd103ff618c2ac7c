#include "ui/controls/uiCrop.h"

const RuntimeClass uiCrop::kRuntimeClass = {"uiCrop", sizeof(uiCrop), &GUI::kRuntimeClass};

uiCrop::uiCrop() = default;
uiCrop::~uiCrop() = default;

const RuntimeClass* uiCrop::GetRuntimeClass() const { return &kRuntimeClass; }

int uiCrop::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  GUI::OnDraw(x, y, width, height);
  SetClip(x, y, width, height);
  DrawChildren();
  // Clips do not nest: a crop inside a crop lifts the outer clip here.
  SetClipRect(nullptr, nullptr);
  return 0;
}
