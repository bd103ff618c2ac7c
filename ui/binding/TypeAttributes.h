#pragma once
// The own attributes of a control type, declared once in a table of
// (attribute name, parser, field, default text): loading, setting one from
// text and resetting to the defaults all walk the same table.
//
//   class CfgStyleCtrl : public CfgTyped<CfgStyleCtrl> {
//    public:
//     CfgStyleCtrl() { ResetTypeFields(); }
//     static std::span<const TypeAttribute<CfgStyleCtrl>> Table();
//     int32_t Vertical = 0;
//   };
//   // in the .cpp
//   const TypeAttribute<CfgStyleCtrl> kStyleAttributes[] = {
//       {"Vertical", ParseBool, &CfgStyleCtrl::Vertical, "0"}};
#include <cstdint>
#include <cstring>
#include <span>
#include <string>

#include "ui/binding/CfgGui.h"

// One attribute of a type: (name, parser, field, default text).
template <class Cfg>
using TypeAttribute = AttributeField<Cfg>;

// A record class whose own attributes are those of Derived::Table().
template <class Derived>
class CfgTyped : public CfgGui {
 public:
  int LoadTypeAttributes() override {
    for (const auto& a : Derived::Table()) a.Apply(Self(), GetAttribute(a.name));
    return 1;
  }
  int SetTypeProperty(const char* name, const char* text) override {
    if (!name) return 1;
    for (const auto& a : Derived::Table())
      if (std::strcmp(a.name, name) == 0) a.Apply(Self(), text);
    return 1;
  }
  void ResetTypeFields() override {
    for (const auto& a : Derived::Table()) a.Apply(Self(), a.defaultText);
  }
  bool ReadsTypeAttribute(const char* name) const override {
    if (!name) return false;
    for (const auto& a : Derived::Table())
      if (std::strcmp(a.name, name) == 0) return true;
    return false;
  }

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
};
