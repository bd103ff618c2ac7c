/*
 * Keeps an item list and rebuilds the form's slots from it. SetItems and a check change of the
 * switch both lead to Refresh, which returns the form's slots to the free list through
 * ReleaseCase, then draws one for each item to show through TakeCase. A slot belongs either to the
 * form or to the free list.
 */
#include "ui/controls/uiPropPanel.h"

#include "ui/controls/PropCaseEx.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiFormView.h"
#include "ui/controls/uiPushButton.h"

const RuntimeClass uiPropPanel::kRuntimeClass = {"uiPropPanel", sizeof(uiPropPanel), &GUI::kRuntimeClass};

uiPropPanel::uiPropPanel() = default;

uiPropPanel::~uiPropPanel() {
  for (PropCaseEx* c : free_) delete c;
}

const RuntimeClass* uiPropPanel::GetRuntimeClass() const { return &kRuntimeClass; }

int uiPropPanel::OnChildNotify(GUI* sender, uint32_t code, uintptr_t, intptr_t) {
  if (code == kNotifyCheckChange && sender && sender == switch_) Refresh();
  return 0;
}

GUI* uiPropPanel::GetCase(uint32_t index) {
  uiForm* form = GetForm();
  return form ? form->GetItem(index) : nullptr;
}

int uiPropPanel::SetItems(const std::vector<PropItem>& items) {
  // The list is kept even when there is no form, so a later Refresh can still show it.
  items_ = items;
  return Refresh();
}

PropCaseEx* uiPropPanel::TakeCase() {
  if (!free_.empty()) {
    PropCaseEx* c = free_.back();
    free_.pop_back();
    // ReleaseCase hid the slot, so it has to be shown again on reuse.
    c->Show(1);
    return c;
  }
  auto* c = new PropCaseEx;
  if (!c->Create("PropCase", 0, 0, nullptr, 0)) {
    delete c;
    return nullptr;
  }
  c->Show(1);
  return c;
}

int uiPropPanel::ReleaseCase(PropCaseEx* c) {
  if (!c) return 0;
  c->SetStateFrame(PropCaseEx::kNormal);
  c->Show(0);
  c->Detach(0);
  free_.push_back(c);
  return 1;
}

int uiPropPanel::Refresh() {
  uiForm* form = GetForm();
  if (!form) return 0;
  for (uint32_t i = 0; i < form->GetItemCount(); ++i) {
    // Only slots of this panel are pooled; anything else stays the form's.
    if (auto* c = dynamic_cast<PropCaseEx*>(form->GetItem(i))) ReleaseCase(c);
  }
  form->Clear(0);
  const int showAll = switch_ ? switch_->GetChecked() : 1;
  const GuiPoint countOffset = GetCountOffset(), cornerOffset = GetCountBackOffset();
  for (size_t i = 0; i < items_.size(); ++i) {
    const PropItem& item = items_[i];
    if (!showAll && item.count == 0) continue;
    PropCaseEx* c = TakeCase();
    if (!c) continue;
    if (!form->AddItem(c)) {
      // The form did not take the slot, so it goes back to the free list; otherwise nothing would
      // own it.
      ReleaseCase(c);
      continue;
    }
    // The slot number is the index in the whole list, not the place in the form: with counts 3, 0,
    // 5 and the switch unchecked, the slots shown carry 0 and 2.
    c->SetItem(static_cast<int32_t>(i), item.itemId, item.count);
    c->SetAnimation(GetCaseBackRes());
    c->SetCornerAnimation(GetCountBackRes());
    c->SetCountOffset(countOffset.x, countOffset.y);
    c->SetCornerOffset(cornerOffset.x, cornerOffset.y);
    c->SetStateFrame(PropCaseEx::kNormal);
    c->SetCountColor(GetTextColor());
    c->Layout();
  }
  form->SetPos(0, 0);
  form->Layout();
  if (uiFormView* view = GetFormView()) view->UpdateScrollBars();
  return 1;
}
