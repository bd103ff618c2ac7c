#pragma once
// What a hovered control needs of the tooltip its TipKey names: the hover
// delay and the text to show. The tooltip's bound class answers it, so a
// binder that is not a tooltip never shows as one.
#include <cstdint>

class TooltipTarget {
 public:
  virtual ~TooltipTarget() = default;
  virtual uint32_t GetTipDelay() = 0;
  virtual int SetTipText(const char* text) = 0;
};
