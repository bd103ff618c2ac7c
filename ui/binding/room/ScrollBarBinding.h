#pragma once
// Type 38 "ScrollBar": a bar built from its Res strip (three buttons and the
// track), or, without Res, a bar without parts. Its position changes (560
// horizontal, 561 vertical) go to its parent, which reports them as UI
// event 3012 when it is a bound control.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiScrollBar.h"

class CfgScrollBar : public CfgTyped<CfgScrollBar> {
 public:
  CfgScrollBar() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgScrollBar>> Table();
  int32_t ScrollLine = 1;
  int32_t ScrollPage = 10;
  int32_t Vertical = 1;
};

class ScrollBarBinder : public BoundControl<uiScrollBar> {
 public:
  static constexpr int32_t kRange = 100;

  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiScrollBar::OnChildNotify(sender, code, wparam, lparam);
  }
};
