#pragma once
// One attribute of a record class: its name in the layout file, the parser
// of its text form, the field it fills and the text of its default. Tables
// of these let loading, setting one attribute from text and resetting to
// the defaults walk the same list.
#include <cstdint>
#include <string>

#include "engine/gui/GuiTypes.h"

template <class Cfg>
class AttributeField {
 public:
  using IntParser = int (*)(const char*, int32_t*, int32_t);
  using TextParser = int (*)(const char*, std::string*, const std::string&);
  using PointParser = int (*)(const char*, GuiPoint*, GuiPoint);

  constexpr AttributeField(const char* name, IntParser parser, int32_t Cfg::*field, const char* def)
      : name(name), defaultText(def), intParser_(parser), intField_(field) {}
  constexpr AttributeField(const char* name, TextParser parser, std::string Cfg::*field, const char* def)
      : name(name), defaultText(def), textParser_(parser), textField_(field) {}
  constexpr AttributeField(const char* name, PointParser parser, GuiPoint Cfg::*field, const char* def)
      : name(name), defaultText(def), pointParser_(parser), pointField_(field) {}

  // Parses the text into the field, its current value as the default (so a
  // null text or a refused one keeps it).
  int Apply(Cfg& cfg, const char* text) const {
    if (intField_) return intParser_(text, &(cfg.*intField_), cfg.*intField_);
    if (textField_) return textParser_(text, &(cfg.*textField_), cfg.*textField_);
    return pointParser_(text, &(cfg.*pointField_), cfg.*pointField_);
  }

  const char* name;
  const char* defaultText;

 private:
  IntParser intParser_ = nullptr;
  TextParser textParser_ = nullptr;
  PointParser pointParser_ = nullptr;
  int32_t Cfg::*intField_ = nullptr;
  std::string Cfg::*textField_ = nullptr;
  GuiPoint Cfg::*pointField_ = nullptr;
};
