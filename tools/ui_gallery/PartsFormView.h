#pragma once
// A form view whose four parts are its own children: a crop with the form
// inside, a horizontal bar below the crop and a vertical bar right of it,
// as a layout-bound view would find them by keyword. Any part may be set to
// null afterwards to see how the view copes.
#include <cstdint>

#include "ui/controls/uiFormView.h"

class uiCrop;

class PartsFormView : public uiFormView {
 public:
  // Creates the view and its parts; the view must be created first. False
  // when a part cannot be made.
  bool Build(int32_t cropWidth, int32_t cropHeight);

  uiScrollBar* GetHScrollBar() override { return h; }
  uiScrollBar* GetVScrollBar() override { return v; }
  uiForm* GetForm() override { return form; }
  GUI* GetCrop() override { return crop; }

  uiScrollBar* h = nullptr;
  uiScrollBar* v = nullptr;
  uiForm* form = nullptr;
  GUI* crop = nullptr;
};

// A scroll bar over the data set's bar image, length pixels long.
uiScrollBar* MakeSceneScrollBar(bool vertical, int32_t length);
