#pragma once
// The table part of the layout section "KW_GAME_VIEW" filled as a hand in
// play, through the widgets' own operations: each widget is found by its
// keyword and its class checked, then filled as the gallery's table scene
// (hands with and without melds, 23, 10, 5 and 0 discards, walls with gaps,
// the shown tile), the clock pointing at seat 2 with 27 seconds left.
// Shared by the scenario test and the layout benchmark.
#include <string>

#include "tools/ui_gallery/TableWidgets.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/table/MahClockBinding.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace table_binding_test {

struct GameView {
  TableWidgets table;
  MahClockBinder* clock = nullptr;
};

// The control of that keyword when it is of that class, else null.
template <class T>
T* FindOf(ControlLibrary& lib, const std::string& keyword) {
  GUI* control = lib.FindControl(keyword.c_str());
  return control && control->IsKindOf(&T::kRuntimeClass) ? static_cast<T*>(control) : nullptr;
}

inline bool FindGameView(ControlLibrary& lib, GameView* view) {
  TableWidgets& t = view->table;
  for (int v = 0; v < 4; ++v) {
    const std::string seat = std::to_string(v);
    t.areas[v] = FindOf<PlayerMahUI>(lib, "KW_PLAYER_MAH_" + seat);
    t.discards[v] = FindOf<OutMahUI>(lib, "KW_OUT_MAH_" + seat);
    t.walls[v] = FindOf<WallMahUI>(lib, "KW_WALL_MAH_" + seat);
    if (!t.areas[v] || !t.discards[v] || !t.walls[v]) return false;
  }
  // The last discard came from the top seat.
  t.shown = FindOf<ShowingMahjong>(lib, "KW_SHOWING_MAH_3");
  view->clock = dynamic_cast<MahClockBinder*>(FindOf<uiMahClock>(lib, "KW_MAH_CLOCK"));
  return t.shown && view->clock;
}

// Fills and shows every widget, optionally with full walls, starts nothing
// and lays the section out.
inline void FillGameView(ControlLibrary& lib, const GameView& view, bool fullWalls = false) {
  const TableWidgets& t = view.table;
  FillTableWidgets(t);
  if (fullWalls)
    for (WallMahUI* wall : t.walls) wall->SetWall(MahTileList(34, TableTiles({0x72})[0]));
  for (int v = 0; v < 4; ++v)
    for (GUI* w : {static_cast<GUI*>(t.areas[v]), static_cast<GUI*>(t.discards[v]), static_cast<GUI*>(t.walls[v])})
      w->Show(1);
  t.shown->Show(1);
  view.clock->Show(1);
  view.clock->SetTurn(2);
  view.clock->ShowSeconds(27);
  lib.Layout();
}

}  // namespace table_binding_test
