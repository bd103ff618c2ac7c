#pragma once
// Types 39 "Form", 40 "Crop" and 41 "FormView": the scrollable form, its
// clipping window and the view that joins them with two scroll bars. The
// view finds its parts by keyword each time it needs them, so a missing
// part is simply absent.
#include <span>

#include "ui/binding/TypeAttributes.h"
#include "ui/binding/table/QuietBoundControl.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiFormView.h"

// A form laid out in lines of LineLimit items; a LineLimit below 1 from a
// layout file is taken as 1 (logged), so the flow never divides by zero.
class CfgForm : public CfgTyped<CfgForm> {
 public:
  CfgForm() { ResetTypeFields(); }
  static std::span<const TypeAttribute<CfgForm>> Table();
  int32_t DisX = 50;
  int32_t DisY = 50;
  int32_t LineLimit = 4;
  int32_t Vertical = 0;
};

class CfgCrop : public CfgTyped<CfgCrop> {
 public:
  static std::span<const TypeAttribute<CfgCrop>> Table() { return {}; }
};

class CfgFormView : public CfgTyped<CfgFormView> {
 public:
  static std::span<const TypeAttribute<CfgFormView>> Table() { return {}; }
};

// Hover and tick stay the controls' own: none of the three shows a tooltip.
class FormBinder : public QuietBoundControl<uiForm, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class CropBinder : public QuietBoundControl<uiCrop, false> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
};

class FormViewBinder : public QuietBoundControl<uiFormView, true> {
 public:
  int CreateSelf(CfgGui* record, GUI* parent) override;
  // The scroll ranges are known once the form and the bars exist.
  int OnChildrenCreated() override {
    UpdateScrollBars();
    return 1;
  }
  uiScrollBar* GetHScrollBar() override;
  uiScrollBar* GetVScrollBar() override;
  uiForm* GetForm() override;
  GUI* GetCrop() override { return FindControl("KW_FORM_VIEW_CROP"); }
};
