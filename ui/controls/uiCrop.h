#pragma once
// A viewport: draws its own image, then its children clipped to its rectangle.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiCrop : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiCrop();
  ~uiCrop() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Answers 0 so the window does not draw the children again, unclipped.
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;
};
