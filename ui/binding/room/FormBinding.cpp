/*
 * Builds the scrollable form, its clipping window and the view around them from layout records.
 * The form takes spacing, line limit and direction from its record, while the crop and the view
 * pass no settings. The view's getters search its subtree afresh on each call, so they follow
 * whatever children exist at that moment.
 */
#include "ui/binding/room/FormBinding.h"

#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/room/FindPart.h"
#include "ui/binding/room/LineLimit.h"
#include "ui/controls/uiScrollBar.h"

namespace {

const TypeAttribute<CfgForm> kFormAttributes[] = {
    {"DisX", ParseCoord, &CfgForm::DisX, "50"},
    {"DisY", ParseCoord, &CfgForm::DisY, "50"},
    {"LineLimit", ParseInt, &CfgForm::LineLimit, "4"},
    {"Vertical", ParseBool, &CfgForm::Vertical, "0"},
};

}  // namespace

std::span<const TypeAttribute<CfgForm>> CfgForm::Table() { return kFormAttributes; }

int FormBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgForm*>(record);
  return BuildSelf(
      record, parent, {.logAppendFailure = true, .forceLayout = true},
      [&] { return CreatePlainOrAnimated(record, parent); }, NoSettings,
      [&] {
        SetDisX(cfg->DisX);
        SetDisY(cfg->DisY);
        // The check has to come before the cast: a LineLimit of -3 becomes 1, where a bare cast
        // would give 4294967293.
        SetLineLimit(static_cast<uint32_t>(CheckedLineLimit(*record, cfg->LineLimit)));
        SetVertical(cfg->Vertical);
      });
}

int CropBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true},
                   [&] { return CreatePlainOrAnimated(record, parent); });
}

int FormViewBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true},
                   [&] { return CreatePlainOrAnimated(record, parent); });
}

// Callers must allow for null here and in the next two getters, both before the children are built
// and when a layout omits the part.
uiScrollBar* FormViewBinder::GetHScrollBar() { return FindPart<uiScrollBar>(*this, "KW_FORM_VIEW_SCROLL_BAR_H"); }
uiScrollBar* FormViewBinder::GetVScrollBar() { return FindPart<uiScrollBar>(*this, "KW_FORM_VIEW_SCROLL_BAR_V"); }
uiForm* FormViewBinder::GetForm() { return FindPart<uiForm>(*this, "KW_FORM_VIEW_FORM"); }
