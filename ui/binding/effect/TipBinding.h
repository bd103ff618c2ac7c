#pragma once
// Type 33 "Tip": the tooltip a control names in its TipKey. Its child with
// the keyword "KW_TIP_TEXT", when that is a text label, shows the text.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TooltipTarget.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiTip.h"

class CfgTip : public CfgTyped<CfgTip> {
 public:
  CfgTip() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgTip>> Table();
  int32_t ElapseTime = 0;  // milliseconds of hovering before the tip shows
};

class TipBinder : public BoundControl<uiTip>, public TooltipTarget {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int CreateChildren() override;
  int OnRelease() override;
  uint32_t GetTipDelay() override { return GetElapseTime(); }
  int SetTipText(const char* text) override { return SetText(text); }
};
