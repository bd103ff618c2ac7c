#pragma once
// Type 9 "TitleBar": the window's caption area. With ToShell (the default)
// drags and maximise toggles go to the section's sink as events 3010 and
// 3011; without it the bar drags its window itself.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiTitleBar.h"

class CfgTitleBar : public CfgTyped<CfgTitleBar> {
 public:
  CfgTitleBar() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgTitleBar>> Table();
  int32_t ToShell = 1;
};

class TitleBarBinder : public BoundControl<uiTitleBar> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  void OnTitleDrag() override;
  void SetMaximized(int on) override;
};
