#pragma once
// A control class joined with GuiBinder: the control part first, the binder
// part after it; it reports the control's run-time class. The overrides
// connect the control to its binder: hover starts and ends the tooltip
// delay, the frame tick runs it, and a child's notification becomes UI
// event 3012. GUI and GuiBinder name OnTick and OnChildNotify alike, so one
// override serves both parts.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/binding/GuiBinder.h"

template <class Control>
class BoundControl : public Control, public GuiBinder {
 public:
  GUI* GetControl() override { return this; }

  int OnTick(float elapsed) override {
    GuiBinder::OnTick(elapsed);
    return Control::OnTick(elapsed);
  }
  void OnMouseEnter() override {
    GuiBinder::OnHoverStart();
    Control::OnMouseEnter();
  }
  void OnMouseLeave() override {
    GuiBinder::OnHoverEnd();
    Control::OnMouseLeave();
  }
  void OnHoverStart() override { BoundControl::OnMouseEnter(); }
  void OnHoverEnd() override { BoundControl::OnMouseLeave(); }
  void OnRemoved(int destroying) override {
    GuiBinder::OnControlRemoved();
    Control::OnRemoved(destroying);
  }
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return 0;
  }
};
