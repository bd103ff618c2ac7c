#pragma once
// Type 31 "MahClock": the table's turn clock. Its seat pointers
// ("KW_ASPECT_0" ... one per seat up to MaxPlayer) and its two digits
// ("KW_LEFT_NUM" tens, "KW_RIGHT_NUM" units, number displays) are child
// controls of the clock in the same layout, found by keyword; a missing one
// just shows nothing while the clock still counts and notifies. Res, when
// given, is the clock's own image.
#include <span>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/uiMahClock.h"

class CfgMahClock : public CfgTyped<CfgMahClock> {
 public:
  CfgMahClock() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgMahClock>> Table();
  int32_t MaxPlayer = 4;  // number of seat pointers
};

class MahClockBinder : public QuietBoundControl<uiMahClock, false> {
 public:
  static constexpr const char* kAspectStem = "KW_ASPECT_";
  static constexpr const char* kLeftNum = "KW_LEFT_NUM";
  static constexpr const char* kRightNum = "KW_RIGHT_NUM";

  int CreateSelf(CfgGui* record, GUI* parent) override;
  // Hides every pointer, then shows the seat's (none for a seat below 0;
  // every pointer for a seat at or past MaxPlayer).
  void SetTurn(int32_t seat) override;
  // Tens and units of the count on the two digits, both shown; nothing
  // changes unless both digits exist.
  void ShowSeconds(uint32_t seconds) override;
  // Shows or hides one seat's pointer; a seat at or past MaxPlayer means
  // every pointer.
  virtual void ShowAspect(int16_t seat, int visible);

 private:
  int32_t MaxPlayer() const;
};
