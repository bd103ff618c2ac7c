#pragma once
// Type 13 "Number": a number display whose Res names its digit strip. A
// strip that is not listed leaves a control without digits, still created
// and placed. It shows its tooltip and keeps its place when marked UnfixPos.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"
#include "ui/controls/uiNumber.h"

class CfgNumber : public CfgTyped<CfgNumber> {
 public:
  static std::span<const TypeAttribute<CfgNumber>> Table() { return {}; }
};

class NumberBinder : public BoundControl<uiNumber> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override {
    GuiBinder::OnChildNotify(sender, code, wparam, lparam);
    return uiNumber::OnChildNotify(sender, code, wparam, lparam);
  }
};
