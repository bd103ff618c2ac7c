#pragma once
// A composite control's part, looked up by keyword in the binder's subtree
// at the time of the call: null when absent or of another class, so a
// layout that puts the wrong control under a part's keyword leaves the part
// missing rather than handing the control a wrong object.
#include "engine/gui/GUI.h"
#include "ui/binding/GuiBinder.h"

template <class T>
T* FindPart(GuiBinder& binder, const char* keyword) {
  GUI* control = binder.FindControl(keyword);
  return control && control->IsKindOf(&T::kRuntimeClass) ? static_cast<T*>(control) : nullptr;
}
