// The "buttons" scene: a panel with the four button states, a check box in
// both states and a radio group of three, and below it the same buttons in
// an effect control halfway through a fade and a reveal.
#include "engine/gui/uiStyleCtrl.h"
#include "tools/ui_gallery/BasicControls.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/uiButton.h"

bool BuildButtonsScene(SceneHost& host)
{
    GUI* root = host.Root();
    GUI* panel = PlacePanel(root, "panel", 10, 10, 420, 110);
    if (!panel)
        return false;
    for (std::int32_t state = 0; state < 4; ++state)
        if (!PlaceButton(panel, "button", 14 + state * 100, 14, state))
            return false;
    if (!PlaceCheckBox(panel, "unchecked", 14, 62, 0) || !PlaceCheckBox(panel, "checked", 40, 62, 1))
        return false;
    for (std::int32_t i = 0; i < 3; ++i)
        if (!PlaceRadio(panel, "radio", 7, 100 + i * 26, 62, i == 1))
            return false;

    // Effects: a fade-in and a reveal from the centre, stopped halfway by
    // the frames the gallery runs (4 of 8).
    GUIEx* fade = PlaceEffect(root, "fade", 10, 140, 200, 40);
    GUIEx* reveal = PlaceEffect(root, "reveal", 230, 140, 200, 40);
    if (!fade || !reveal || !PlaceButton(fade, "faded", 0, 0) || !PlacePanel(reveal, "revealed", 0, 0, 200, 40))
        return false;
    fade->RunEffect(0, 1, 0, 0, 0, 8, 1);
    reveal->RunEffect(0, 0, GUIEx::kCentre, 0, 0, 8, 1);
    return true;
}
