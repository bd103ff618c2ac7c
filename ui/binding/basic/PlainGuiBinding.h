#pragma once
// Type 1 "Gui": a plain GUI, with the record's image when Res is set. It is
// placed at creation even when its record says UnfixPos.
#include <span>

#include "ui/binding/BoundControl.h"
#include "ui/binding/TypeAttributes.h"

class CfgPlainGui : public CfgTyped<CfgPlainGui> {
 public:
  static std::span<const TypeAttribute<CfgPlainGui>> Table() { return {}; }
};

class PlainGuiBinder : public BoundControl<GUI> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};
