/*
 * Binds the game's own control type: its runtime class, its one-entry attribute table, its binder
 * and the two functions that translate between type name and id. Registration installs those
 * functions as hooks and then adds the record and binder classes.
 */
#include "ui/binding/game/TestExBinding.h"

#include <cstring>

#include "ui/binding/BindingRegistry.h"
#include "ui/binding/GuiTypeNames.h"
#include "ui/binding/LayoutParsers.h"

const RuntimeClass uiTestEx::kRuntimeClass = {"uiTestEx", sizeof(uiTestEx), &GUI::kRuntimeClass};

namespace {

const TypeAttribute<CfgTestEx> kAttributes[] = {
    {"Test", ParseBool, &CfgTestEx::Test, "1"},
};

}  // namespace

std::span<const TypeAttribute<CfgTestEx>> CfgTestEx::Table() { return kAttributes; }

int TestExBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true}, [&] { return CreatePlainOrAnimated(record, parent); });
}

int TestExBinder::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  // The base class handles the notification, but its result is dropped and the sender gets 0.
  GuiBinder::OnChildNotify(sender, code, wparam, lparam);
  return 0;
}

// A null or unknown name gives 0, and the reverse lookup gives an empty string, not null, for a
// foreign id.
int32_t TestExTypeNameToId(const char* name) {
  return name && std::strcmp(name, "TestEx") == 0 ? kGuiTypeTestEx : 0;
}

const char* TestExTypeIdToName(int32_t id) { return id == kGuiTypeTestEx ? "TestEx" : ""; }

void RegisterTestExBinding(BindingRegistry& registry) {
  SetGameTypeHooks(TestExTypeNameToId, TestExTypeIdToName);
  registry.Add<CfgTestEx, TestExBinder>(kGuiTypeTestEx, "TestEx");
}
