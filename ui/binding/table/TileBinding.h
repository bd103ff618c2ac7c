#pragma once
// Type 21 "Mah" (one tile) and type 22 "HandMah" (a hand row). Both are
// placed by their anchors even when marked UnfixPos, and stay empty until
// code gives them tiles. The record of a hand row also serves the meld and
// shown-tile types, which read the same four style attributes.
#include <span>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"
#include "ui/controls/mahjong/MahTileUI.h"

// A tile style from a record's four fields (flags count as set when non-zero).
inline MahTileStyle MakeTileStyle(int32_t group, int32_t gather, int32_t vertical, int32_t backOrder) {
  return {static_cast<uint8_t>(group), static_cast<uint8_t>(gather), static_cast<uint8_t>(vertical != 0),
          static_cast<uint8_t>(backOrder != 0)};
}

class CfgMah : public CfgTyped<CfgMah> {
 public:
  CfgMah() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgMah>> Table();
  int32_t GroupID = 1;   // art group (low 8 bits of the number)
  int32_t GatherID = 1;  // gather within the group
};

class CfgHandMah : public CfgTyped<CfgHandMah> {
 public:
  CfgHandMah() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgHandMah>> Table();
  // The row style the four fields give.
  MahTileStyle Style() const { return MakeTileStyle(GroupID, GatherID, VerArr, BackOrder); }
  int32_t GroupID = 1;
  int32_t GatherID = 1;
  int32_t VerArr = 0;     // the row runs top to bottom
  int32_t BackOrder = 0;  // later tiles first, drawn beneath earlier ones
};

class MahBinder : public QuietBoundControl<MahTileUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class HandMahBinder : public QuietBoundControl<HandMahUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
