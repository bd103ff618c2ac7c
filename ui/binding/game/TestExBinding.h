#pragma once
// The binding of the game's type 1001 "TestEx": a record with one flag,
// Test, and a bound uiTestEx that reports child notifications but shows no
// tooltip. RegisterTestExBinding makes the type name known and registers the
// classes; the game calls it at start-up.
#include <span>

#include "ui/binding/GuiBinder.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/binding/game/uiTestEx.h"

class BindingRegistry;

class CfgTestEx : public CfgTyped<CfgTestEx> {
 public:
  CfgTestEx() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgTestEx>> Table();
  int32_t Test = 1;
};

class TestExBinder : public uiTestEx, public GuiBinder {
 public:
  GUI* GetControl() override { return this; }
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  void OnRemoved(int destroying) override {
    GuiBinder::OnControlRemoved();
    uiTestEx::OnRemoved(destroying);
  }
};

int32_t TestExTypeNameToId(const char* name);
const char* TestExTypeIdToName(int32_t id);
void RegisterTestExBinding(BindingRegistry& registry);
