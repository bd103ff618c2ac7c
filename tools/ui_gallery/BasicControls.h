#pragma once
// Builders of the basic controls for gallery scenes and control tests: each
// creates the control from the data set's art, places it under the parent
// and answers it (null when it could not be made; nothing is left behind).
#include <cstdint>

class GUI;
class GUIEx;
class uiButton;
class uiPushButton;
class uiStyleCtrl;

// A button (88 x 30) showing one of its states (uiButton::State); state 3
// also disables it.
uiButton* PlaceButton(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t state = 0);
// A check box (16 x 16), checked or not.
uiPushButton* PlaceCheckBox(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, int checked = 0);
// A radio button (16 x 16) of a group; checking it unchecks the group's
// others under the same parent.
uiPushButton* PlaceRadio(GUI* parent, const char* caption, std::int32_t group, std::int32_t x, std::int32_t y,
                         int checked = 0);
// A panel of the nine-piece skin over w x h.
uiStyleCtrl* PlacePanel(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t w,
                        std::int32_t h);
// An effect control of w x h (its full size) with nothing bound.
GUIEx* PlaceEffect(GUI* parent, const char* caption, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
