#pragma once
// The tile widgets of a whole table, placed for a 1024 x 738 window and
// filled with a hand in play; the table scene and the tile benchmark share
// them. View seats: 1 own (bottom), 0 left, 2 right, 3 top.
#include <cstdint>
#include <initializer_list>

#include "ui/controls/mahjong/MahTileTypes.h"

class GUI;
class OutMahUI;
class PlayerMahUI;
class ShowingMahjong;
class WallMahUI;

struct TableWidgets {
  PlayerMahUI* areas[4] = {};
  OutMahUI* discards[4] = {};
  WallMahUI* walls[4] = {};
  ShowingMahjong* shown = nullptr;
};

// Makes and places every widget under parent, drawn with the tile art
// group; false when one can't be made.
bool PlaceTableWidgets(GUI* parent, TableWidgets* table, uint8_t group = 1);
// Fills every widget: hands, melds, discards of 23, 10, 5 and 0, walls
// with a gap and a dropped tile, and the shown tile. Refilling gives the
// same picture.
void FillTableWidgets(const TableWidgets& table);

MahTileList TableTiles(std::initializer_list<uint8_t> codes);
CombMahData TableMeld(uint8_t kind, std::initializer_list<uint8_t> codes, int16_t source, int claimed = -1);
