#pragma once
// Type 3 "StyleCtrl": a skin control; it always needs its Res image.
#include <span>

#include "engine/gui/uiStyleCtrl.h"
#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"

class CfgStyleCtrl : public CfgTyped<CfgStyleCtrl> {
 public:
  CfgStyleCtrl() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgStyleCtrl>> Table();
  int32_t Vertical = 0;  // skin pieces stacked vertically
};

class StyleCtrlBinder : public BoundControl<uiStyleCtrl> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
