/*
 * Maps a page of the item list onto a fixed number of cases. SetItems and the page buttons all go
 * through Refresh, which stores the page and fills or clears each case.
 */
#include "ui/controls/uiPropView.h"

const RuntimeClass uiPropView::kRuntimeClass = {"uiPropView", sizeof(uiPropView), &GUI::kRuntimeClass};

uiPropView::uiPropView() = default;
uiPropView::~uiPropView() = default;

const RuntimeClass* uiPropView::GetRuntimeClass() const { return &kRuntimeClass; }

void uiPropView::SetItems(const std::vector<PropItem>& items) {
  items_ = items;
  Refresh(0);
}

void uiPropView::Refresh(int32_t position) {
  position_ = position;
  // Widened to 64 bits so the product cannot overflow. With 4 cases, position 2 shows items 8 to
  // 11; a negative index clears its case like one past the end.
  const int64_t first = int64_t{position} * caseCount_;
  for (int32_t j = 0; j < caseCount_; ++j) {
    uiPropCase* c = GetCase(j);
    if (!c) continue;
    const int64_t i = first + j;
    if (i >= 0 && i < static_cast<int64_t>(items_.size())) {
      const PropItem& item = items_[static_cast<size_t>(i)];
      c->SetItem(static_cast<int32_t>(i), item.itemId, item.count);
    } else {
      c->ClearItem();
    }
  }
}

int uiPropView::HandlePageClick(GUI* sender, uint32_t code) {
  if (code != kNotifyClick || !sender) return 0;
  if (sender == GetPrevButton()) {
    Refresh(position_ > 1 ? position_ - 1 : 0);
    return 1;
  }
  if (sender == GetNextButton()) {
    // Only while a later page holds items.
    if (int64_t{position_ + 1} * caseCount_ < static_cast<int64_t>(items_.size())) Refresh(position_ + 1);
    // A click on next at the last page still counts as handled. With 9 items and 4 cases, page 1
    // may turn (8 < 9), page 2 may not (12 > 9).
    return 1;
  }
  return 0;
}

int uiPropView::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (HandlePageClick(sender, code)) return 0;
  return GUI::OnChildNotify(sender, code, wparam, lparam);
}
