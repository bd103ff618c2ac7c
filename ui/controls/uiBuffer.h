#pragma once
// A flow container: its visible children one after another in a row
// (DisX != 0), a column (DisY != 0) or both, and the size of the run.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiBuffer : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiBuffer();
  ~uiBuffer() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Presses on the buffer itself send nothing.
  void OnLButton(int32_t x, int32_t y, int32_t action) override;

  virtual int Layout();

  // Gaps between neighbours; set by the layout-bound buffer.
  int32_t DisX = 0;
  int32_t DisY = 0;
};
