#pragma once
// A fixed row of numbered item slots filled from an item list, a page at a
// time: position p shows the items from p x CaseCnt on; cases past the end
// of the list are cleared. The previous and next buttons turn the page;
// next stops at the last page. The cases and buttons are answered by a
// subclass (the layout-bound view finds them by keyword).
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "ui/controls/uiPropCase.h"

class uiPropView : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr uint8_t kDefaultCaseCount = 4;

  uiPropView();
  ~uiPropView() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Page clicks are handled here; others are passed to the base.
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Copies the list and shows its first page.
  virtual void SetItems(const std::vector<PropItem>& items);
  // Makes position the view's page and fills the cases.
  virtual void Refresh(int32_t position);
  // Case j (0 .. CaseCnt - 1), or null when there is none.
  virtual uiPropCase* GetCase(int32_t j) = 0;
  virtual GUI* GetPrevButton() { return nullptr; }
  virtual GUI* GetNextButton() { return nullptr; }

  // A click (544) on the previous or next button turns the page: 1 when it
  // was one of them (a subclass reports every other notification itself).
  int HandlePageClick(GUI* sender, uint32_t code);

  void SetCaseCount(uint8_t count) { caseCount_ = count; }
  uint8_t GetCaseCount() const { return caseCount_; }
  int32_t GetPosition() const { return position_; }
  const std::vector<PropItem>& GetItems() const { return items_; }

 private:
  std::vector<PropItem> items_;
  int32_t position_ = 0;
  uint8_t caseCount_ = kDefaultCaseCount;
};
