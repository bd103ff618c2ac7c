#pragma once
// The control test bed for the tile widgets: pooled tiles and melds hold
// images of the window's resources, so the pools are emptied before the
// window closes.
#include "tests/support/ControlFixture.h"
#include "tools/ui_gallery/TableWidgets.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileTypes.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace testing_support {

class TileFixture : public ControlFixture {
 protected:
  explicit TileFixture(int32_t width = 640, int32_t height = 480) : ControlFixture(width, height) {}
  void TearDown() override {
    DrainCombMahPool();
    DrainMahTilePool();
    ControlFixture::TearDown();
  }
};

inline MahTileEntry Tile(uint8_t code, uint8_t alternate = 0, uint8_t joker = 0) {
  MahTileEntry e;
  e.code = code;
  e.alternate = alternate;
  e.joker = joker;
  return e;
}

// Tile lists and melds as the table scene writes them.
inline MahTileList Tiles(std::initializer_list<uint8_t> codes) { return TableTiles(codes); }
inline CombMahData Meld(uint8_t kind, std::initializer_list<uint8_t> codes, int16_t source, int claimed = -1) {
  return TableMeld(kind, codes, source, claimed);
}

}  // namespace testing_support
