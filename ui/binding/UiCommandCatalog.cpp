// The UI command handler groups built into the library, one registration
// call each. A new group adds its call here.
#include "ui/binding/UiCommandTable.h"

#include "ui/binding/TableUiCommands.h"

void RegisterBuiltInUiCommands(UiCommandTable& table) { RegisterTableUiCommands(table); }

UiCommandTable& UiCommands() {
  static UiCommandTable* table = [] {
    auto* t = new UiCommandTable;
    RegisterBuiltInUiCommands(*t);
    return t;
  }();
  return *table;
}
