/*
 * Creates the discard and wall controls, each from an art group and a direction. Both CreateSelf
 * methods pass BuildSelf a creation step and a step that copies the two record fields into the
 * control.
 */
#include "ui/binding/table/OutWallBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgOutMah> kAttributes[] = {
    {"GroupID", ParseByte, &CfgOutMah::GroupID, "1"},
    {"Local", ParseByte, &CfgOutMah::Local, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgOutMah>> CfgOutMah::Table() { return kAttributes; }

int OutMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgOutMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        SetGroupId(cfg->GroupID, 0);
        SetDirection(cfg->Local, 0);
      });
}

int WallMahBinder::CreateSelf(CfgGui* record, GUI* parent) {
  // CfgWallMah adds nothing to CfgOutMah, so a wall reads the same attributes and defaults; the
  // group setter is called SetGroup here.
  auto* cfg = static_cast<CfgWallMah*>(record);
  return BuildSelf(
      record, parent, {.forceLayout = true}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      NoSettings,
      [&] {
        SetGroup(cfg->GroupID, 0);
        SetDirection(cfg->Local, 0);
      });
}
