#pragma once
// A skin control: draws the frames of its bound animation as the pieces of
// a resizable frame (1, 2, 3, 4, 8 or 9 pieces, see StylePieces.h); with
// any other frame count it draws like a plain GUI.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiStyleCtrl : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiStyleCtrl();
  ~uiStyleCtrl() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;

  // 0 = 2 and 3 pieces side by side, non-zero = stacked; answers the old word.
  int32_t SetVertical(int32_t layout);
  int32_t GetVertical() const { return layout_; }

 private:
  int32_t layout_ = 0;
};
