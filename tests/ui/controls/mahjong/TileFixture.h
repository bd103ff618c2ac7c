#pragma once
// The control test bed for the tile widgets: pooled tiles and melds hold
// images of the window's resources, so the pools are emptied before the
// window closes.
#include "tests/support/ControlFixture.h"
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

inline MahTileList Tiles(std::initializer_list<uint8_t> codes) {
  MahTileList list;
  for (uint8_t c : codes) list.push_back(Tile(c));
  return list;
}

inline CombMahData Meld(uint8_t kind, std::initializer_list<uint8_t> codes, int16_t source, int claimed = -1) {
  CombMahData m;
  m.kind = kind;
  m.list1 = Tiles(codes);
  m.source = source;
  if (claimed >= 0) m.list3 = Tiles({static_cast<uint8_t>(claimed)});
  return m;
}

}  // namespace testing_support
