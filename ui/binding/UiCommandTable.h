#pragma once
// The one constant table of the UI commands the control library executes:
// code, exact record size, the classes a target may have (none listed: any
// control) and the handler, a ControlLibrary operation. ControlLibrary::
// Command dispatches through it; each handler checks its target through it.
#include <cstddef>
#include <cstdint>
#include <span>

class ControlLibrary;
struct RuntimeClass;

struct UiCommandSpec {
  uint32_t code;
  int32_t size;
  // Accepted target classes, tried in order; all null accepts any control.
  const RuntimeClass* classes[3];
  int (ControlLibrary::*handler)(void* record, int32_t size);
};

std::span<const UiCommandSpec> UiCommandSpecs();
// The row of a code, or null for a code no handler executes.
const UiCommandSpec* FindUiCommand(uint32_t code);
