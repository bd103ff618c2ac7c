#pragma once
// A scrolling grid: a form inside a crop, moved by a horizontal and a
// vertical scroll bar and by the mouse wheel (a page of the vertical bar per
// step). The four parts are answered by a subclass; a missing part makes the
// operations that need it do nothing.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiForm;
class uiScrollBar;

class uiFormView : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;

  uiFormView();
  ~uiFormView() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Does nothing: the parts are placed by their owner, not told of the size.
  void OnSize(int32_t width, int32_t height) override;
  void OnMouseWheel(int32_t x, int32_t y, int up) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  virtual int MoveForm(int32_t x, int32_t y);
  virtual void Clear(int destroy);
  virtual int AddItem(GUI* control);
  virtual void Reserved() {}
  // Scroll ranges from the form's and the crop's sizes; 0 without a form.
  virtual int UpdateScrollBars();
  virtual uiScrollBar* GetHScrollBar() = 0;
  virtual uiScrollBar* GetVScrollBar() = 0;
  virtual uiForm* GetForm() = 0;
  virtual GUI* GetCrop() = 0;

 private:
  // Places the form at minus the bars' positions (0 for a missing bar).
  void FollowBars();
};
