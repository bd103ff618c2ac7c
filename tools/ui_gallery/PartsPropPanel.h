#pragma once
// An item panel whose parts are its own children, as a layout-bound panel
// would find them: the all-items check box at the top and a form view
// below it, with the data set's slot back and count corner.
#include <cstdint>

#include "ui/controls/uiPropPanel.h"

class PartsFormView;

class PartsPropPanel : public uiPropPanel {
 public:
  static constexpr int32_t kSwitchHeight = 20;

  // Creates the parts; the panel must be created and in a window first.
  // Without withSwitch the panel shows every item.
  bool Build(int32_t cropWidth, int32_t cropHeight, bool withSwitch);

  uiFormView* GetFormView() override;
  uiForm* GetForm() override;
  const char* GetCaseBackRes() override;
  const char* GetCountBackRes() override;
  Color32 GetTextColor() override { return 0xFFFFFFFF; }
  GuiPoint GetCountBackOffset() override { return {-2, 0}; }
  GuiPoint GetCountOffset() override { return {0, 0}; }

  PartsFormView* view = nullptr;
  uiPushButton* check = nullptr;
};
