/*
 * Makes scroll bars from the data set's images and assembles a form view from a crop, a form
 * inside it and two bars along its edges.
 */
#include "tools/ui_gallery/PartsFormView.h"

#include <cstring>

#include "ui/controls/DataNames.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiScrollBar.h"

uiScrollBar* MakeSceneScrollBar(bool vertical, int32_t length) {
  ScrollBarCreateInfo info;
  info.vertical = vertical;
  std::strcpy(info.image, vertical ? kResScrollBarV : kResScrollBarH);
  auto* bar = new uiScrollBar;
  if (bar->CreateFromImage(vertical ? "v" : "h", info, length, nullptr) != 1) {
    delete bar;
    return nullptr;
  }
  return bar;
}

bool PartsFormView::Build(int32_t cropWidth, int32_t cropHeight) {
  auto* c = new uiCrop;
  if (!c->Create("crop", cropWidth, cropHeight, nullptr, 0) || !AddChild(c, 0, 0)) {
    delete c;
    return false;
  }
  // Set only once the crop is attached, so a failure before this leaves the member null.
  crop = c;
  auto* f = new uiForm;
  if (!f->Create("form", 1, 1, nullptr, 0) || !crop->AddChild(f, 0, 0)) {
    delete f;
    return false;
  }
  form = f;
  h = MakeSceneScrollBar(false, cropWidth);
  // The bars lie outside the crop: for 230 x 150 they start at (0, 150) and (230, 0).
  if (!h || !AddChild(h, 0, cropHeight)) return false;
  v = MakeSceneScrollBar(true, cropHeight);
  return v && AddChild(v, cropWidth, 0);
}
