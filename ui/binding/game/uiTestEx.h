#pragma once
// The game's own control type "TestEx": a plain GUI with a class of its own.
#include "engine/gui/GUI.h"

class uiTestEx : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  const RuntimeClass* GetRuntimeClass() const override { return &kRuntimeClass; }
};
