#pragma once
// Type 24 "PlayerMah": one seat's tile area. GroupID and Local (the seat's
// direction, 0 left, 1 own seat, 2 right, 3 top) give the meld and row
// styles the area's direction table gives; each C (meld) and S (row)
// attribute present replaces its part. A direction outside 0-3 computes
// nothing, so a new record's styles stay zero.
#include <span>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

class CfgPlayerMah : public CfgTyped<CfgPlayerMah> {
 public:
  CfgPlayerMah() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgPlayerMah>> Table();
  int LoadTypeAttributes() override;
  MahTileStyle CombStyle() const;
  MahTileStyle HandStyle() const;

  int32_t GroupID = 1;
  int32_t Local = 1;
  int32_t CGroupID = 0, CGatherID = 0, CVerArr = 0, CBackOrder = 0;
  int32_t SGroupID = 0, SGatherID = 0, SVerArr = 0, SBackOrder = 0;
};

class PlayerMahBinder : public QuietBoundControl<PlayerMahUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
