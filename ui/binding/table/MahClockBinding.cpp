/*
 * Builds the turn clock from its record and drives the seat pointers and digits held as its child
 * controls. SetTurn works through ShowAspect, which takes the seat count from the record; children
 * are looked up by keyword on each call, so no pointer to them is kept.
 */
#include "ui/binding/table/MahClockBinding.h"

#include <string>

#include "ui/binding/LayoutParsers.h"
#include "ui/controls/uiNumber.h"

namespace {

const TypeAttribute<CfgMahClock> kAttributes[] = {
    {"MaxPlayer", ParseByte, &CfgMahClock::MaxPlayer, "4"},
};

}  // namespace

std::span<const TypeAttribute<CfgMahClock>> CfgMahClock::Table() { return kAttributes; }

int MahClockBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true},
                   [&] { return CreatePlainOrAnimated(record, parent); });
}

int32_t MahClockBinder::MaxPlayer() const {
  const auto* cfg = static_cast<const CfgMahClock*>(GetCfg());
  return cfg ? cfg->MaxPlayer : 0;
}

void MahClockBinder::SetTurn(int32_t seat) {
  // The seat count used as a seat hides every pointer first: with 4 seats and seat 2, pointers 0
  // to 3 go off, then KW_ASPECT_2 comes on.
  ShowAspect(static_cast<int16_t>(MaxPlayer()), 0);
  ShowAspect(static_cast<int16_t>(seat), 1);
}

void MahClockBinder::ShowSeconds(uint32_t seconds) {
  GUI* left = FindControl(kLeftNum);
  GUI* right = left ? FindControl(kRightNum) : nullptr;
  if (!right) return;
  // The keywords may name other kinds of control in a foreign layout.
  if (!left->IsKindOf(&uiNumber::kRuntimeClass) || !right->IsKindOf(&uiNumber::kRuntimeClass)) return;
  auto* tens = static_cast<uiNumber*>(left);
  auto* units = static_cast<uiNumber*>(right);
  // 75 gives 7 and 5, and 125 gives 12 and 5.
  tens->SetNumber(static_cast<int32_t>(seconds / 10), 0, 0);  // below 2^31 for any count
  units->SetNumber(static_cast<int32_t>(seconds % 10), 0, 0);
  tens->Show(1);
  units->Show(1);
  GuiBinder::Layout();
}

void MahClockBinder::ShowAspect(int16_t seat, int visible) {
  const int32_t count = MaxPlayer();
  // The loop passes only seats below count, so the recursion ends one level down; without a record
  // count is 0 and the loop does nothing.
  if (seat >= count) {
    for (int32_t i = 0; i < count; ++i) ShowAspect(static_cast<int16_t>(i), visible);
    return;
  }
  if (GUI* pointer = FindControl((kAspectStem + std::to_string(seat)).c_str())) {
    pointer->Show(visible);
    GuiBinder::Layout();
  }
}
