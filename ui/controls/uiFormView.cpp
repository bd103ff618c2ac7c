/*
 * Scrolls a form of items by moving it under a crop. Adding an item lets the form lay itself out
 * first, then recomputes the bar ranges from its new size. Bar notifications and the wheel both
 * end in FollowBars, which reads the bar positions and moves the form.
 */
#include "ui/controls/uiFormView.h"

#include <algorithm>

#include "ui/controls/uiForm.h"
#include "ui/controls/uiScrollBar.h"

const RuntimeClass uiFormView::kRuntimeClass = {"uiFormView", sizeof(uiFormView), &GUI::kRuntimeClass};

uiFormView::uiFormView() = default;
uiFormView::~uiFormView() = default;

const RuntimeClass* uiFormView::GetRuntimeClass() const { return &kRuntimeClass; }

void uiFormView::OnSize(int32_t, int32_t) {}

int uiFormView::MoveForm(int32_t x, int32_t y) {
  if (uiForm* form = GetForm()) form->SetPos(x, y);
  return 1;
}

void uiFormView::Clear(int destroy) {
  if (uiForm* form = GetForm()) form->Clear(destroy);
}

int uiFormView::AddItem(GUI* control) {
  uiForm* form = GetForm();
  if (!form || !form->AddItem(control)) return 0;
  UpdateScrollBars();
  return 1;
}

int uiFormView::UpdateScrollBars() {
  uiForm* form = GetForm();
  if (!form) return 0;
  GUI* crop = GetCrop();
  const GuiPoint view = crop ? crop->GetSize() : GuiPoint{};
  if (uiScrollBar* bar = GetHScrollBar())
    bar->SetRange(std::max(0, form->GetWidth() - view.x), bar->GetPageStep(), bar->GetLineStep());
  if (uiScrollBar* bar = GetVScrollBar())
    bar->SetRange(std::max(0, form->GetHeight() - view.y), bar->GetPageStep(), bar->GetLineStep());
  return 1;
}

void uiFormView::FollowBars() {
  uiScrollBar* h = GetHScrollBar();
  uiScrollBar* v = GetVScrollBar();
  MoveForm(h ? -h->GetPos() : 0, v ? -v->GetPos() : 0);
}

int uiFormView::OnChildNotify(GUI* sender, uint32_t code, uintptr_t, intptr_t) {
  if (!sender) return 0;
  // Code and sender must match, so another child's scroll notification moves nothing.
  if ((code == kNotifyScrollH && sender == GetHScrollBar()) || (code == kNotifyScrollV && sender == GetVScrollBar()))
    FollowBars();
  return 0;
}

void uiFormView::OnMouseWheel(int32_t, int32_t, int up) {
  uiScrollBar* v = GetVScrollBar();
  if (!v || !GetHScrollBar() || !GetForm()) return;
  v->SetPos(up ? v->GetPos() - v->GetPageStep() : v->GetPos() + v->GetPageStep());
  FollowBars();
}
