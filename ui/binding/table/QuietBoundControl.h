#pragma once
// A control joined with GuiBinder that shows no tooltip: hover and the frame
// tick stay the control's own. A child's notification goes to the binder
// first (UI event 3012); then, for controls that answer their children
// themselves (melds, player areas, discards, the meld-choice list), to the
// control, whose answer is returned; the others answer 0.
#include <cstdint>

#include "engine/gui/GUI.h"
#include "ui/binding/GuiBinder.h"

template <class Control, bool kControlAnswers>
class QuietBoundControl : public Control, public GuiBinder {
 public:
  GUI* GetControl() override { return this; }

  void OnRemoved(int destroying) override {
    GuiBinder::OnControlRemoved();
    Control::OnRemoved(destroying);
  }
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    if constexpr (kControlAnswers) return Control::OnChildNotify(sender, code, wparam, lparam);
    else return 0;
  }
};
