#pragma once
// An open-ended set of item slots (PropCaseEx) laid out in a scrolling form
// view, with a check box that switches between all items and only those
// the player holds. Slots are pooled: a refresh takes every slot out of the
// form into a free list and takes them back, last released first. The form
// view, the form and the look of the slots are answered by a subclass (the
// layout-bound panel answers them from its children and its layout).
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/GuiTypes.h"
#include "ui/controls/uiPropCase.h"

class PropCaseEx;
class uiForm;
class uiFormView;
class uiPushButton;

class uiPropPanel : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiPropPanel();
  // Deletes the free slots; those in the form go with the tree.
  ~uiPropPanel() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // A check change of the switch refreshes.
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Copies the list; Refresh's answer.
  virtual int SetItems(const std::vector<PropItem>& items);
  // Rebuilds the slots from the list; 0 without a form.
  virtual int Refresh();
  // A free slot (shown), else a new one; null when none can be made.
  virtual PropCaseEx* TakeCase();
  // Resets, hides and detaches a slot and keeps it for reuse.
  virtual int ReleaseCase(PropCaseEx* c);
  virtual uiFormView* GetFormView() = 0;
  virtual uiForm* GetForm() = 0;
  // The form's item at index, or null.
  virtual GUI* GetCase(uint32_t index);
  virtual const char* GetCaseBackRes() = 0;
  virtual const char* GetCountBackRes() = 0;
  virtual Color32 GetTextColor() = 0;
  virtual GuiPoint GetCountBackOffset() = 0;
  virtual GuiPoint GetCountOffset() = 0;

  // The all-items check box; null shows all items.
  void SetSwitch(uiPushButton* button) { switch_ = button; }
  uiPushButton* GetSwitch() const { return switch_; }
  const std::vector<PropItem>& GetItems() const { return items_; }
  size_t GetFreeCount() const { return free_.size(); }

 private:
  std::vector<PropItem> items_;
  std::vector<PropCaseEx*> free_;
  uiPushButton* switch_ = nullptr;
};
