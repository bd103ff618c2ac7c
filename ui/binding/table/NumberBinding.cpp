#include "ui/binding/table/NumberBinding.h"

int NumberBinder::CreateSelf(CfgGui* record, GUI* parent) {
  return BuildSelf(
      record, parent, {}, [&] { return Create(record->GetCaption(), 0, 0, parent, 0); },
      // A missing strip is not a failure: the control just shows no digits.
      [&] { CreateDigits(record->GetRes()); });
}
