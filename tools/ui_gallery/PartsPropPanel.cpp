/*
 * Assembles an item panel from an optional check box and a form view, and hands these parts and
 * the image names to the base panel.
 */
#include "tools/ui_gallery/PartsPropPanel.h"

#include "tools/ui_gallery/PartsFormView.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiPushButton.h"

bool PartsPropPanel::Build(int32_t cropWidth, int32_t cropHeight, bool withSwitch) {
  if (withSwitch) {
    auto* box = new uiPushButton;
    if (!box->Create("all items", kResCheckBox, nullptr) || !AddChild(box, 0, 0)) {
      delete box;
      return false;
    }
    check = box;
    SetSwitch(box);
  }
  // The view starts kSwitchHeight down even when no check box was made.
  auto* v = new PartsFormView;
  if (!v->Create("items", cropWidth + 20, cropHeight + 20, nullptr, 0) || !AddChild(v, 0, kSwitchHeight)) {
    delete v;
    return false;
  }
  view = v;
  if (!view->Build(cropWidth, cropHeight)) return false;
  // Slots of 52 x 56 (the slot back), four a line.
  view->form->SetDisX(56);
  // Leaves 4 pixels between slots; four columns of 56 take 224, which fits a crop 230 wide.
  view->form->SetDisY(60);
  return true;
}

uiFormView* PartsPropPanel::GetFormView() { return view; }
// Null until Build has attached the view.
uiForm* PartsPropPanel::GetForm() { return view ? view->form : nullptr; }
const char* PartsPropPanel::GetCaseBackRes() { return kResItemCaseBack; }
const char* PartsPropPanel::GetCountBackRes() { return kResItemCountBack; }
