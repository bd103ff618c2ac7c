#pragma once
// The automation channel, for tests and scripted play only: when
// VM_AUTOMATION=PATH is set, the client listens on a Unix socket at PATH
// (mode 0600, in a folder only the user can enter) and answers one request
// line per frame; without the setting nothing listens. Requests:
//
//   click KEYWORD [tile 0xNN]  mouse down and up at the centre of the control
//                              (or of its tile), fed through the platform's
//                              input queue so the whole road runs;
//                              "ok X Y" (window coordinates)
//   point KEYWORD [tile 0xNN]  the mouse moved there and left there (what
//                              hovering shows); "ok X Y"
//   rect KEYWORD [tile 0xNN]   "ok LEFT TOP WIDTH HEIGHT" on the screen
//   dump [KEYWORD...]          "visible KEYWORD 1|0|-" per keyword (and
//                              "tiles KEYWORD ..." for a hand row, "text
//                              KEYWORD ..." for a text or moving text,
//                              "notice KEYWORD LEFT TOP WIDTH HEIGHT" on the
//                              screen for each notice a moving text shows,
//                              "under KEYWORD CAPTION" for each shown GUI
//                              drawn in front of it over its rectangle), the
//                              game's "state ..." lines, the end panel's
//                              "endpanel_rect LEFT TOP WIDTH HEIGHT" (on
//                              the screen) and "endpanel X Y TEXT" lines
//                              (inside the panel), then "ok"
//   shot FILE.png              saves the window's picture; "ok"
//
// Every answer ends with a line starting "ok" or "error: " and the reason.
//
// An answer goes out after the frame that made it (posted to the window as
// kAnswerMessage): writing to the peer wakes it, and a peer woken on this
// processor would otherwise hold the frame up until it sleeps again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class GUI;
class uiGameFramework;

namespace automation {

// The game's part of a dump: lines of its table state's text export.
using StateSource = std::function<void(std::vector<std::string>& lines)>;
void SetStateSource(StateSource source);

// The game's end panel where the game knows it (shown or not); a dump then
// need not search the screen for it. Without a source, or when it answers
// none, the dump looks for the panel on the screen by its caption.
using PanelSource = std::function<GUI*()>;
void SetEndPanelSource(PanelSource source);

// The main loop's hook, once per frame: opens the channel on the first call
// when the setting asks for it, then answers at most one request.
void Poll(uiGameFramework& framework);

// Posted to the framework window when an answer waits; the window's handler
// calls SendAnswer.
inline constexpr uint32_t kAnswerMessage = 0x0400 + 302;
// Writes the waiting answer, if any, to the peer.
void SendAnswer();

// Answers one request (without its line end); the answer's lines, each
// ending in a line end.
std::string Handle(uiGameFramework& framework, const std::string& request);

}  // namespace automation
