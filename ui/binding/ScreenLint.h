#pragma once
// The screen lint: what a player sees of the layout-bound controls below a
// root GUI in a window of a given size, checked for ten faults, one line
// each:
//   "outside KEY l,t,r,b"       a visible control (with the pieces it makes
//                               itself) reaches past the window or past the
//                               top control of its own section;
//   "spill KEY l,t,r,b past PARENT l,t,r,b"
//                               inside those, it reaches past its parent's
//                               rectangle: drawn over the parent's edge or
//                               its neighbours (nothing but a crop clips a
//                               child), and out of the mouse's reach there;
//   "clipped KEY l,t,r,b"       a crop above it leaves nothing of it to see;
//   "overlap KEY KEY2 ..."      two visible sibling controls cross each
//                               other, neither holding the other, and
//                               neither says Over="1" in its layout nor is
//                               a tip, drawn in front as such (the parts
//                               outside the window do not count);
//   "under KEY KEY2 ..."        an Over="1" control lies behind a sibling
//                               it crosses (it would be covered);
//   "cover KEY KEY2 l,t,r,b"    something laid over the table (an Over="1"
//                               control with an image of its own: a panel,
//                               a speech bubble, a seal; not a box the
//                               player can drag aside, DragDrop="1")
//                               crosses a Keep="1"
//                               control anywhere on the screen (a seat's
//                               tiles, name or wind, the clock's pointer,
//                               the claim buttons shown, the trust
//                               button); one that hides
//                               part of the table on purpose (Hides="1":
//                               the trust panel over the own hand) may
//                               hold a kept control whole, never cut it;
//                               two such things crossing each other are an
//                               "overlap", and so is one crossing the edge
//                               of a panel the program lays among the
//                               layout's controls (a settlement), or an
//                               "under" when drawn before that panel;
//   "cover TIP KEY l,t,r,b"     a tip (shown while the mouse rests on the
//                               control its record names) crosses that
//                               control: it hides what the player points
//                               at;
//   "text KEY needs WxH in wxh" a visible text does not fit its control;
//   "cut KEY TITLE ends at ..."  a list's column title runs past its column,
//                               or past the rows' width where its column
//                               begins inside it (the vertical bar up or
//                               hidden);
//   "art KEY RES"               a visible control's image is not a resource.
// Only controls a layout built take part; the pieces a control makes for
// itself (tiles, shadows, a list) count toward its drawn extent, as far as
// a crop control lets them show.
#include <cstdint>
#include <string>
#include <vector>

class GUI;

struct ScreenLintResult {
  std::vector<std::string> faults;
  int checked = 0;  // visible bound controls looked at
};

ScreenLintResult LintScreen(GUI* root, int32_t width, int32_t height);
