#include "ui/controls/uiForm.h"

#include <algorithm>

#include "engine/gui/LayoutCoord.h"

const RuntimeClass uiForm::kRuntimeClass = {"uiForm", sizeof(uiForm), &GUI::kRuntimeClass};

uiForm::uiForm() = default;

// Items that are still children go with the tree; the list owns nothing.
uiForm::~uiForm() = default;

const RuntimeClass* uiForm::GetRuntimeClass() const { return &kRuntimeClass; }

int uiForm::OnChildNotify(GUI*, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (code == kNotifyFormItem) SendNotify(kNotifyFormItem, wparam, lparam);
  return 0;
}

void uiForm::Clear(int destroy) {
  for (GUI* item : items_) item->Detach(destroy);
  std::vector<GUI*>().swap(items_);
}

int uiForm::AddItem(GUI* control) {
  if (!AddChild(control, 0, 0)) return 0;
  items_.push_back(control);
  Layout();
  return 1;
}

GUI* uiForm::GetItem(uint32_t index) const { return index < items_.size() ? items_[index] : nullptr; }

uint32_t uiForm::GetItemCount() const { return static_cast<uint32_t>(items_.size()); }

int uiForm::FindItem(const GUI* control, uint32_t* index) const {
  auto found = std::find(items_.begin(), items_.end(), control);
  if (found == items_.end()) return 0;
  if (index) *index = static_cast<uint32_t>(found - items_.begin());
  return 1;
}

void uiForm::Layout() {
  // A line of 0 items read from a layout file counts as 1, so nothing divides by 0.
  const int64_t perLine = std::max<uint32_t>(lineLimit_, 1u);
  // Places are summed wide and kept within the layout range: the spacings
  // come from layout files.
  int64_t x = 0, y = 0;
  int64_t k = 0;
  for (GUI* item : items_) {
    item->SetPos(ClampLayoutCoord(x), ClampLayoutCoord(y));
    ++k;
    const bool lineEnds = k % perLine == 0;
    if (vertical_) {
      y = ClampLayoutCoord(y + disY_);
      if (lineEnds) {
        y = 0;
        x = ClampLayoutCoord(x + disX_);
      }
    } else {
      x = ClampLayoutCoord(x + disX_);
      if (lineEnds) {
        x = 0;
        y = ClampLayoutCoord(y + disY_);
      }
    }
  }
  if (items_.empty()) {
    SetSize(0, 0);  // keeps the last size
    return;
  }
  const int64_t lines = static_cast<int64_t>(items_.size()) / perLine;
  const int64_t w0 = items_.front()->GetWidth(), h0 = items_.front()->GetHeight();
  int64_t width, height;
  if (vertical_) {
    width = w0 + lines * disX_;
    height = h0 + (perLine - 1) * disY_;
  } else {
    width = w0 + (perLine - 1) * disX_;
    height = h0 + lines * disY_;
  }
  SetSize(ClampLayoutCoord(width), ClampLayoutCoord(height));
}
