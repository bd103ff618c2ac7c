/*
 * Supplies the skin control's one attribute and creates the control from the record's caption and
 * image. The vertical setting goes to BuildSelf as a callable of its own.
 */
#include "ui/binding/basic/StyleCtrlBinding.h"

#include "ui/binding/LayoutParsers.h"

namespace {

const TypeAttribute<CfgStyleCtrl> kAttributes[] = {
    {"Vertical", ParseBool, &CfgStyleCtrl::Vertical, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgStyleCtrl>> CfgStyleCtrl::Table() { return kAttributes; }

int StyleCtrlBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgStyleCtrl*>(record);
  return BuildSelf(
      record, parent, {},
      [&] { return CreateAnimated(record->GetCaption(), record->GetRes(), 0, 0, parent, 0); },
      [&] { SetVertical(cfg->Vertical); });
}
