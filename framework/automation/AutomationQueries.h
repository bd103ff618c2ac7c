#pragma once
// What the automation channel reads from the running client's GUI trees: a
// control by keyword, whether it is on screen, the rectangle of the control
// or of one of its tiles in the main window, and the texts the end panel
// shows. Read on the UI thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/Rect.h"

class GUI;
class uiGameFramework;

namespace automation {

// The caption the game gives its settlement panel.
extern const char* const kEndPanelCaption;

// Shown when the control and every GUI above it are visible.
bool IsOnScreen(const GUI* gui);

// Whether the control takes a click: enabled, and for a button also by the
// button's own enabled state (a disabled button shows its greyed frame).
bool TakesClicks(const GUI* gui);

// A control found by keyword, or the first tile shown inside it, with its
// rectangle in the main window.
struct Target {
    GUI* gui = nullptr;       // the control or its tile
    GUI* control = nullptr;   // the control the keyword names
    Rect rect;
};
// The control (tile 0) or its tile of that code; none when either is
// missing, and `why` says which.
std::optional<Target> FindTarget(uiGameFramework& framework, const std::string& keyword, uint8_t tile,
                                 std::string* why);

// The first GUI on screen below the root (depth first) whose caption is the
// text; hidden controls and their subtrees are passed over, since what is
// looked for is what the player sees.
GUI* FindByCaption(GUI* root, const char* caption);

// The tiles a hand row shows (a player area's main row, then "|" and its
// single-tile row), in hex, a tile drawn in the alternate set in brackets:
// "23 24 (31) | 25". Empty for a control that is no hand row.
std::string RowTilesText(const GUI* control);

// One visible text of the end panel: its place inside the panel and its
// text in UTF-8.
struct PanelText {
    int32_t x = 0;
    int32_t y = 0;
    std::string text;
};
// The end panel below the root while it is on screen, else none.
GUI* FindEndPanel(GUI* root);

// The non-empty texts the panel shows, top to bottom, left to right.
std::vector<PanelText> PanelTexts(GUI* panel);

// The texts of the chat view's last lines (at most `count`), oldest first,
// in UTF-8; a picture shows as its code "/NNe". Empty without the view.
std::vector<std::string> ChatLines(GUI* chatView, size_t count);

// The frames the web engine has drawn of the chat view, or -1 when our own
// view draws it (its lines are on the screen the frame they come). A line in
// ChatLines is on the engine's page once a frame is drawn after it.
int64_t ChatEngineFrames(GUI* chatView);

// The text of a text control, in UTF-8, or the notices a moving text shows
// now joined by " | "; empty for a control that shows no text.
std::string ControlText(const GUI* control);

// The rectangles in the main window of the notices a moving text shows
// now, as they stand this frame; none for another control.
std::vector<Rect> NoticeRects(const GUI* control);

// The captions of the visible GUIs drawn after the control, in front of it,
// that cross its rectangle: its later siblings and those of every GUI above
// it, nearest first. Each is reported whole, not what lies inside it.
std::vector<std::string> CoveringCaptions(const GUI* control);

// The URL a web view control (HTML or rich view) last went to, in UTF-8;
// empty for another control or before any navigation.
std::string ViewUrl(const GUI* control);

}  // namespace automation
