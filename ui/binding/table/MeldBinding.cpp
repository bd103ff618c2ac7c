/*
 * Creates the meld, shown-tile and meld-choice controls from their layout records. Each CreateSelf
 * hands BuildSelf one step that creates the control under its parent and one that applies the
 * record's style or art group; tiles are not set here.
 */
#include "ui/binding/table/MeldBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgCombMahList> kListAttributes[] = {
    {"GroupID", ParseByte, &CfgCombMahList::GroupID, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgCombMahList>> CfgCombMahList::Table() { return kListAttributes; }

int CombMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgCombMah*>(record);
  // The steps capture the local cfg by reference, so they may run only during this BuildSelf call
  // and must not be stored.
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings, [&] { SetStyle(cfg->Style(), 0); });
}

int ShowingMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgShowingMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings, [&] { SetStyle(cfg->Style(), 0); });
}

int CombMahListBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgCombMahList*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings, [&] { SetGroupId(cfg->GroupID, 0); });
}
