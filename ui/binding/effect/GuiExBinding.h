#pragma once
// Type 30 "GuiEx": a control that shows and hides itself with a move, a
// fade or a reveal; its first show follows Render at once, without effect.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/GUIEx.h"

class CfgGuiEx : public CfgTyped<CfgGuiEx> {
 public:
  CfgGuiEx() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgGuiEx>> Table();
  int32_t Move = 0;
  int32_t Fade = 0;
  int32_t RangType = 0;
  GuiPoint EndPoint;
  int32_t FadeInFrame = 0;
  int32_t FadeOutFrame = 0;
};

class GuiExBinder : public BoundControl<GUIEx> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
