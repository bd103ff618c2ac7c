/*
 * Builds the item slot, the paged row of slots and the item panel from their records, and finds
 * their parts by keyword whenever the controls ask. The getters return null for a part that is
 * absent or of the wrong class. The panel reads its pictures, text colour and offsets from its
 * record on each call, with empty or zero values when it has none.
 */
#include "ui/binding/room/PropBinding.h"

#include <cstdio>

#include "engine/gui/uiTextCtrl.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutParsers.h"
#include "ui/binding/room/FindPart.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiFormView.h"
#include "ui/controls/uiPushButton.h"

namespace {

const TypeAttribute<CfgPropView> kViewAttributes[] = {
    {"CaseCnt", ParseByte, &CfgPropView::CaseCnt, "4"},
};

const TypeAttribute<CfgPropPanel> kPanelAttributes[] = {
    {"ResCaseBack", ParseString, &CfgPropPanel::ResCaseBack, ""},
    {"ResCntBack", ParseString, &CfgPropPanel::ResCntBack, ""},
    {"TextColor", ParseColor, &CfgPropPanel::TextColor, "0xFF000000"},
    {"PtCnt", ParseCoordPoint, &CfgPropPanel::PtCnt, "0,0"},
    {"PtCntBack", ParseCoordPoint, &CfgPropPanel::PtCntBack, "0,0"},
};

}  // namespace

std::span<const TypeAttribute<CfgPropView>> CfgPropView::Table() { return kViewAttributes; }
std::span<const TypeAttribute<CfgPropPanel>> CfgPropPanel::Table() { return kPanelAttributes; }

int PropCaseBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true}, [&] { return CreatePlainOrAnimated(record, parent); });
}

uiTextCtrl* PropCaseBinder::GetCountText() { return FindPart<uiTextCtrl>(*this, "KW_PROP_CASE_CNT"); }

int PropViewBinder::CreateSelf(CfgGui* record, GUI* parent) {
  auto* cfg = static_cast<CfgPropView*>(record);
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true}, [&] {
    // The count is set before the control is created.
    SetCaseCount(static_cast<uint8_t>(cfg->CaseCnt));
    return CreatePlainOrAnimated(record, parent);
  });
}

// Page clicks are tried first, because a handled one must return before the base reports it. The
// base's own result is dropped, so the sender gets 0 either way.
int PropViewBinder::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (HandlePageClick(sender, code)) return 0;
  GuiBinder::OnChildNotify(sender, code, wparam, lparam);
  return 0;
}

// Slot 2 is the child "KW_PROP_CASE_2". The buffer holds any int32_t, as the longest keyword takes
// 25 bytes with its terminator. A number without a matching child gives null.
uiPropCase* PropViewBinder::GetCase(int32_t j) {
  char keyword[64];
  std::snprintf(keyword, sizeof keyword, "KW_PROP_CASE_%d", j);
  return FindPart<uiPropCase>(*this, keyword);
}

int PropPanelBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true}, [&] { return CreatePlainOrAnimated(record, parent); });
}

int PropPanelBinder::CreateChildren() {
  const int built = GuiBinder::CreateChildren();
  if (auto* button = FindPart<uiPushButton>(*this, "KW_PROP_PUSH_BUTTON")) SetSwitch(button);
  return built;
}

uiFormView* PropPanelBinder::GetFormView() { return FindPart<uiFormView>(*this, "KW_PROP_FORM_VIEW"); }
// This is the keyword FormViewBinder uses for its form, searched from the panel, so GetFormView is
// not needed to reach it.
uiForm* PropPanelBinder::GetForm() { return FindPart<uiForm>(*this, "KW_FORM_VIEW_FORM"); }

GUI* PropPanelBinder::GetCase(uint32_t index) {
  uiForm* form = GetForm();
  return form ? form->GetItem(index) : nullptr;
}

// Without a record this gives 0, not the table's default of 0xFF000000.
Color32 PropPanelBinder::GetTextColor() { return Cfg() ? static_cast<Color32>(Cfg()->TextColor) : 0; }
