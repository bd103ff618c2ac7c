#pragma once
// The items per line of a form or an emotion picker: the controls divide by
// it, so a count below 1 from a layout file is taken as 1, with a log line.
#include <cstdint>

#include "ui/binding/BindingLog.h"
#include "ui/binding/CfgGui.h"

inline int32_t CheckedLineLimit(const CfgGui& record, int32_t lineLimit) {
  if (lineLimit >= 1) return lineLimit;
  BinderLog("[%s] LineLimit %d taken as 1 ", record.GetKeyword(), lineLimit);
  return 1;
}
