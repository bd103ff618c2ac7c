#pragma once
// A grid container: the controls added as items are placed in lines of
// LineLimit items, DisX and DisY apart (columns instead of lines when
// Vertical is set), and the form takes the size of the grid. The form does
// not own its items.
#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"

// An item case's notification, passed on by the form to its own target.
constexpr uint32_t kNotifyFormItem = 1136;

class uiForm : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiForm();
  ~uiForm() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Detaches every item (destroying it when destroy is set) and empties the list.
  virtual void Clear(int destroy);
  // 0 when the control cannot become the form's child; the list is unchanged then.
  virtual int AddItem(GUI* control);
  virtual GUI* GetItem(uint32_t index) const;
  virtual uint32_t GetItemCount() const;
  virtual int FindItem(const GUI* control, uint32_t* index) const;
  virtual void Layout();
  virtual void SetDisX(int32_t value) { disX_ = value; }
  virtual int32_t GetDisX() const { return disX_; }
  virtual void SetDisY(int32_t value) { disY_ = value; }
  virtual int32_t GetDisY() const { return disY_; }
  virtual void SetLineLimit(uint32_t value) { lineLimit_ = value; }
  virtual uint32_t GetLineLimit() const { return lineLimit_; }
  virtual void SetVertical(int value) { vertical_ = value; }
  virtual int IsVertical() const { return vertical_; }

 private:
  std::vector<GUI*> items_;
  int32_t disX_ = 50;
  int32_t disY_ = 50;
  uint32_t lineLimit_ = 4;
  int vertical_ = 0;
};
