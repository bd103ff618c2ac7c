#pragma once
// The values the tile widgets exchange: one tile as they hold it, the art
// style of a row or meld, and a meld as the widgets show it.
#include <cstdint>
#include <vector>

// One tile: its code (a MahTile byte; 0 means no tile), whether it is
// raised, whether it is drawn from the alternate art set, and its wild-tile
// marker (0 none, 1-9 a fixed marker frame, 100 the looping marker, any
// other value the marker stopped where it is). Extra bytes travel along
// untouched.
struct MahTileEntry {
  uint8_t code = 0;
  uint8_t selected = 0;
  uint8_t alternate = 0;
  uint8_t joker = 0;
  std::vector<uint8_t> extra;
  bool operator==(const MahTileEntry&) const = default;
};
using MahTileList = std::vector<MahTileEntry>;

// Art group and gather, and how a row runs: vertical (top to bottom) and back
// order (later tiles placed first and drawn beneath earlier ones).
struct MahTileStyle {
  uint8_t group = 0;
  uint8_t gather = 0;
  uint8_t vertical = 0;
  uint8_t backOrder = 0;
  bool operator==(const MahTileStyle&) const = default;
};

// The gather and arrangement a seat direction gives a widget's tiles; the
// group stays.
struct MahDirectionLook {
  uint8_t gather, vertical, backOrder;
  void ApplyTo(MahTileStyle* style) const {
    style->gather = gather;
    style->vertical = vertical;
    style->backOrder = backOrder;
  }
};

// A meld as the widgets show it: list 1 holds the tiles shown in meld order,
// list 3's first entry names the claimed tile, source is the seat the claimed
// tile came from and kind a meld type (1 chow, 2 pung, 3 exposed kong,
// 4 concealed kong, 5 added kong, 8 a set meld shown like a kong).
struct CombMahData {
  MahTileList list1;
  MahTileList list2;
  MahTileList list3;
  int16_t source = -1;
  uint8_t kind = 0;
};
