#pragma once
// Type 25 "OutMah" (discards or flowers) and type 26 "WallMah" (a stretch
// of the wall): an art group and a direction each, one record class for
// both. Placed even when marked UnfixPos; empty until the table fills them.
#include <span>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/WallMahUI.h"

class CfgOutMah : public CfgTyped<CfgOutMah> {
 public:
  CfgOutMah() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgOutMah>> Table();
  int32_t GroupID = 1;
  int32_t Local = 1;  // direction: 0 left, 1 own seat, 2 right, 3 top
};
class CfgWallMah : public CfgOutMah {};

class OutMahBinder : public QuietBoundControl<OutMahUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class WallMahBinder : public QuietBoundControl<WallMahUI, false> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
