/*
 * Creates a plain or animated GUI from its record through BuildSelf, with layout forced.
 */
#include "ui/binding/basic/PlainGuiBinding.h"

int PlainGuiBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(record, parent, {.logAppendFailure = true, .forceLayout = true},
                   [&] { return CreatePlainOrAnimated(record, parent); });
}
