#pragma once
// The command test bed (CommandSection.h) under a headless window with the
// data set. Records are written byte by byte here, never through the code
// under test; Signature() renders what a command may change.
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/gui/GUI.h"
#include "engine/gui/uiTextCtrl.h"
#include "tests/support/TempDir.h"
#include "tests/ui/binding/commands/CommandSection.h"
#include "tests/ui/controls/mahjong/TileFixture.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/controls/GUIEx.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/uiAngleFontDraw.h"
#include "ui/controls/uiBorderFontDraw.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiClock.h"
#include "ui/controls/ListItemContainer.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMahClock.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"

namespace command_test {

// A record as the senders write it: zero-filled, fields put at offsets.
struct Record {
  explicit Record(size_t size, const std::string& keyword = "") : bytes(size, 0) {
    std::memcpy(bytes.data(), keyword.data(), std::min<size_t>(keyword.size(), 64));
  }
  Record& U8(size_t at, uint8_t v) {
    bytes.at(at) = v;
    return *this;
  }
  Record& I16(size_t at, int16_t v) {
    for (int i = 0; i < 2; ++i) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint16_t>(v) >> (8 * i));
    return *this;
  }
  Record& I32(size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes.at(at + i) = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    return *this;
  }
  Record& Text(size_t at, const std::string& text) {
    std::memcpy(&bytes.at(at), text.data(), text.size());
    return *this;
  }
  // A tile's four bytes: code, selected, alternate set, joker frame.
  Record& Tile(size_t at, uint8_t code, uint8_t selected = 0, uint8_t alternate = 0, uint8_t joker = 0) {
    return U8(at, code).U8(at + 1, selected).U8(at + 2, alternate).U8(at + 3, joker);
  }
  int16_t ReadI16(size_t at) const { return static_cast<int16_t>(bytes.at(at) | bytes.at(at + 1) << 8); }
  int32_t ReadI32(size_t at) const {
    return static_cast<int32_t>(bytes.at(at) | bytes.at(at + 1) << 8 | bytes.at(at + 2) << 16 |
                                static_cast<uint32_t>(bytes.at(at + 3)) << 24);
  }
  void* data() { return bytes.data(); }
  int32_t size() const { return static_cast<int32_t>(bytes.size()); }

  std::vector<uint8_t> bytes;
};

class CommandSection : public testing_support::TileFixture {
 protected:
  CommandSection() : TileFixture(1024, 738) {}
  void SetUp() override {
    TileFixture::SetUp();
    const std::string path = dir_.Write("Commands.xml", kCommandSectionLayout);
    ASSERT_EQ(1, lib_.Load(path.c_str(), "S", host.Root()));
    ASSERT_TRUE(lib_.AddDirectControls(host.Root()));
  }
  void TearDown() override {
    lib_.Unload();
    lib_.direct.clear();  // the scene root owns the direct controls
    DrainCardPool();
    TileFixture::TearDown();
  }
  GUI* Find(const std::string& keyword) { return lib_.FindControlFromRoot(keyword.c_str()); }
  int Send(uint32_t code, Record& r) { return lib_.Command(code, r.data(), r.size()); }

  testing_support::TempDir dir_;
  CommandLibrary lib_;
};

// What a command may change in a control and below it.
std::string Signature(const GUI* control);

}  // namespace command_test
