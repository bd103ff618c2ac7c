/*
 * Builds a fixed table picture in two steps: one call creates the widgets under a parent and
 * records them in the caller's struct, a second pushes tiles into them. The second uses every
 * pointer without a check, so it may run only after the first returned true. Small helpers turn
 * tile codes into the entries, lists, melds and walls that the widgets take.
 */
#include "tools/ui_gallery/TableWidgets.h"

#include "engine/gui/GUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace {

constexpr uint8_t kBack = 0x72;  // a face-down tile

// A widget must be created before it is added; if either step fails it is deleted here and null
// comes back, so the caller never holds a half-placed one.
template <typename T>
T* Place(GUI* parent, const char* caption, int32_t x, int32_t y) {
  auto* w = new T;
  if (w->Create(caption, 1, 1, nullptr, 0) != 1 || !parent->AddChild(w, x, y)) {
    delete w;
    return nullptr;
  }
  return w;
}

MahTileEntry Entry(uint8_t code) {
  MahTileEntry e;
  e.code = code;
  return e;
}

MahTileList Backs(int count) { return MahTileList(static_cast<size_t>(count), Entry(kBack)); }

// Discards: a run through the suits.
MahTileList Discarded(int count, uint8_t first) {
  // The modulus below must equal the number of codes here, 23. With first 5 and count 23 the run
  // starts at 0x17, wraps after 0x18 and ends at 0x53, using each code once.
  static const uint8_t kCodes[] = {0x11, 0x29, 0x35, 0x41, 0x53, 0x17, 0x22, 0x38, 0x44, 0x51, 0x13, 0x26,
                                   0x31, 0x42, 0x52, 0x19, 0x24, 0x36, 0x43, 0x15, 0x27, 0x33, 0x18};
  MahTileList list;
  for (int i = 0; i < count; ++i) list.push_back(Entry(kCodes[(first + i) % 23]));
  return list;
}

// One seat's wall of 34 places: the first `taken` stacks drawn, a gap of
// `gap` stacks from stack 12, and stack 6 missing its lower tile.
MahTileList Wall(int taken, int gap) {
  // Two entries make a stack, so stack n starts at index 2n, and code 0 empties a place: taken 4
  // clears 0 to 7, gap 3 clears 24 to 29. More than 17 stacks taken, or a gap above 5, would write
  // past the 34 places.
  MahTileList places = Backs(34);
  for (int i = 0; i < 2 * taken; ++i) places[static_cast<size_t>(i)].code = 0;
  for (int i = 24; i < 24 + 2 * gap; ++i) places[static_cast<size_t>(i)].code = 0;
  places[12].code = 0;
  return places;
}

}  // namespace

MahTileList TableTiles(std::initializer_list<uint8_t> codes) {
  MahTileList list;
  for (uint8_t c : codes) list.push_back(Entry(c));
  return list;
}

CombMahData TableMeld(uint8_t kind, std::initializer_list<uint8_t> codes, int16_t source, int claimed) {
  CombMahData m;
  m.kind = kind;
  m.list1 = TableTiles(codes);
  m.source = source;
  // A negative value leaves list3 empty, as for the concealed kong, which names no claimed tile.
  if (claimed >= 0) m.list3 = TableTiles({static_cast<uint8_t>(claimed)});
  return m;
}

bool PlaceTableWidgets(GUI* parent, TableWidgets* t, uint8_t group) {
  struct Spot {
    int32_t x, y;
  };
  static const Spot kAreas[4] = {{20, 110}, {150, 640}, {960, 100}, {330, 14}};
  static const Spot kDiscards[4] = {{232, 250}, {380, 536}, {720, 230}, {380, 196}};
  static const Spot kWalls[4] = {{150, 160}, {300, 572}, {840, 160}, {300, 120}};
  for (int seat = 0; seat < 4; ++seat) {
    if (!(t->walls[seat] = Place<WallMahUI>(parent, "wall", kWalls[seat].x, kWalls[seat].y))) return false;
    t->walls[seat]->SetDirection(seat, 0);
    t->walls[seat]->SetGroup(group, 0);
  }
  for (int seat = 0; seat < 4; ++seat) {
    if (!(t->discards[seat] = Place<OutMahUI>(parent, "discards", kDiscards[seat].x, kDiscards[seat].y)))
      return false;
    t->discards[seat]->SetDirection(seat, 0);
    t->discards[seat]->SetGroupId(group, 0);
  }
  for (int seat = 0; seat < 4; ++seat) {
    // Place doesn't fit here: both flags are set before Create, which Place calls straight after
    // construction.
    auto* area = new PlayerMahUI;
    area->SetShadowFlag(1);
    area->SetFromFlag(1);
    if (area->Create("area", 1, 1, nullptr, 0) != 1 || !parent->AddChild(area, kAreas[seat].x, kAreas[seat].y)) {
      delete area;
      return false;
    }
    area->SetDirection(group, seat);
    t->areas[seat] = area;
  }
  if (!(t->shown = Place<ShowingMahjong>(parent, "shown", 492, 330))) return false;
  t->shown->SetStyle({group, 1, 0, 0}, 0);
  return true;
}

void FillTableWidgets(const TableWidgets& t) {
  // Own seat: a chow claimed from the left, ten tiles, one just drawn; a
  // wild tile (its marker looping) and a tile of the alternate set.
  MahTileList own = TableTiles({0x11, 0x12, 0x13, 0x17, 0x24, 0x25, 0x26, 0x41, 0x41, 0x51});
  own[7].joker = 100;
  own[9].alternate = 1;
  t.areas[1]->SetAll({TableMeld(1, {0x33, 0x34, 0x35}, 0, 0x33)}, own, TableTiles({0x61}));
  // Counting each meld as three tiles, these three seats hold 13 (the right one 3 + 9 + 1), while
  // the own seat holds 3 + 10 + 1 = 14.
  t.areas[0]->SetAll({}, Backs(13), {});
  t.areas[2]->SetAll({TableMeld(3, {0x53, 0x53, 0x53, 0x53}, 1, 0x53)}, Backs(9), TableTiles({kBack}));
  t.areas[3]->SetAll({TableMeld(4, {0x43, 0x43, 0x43, 0x43}, 3), TableMeld(2, {0x29, 0x29, 0x29}, 0, 0x29)},
                     Backs(7), {});
  const int counts[4] = {0, 23, 10, 5};
  for (int seat = 0; seat < 4; ++seat) t.discards[seat]->SetTiles(Discarded(counts[seat], static_cast<uint8_t>(seat * 5)));
  for (int seat = 0; seat < 4; ++seat) t.walls[seat]->SetWall(Wall(seat == 3 ? 4 : 0, seat == 1 ? 3 : 0));
  t.shown->SetTile(Entry(0x53));
  t.shown->Show(1);
}
