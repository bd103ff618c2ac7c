#pragma once
// Type 2 "Button" and type 15 "PushButton": buttons over the frames of
// their Res image.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiPushButton.h"

class CfgButton : public CfgTyped<CfgButton> {
 public:
  CfgButton() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgButton>> Table();
  int32_t HandCursor = 0;  // the system's hand cursor over the button
};

class ButtonBinder : public BoundControl<uiButton> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class CfgPushButton : public CfgTyped<CfgPushButton> {
 public:
  CfgPushButton() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPushButton>> Table();
  int32_t Radio = -1;  // -1 a check box, else the radio group
  int32_t Check = 0;
};

class PushButtonBinder : public BoundControl<uiPushButton> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
