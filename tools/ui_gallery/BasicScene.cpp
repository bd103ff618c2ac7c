// The "basic" scene: the basic controls side by side, without text, on a
// panel: buttons in their four states, a check box and a radio group,
// horizontal and vertical scroll bars at 0, 50 % and 100 % and one with
// range 0 (hidden), a signed and an unsigned number, clocks at 12 and at 5,
// and a form of six items in a crop scrolled by its bars.
#include "engine/gui/uiStyleCtrl.h"
#include "tools/ui_gallery/BasicControls.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/PartsFormView.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiClock.h"
#include "ui/controls/uiForm.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiScrollBar.h"

namespace {

// Adds a created control to the parent; false (and the control deleted)
// when either step fails.
template <typename T>
bool Place(GUI* parent, T* control, int created, int32_t x, int32_t y) {
  if (created != 1 || !parent->AddChild(control, x, y)) {
    delete control;
    return false;
  }
  return true;
}

// The four button states in a row, then a check box in both states and a
// radio group of three with its middle one checked.
bool AddButtons(GUI* root) {
  for (int32_t state = 0; state < 4; ++state)
    if (!PlaceButton(root, "button", 12 + state * 100, 10, state)) return false;
  if (!PlaceCheckBox(root, "unchecked", 412, 12, 0) || !PlaceCheckBox(root, "checked", 436, 12, 1)) return false;
  for (int32_t i = 0; i < 3; ++i)
    if (!PlaceRadio(root, "radio", 3, 412 + i * 24, 44, i == 1)) return false;
  return true;
}

// Bars at 0, 50 and 100 of 100, then one with range 0, a step apart.
bool AddBars(GUI* root, bool vertical, int32_t x, int32_t y, int32_t length, int32_t step) {
  const int32_t positions[] = {0, 50, 100, -1};
  for (int i = 0; i < 4; ++i) {
    uiScrollBar* bar = MakeSceneScrollBar(vertical, length);
    if (!bar || !root->AddChild(bar, vertical ? x + i * step : x, vertical ? y : y + i * step)) return false;
    if (positions[i] < 0)
      bar->SetRange(0, 10, 1);
    else
      bar->SetPos(positions[i]);
  }
  return true;
}

bool AddNumber(GUI* root, int32_t x, int32_t y, int32_t value, uint8_t signedMode, int32_t style) {
  auto* number = new uiNumber;
  if (!Place(root, number, number->Create("number", 1, 18, nullptr, 0), x, y)) return false;
  return number->CreateDigits(kResDigits) && number->SetNumber(value, signedMode, style);
}

bool AddClock(GUI* root, int32_t x, int32_t y, uint32_t seconds) {
  auto* clock = new uiClock;
  ClockStyle style;
  style.Res = kResClockBack;
  style.ResNum = kResClockDigits;
  style.x = 12;
  style.y = 8;
  clock->SetConfig(style);
  if (!Place(root, clock, clock->Create("clock", 1, 1, nullptr, 0), x, y)) return false;
  clock->Start(static_cast<int32_t>(seconds), seconds);
  return true;
}

// Six numbered panels (items of the form) in lines of four, in a 120 x 60 crop, scrolled to
// (35, 15) through its bars.
bool AddFormView(GUI* root, int32_t x, int32_t y) {
  auto* view = new PartsFormView;
  if (!Place(root, view, view->Create("formview", 136, 76, nullptr, 0), x, y) || !view->Build(120, 60)) return false;
  for (int i = 1; i <= 6; ++i) {
    auto* item = new uiStyleCtrl;
    if (item->CreateAnimated("item", kResPanel, 0, 0, nullptr, 0) != 1 || !item->SetSize(40, 40) ||
        !view->AddItem(item)) {
      delete item;
      return false;
    }
    auto* number = new uiNumber;
    if (!Place(item, number, number->Create("number", 1, 18, nullptr, 0), 14, 11) ||
        !number->CreateDigits(kResDigits) || !number->SetNumber(i, 0, 0))
      return false;
  }
  view->h->SetPos(35);
  view->v->SetPos(15);
  view->OnChildNotify(view->h, kNotifyScrollH, 35, 0);
  return true;
}

}  // namespace

bool BuildBasicScene(SceneHost& host) {
  GUI* root = host.Root();
  return PlacePanel(root, "panel", 0, 0, root->GetWidth(), root->GetHeight()) && AddButtons(root) && AddBars(root, false, 12, 80, 160, 20) &&
         AddBars(root, true, 190, 80, 100, 20) && AddNumber(root, 290, 80, -1234, 1, 1) &&
         AddNumber(root, 290, 104, 56789, 0, 0) && AddClock(root, 290, 132, 12) && AddClock(root, 360, 132, 5) &&
         AddFormView(root, 12, 200);
}
