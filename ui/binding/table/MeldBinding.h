#pragma once
// Type 23 "CombMah" (one meld), type 27 "ShowingMah" (the enlarged last
// discard) and type 28 "CombMahList" (the meld-choice list). Melds and the
// shown tile take the hand row's four style attributes; the list takes only
// its rows' art group. All are placed even when marked UnfixPos and stay
// empty until the table fills them.
#include <span>

#include "ui/binding/table/TileBinding.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"

class CfgCombMah : public CfgHandMah {};
class CfgShowingMah : public CfgHandMah {};

class CfgCombMahList : public CfgTyped<CfgCombMahList> {
 public:
  CfgCombMahList() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgCombMahList>> Table();
  int32_t GroupID = 1;
};

class CombMahBinder : public QuietBoundControl<CombMahUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class ShowingMahBinder : public QuietBoundControl<ShowingMahjong, false> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class CombMahListBinder : public QuietBoundControl<CombMahListUI, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
