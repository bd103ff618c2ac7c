#pragma once
// Type 20 "Clock": the two-digit image countdown over its Res background,
// with the digit strip ResNum, the tens digit at PtNum, the warning sound
// Effect below Time seconds. Res and ResNum must be listed animations: the
// clock builds its parts when it joins its parent, so a missing one fails
// the section. It shows its tooltip and keeps its place when UnfixPos.
#include <span>
#include <string>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiClock.h"

class CfgClock : public CfgTyped<CfgClock> {
 public:
  CfgClock() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgClock>> Table();
  std::string ResNum;
  GuiPoint PtNum;
  int32_t Time = 5;
  std::string Effect;
};

class ClockBinder : public BoundControl<uiClock> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
