// A tile art file whose every number but the ids is at an edge of the
// layout range or far past it: the data set's own file with one more art
// group per value, a whole table's tile widgets drawn with each group.
// Offsets are read within the layout range; nothing wraps, whatever the
// widgets add them to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>

#include "tests/support/TempDir.h"
#include "tools/ui_gallery/SceneHost.h"
#include "tools/ui_gallery/TableWidgets.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/MahArtConfig.h"
#include "ui/controls/mahjong/MahTileUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/mahjong/ShowingMahjong.h"
#include "ui/controls/mahjong/WallMahUI.h"
#include "ui/controls/mahjong/WidgetPools.h"

namespace {

constexpr int32_t kLimit = 1 << 24;
constexpr uint32_t kGround = 0xFF20402Cu;  // the scene's ground

struct Row {
  const char* text;
  int32_t offset;  // what the text reads as, and its negation as -offset
};
const Row kRows[] = {
    {"16777216", kLimit},     {"16777217", kLimit},     {"-16777216", -kLimit},     {"-16777217", -kLimit},
    {"2147483647", kLimit},   {"2147483648", kLimit},   {"-2147483648", -kLimit},   {"-2147483649", -kLimit},
    {"100000000000000000000", kLimit},                   {"-100000000000000000000", -kLimit},
};
constexpr int kFirstGroup = 20;

std::string Negated(const std::string& value) { return value[0] == '-' ? value.substr(1) : "-" + value; }

// The data set's group 1 again as group id, every number but the ids set to
// value: points to "value,-value" (a shadow's start to "-value,value", so
// that it spans twice the range), the 8-bit counts and spacings to value.
std::string GroupWith(const std::string& group1, int id, const std::string& value) {
  static const std::regex kNumber(R"re(\b(\w+)="(-?\d+)(,\s*-?\d+)?")re");
  std::string out;
  auto last = group1.cbegin();
  for (std::sregex_iterator it(group1.begin(), group1.end(), kNumber), end; it != end; ++it) {
    const std::smatch& m = *it;
    out.append(last, m[0].first);
    const std::string name = m[1];
    if (name == "GroupID")
      out += "GroupID=\"" + std::to_string(id) + "\"";
    else if (name == "GatherID")
      out += m.str(0);
    else if (!m[3].matched)
      out += name + "=\"" + value + "\"";
    else if (name == "ShadowStartOffset")
      out += name + "=\"" + Negated(value) + "," + value + "\"";
    else
      out += name + "=\"" + value + "," + Negated(value) + "\"";
    last = m[0].second;
  }
  out.append(last, group1.cend());
  return out;
}

class MahArtRange : public ::testing::Test {
 protected:
  // A data folder of links to the data set, with the tile art file written
  // anew: the data set's own and a group per row.
  void SetUp() override {
    ASSERT_FALSE(MahArt().GroupsTried()) << "the tile art was loaded before: run this suite in a process of its own";
    const std::filesystem::path data = std::getenv("VM_DATA_DIR");
    const std::string art = testing_support::TempDir::Read((data / "MahjongConfig.xml").string());
    const size_t from = art.find("<MahGroup GroupID=\"1\"");
    const size_t to = art.find("</MahGroup>", from);
    ASSERT_NE(std::string::npos, to);
    const std::string group1 = art.substr(from, to + 11 - from);
    std::string groups;
    for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
      groups += GroupWith(group1, kFirstGroup + i, kRows[i].text);
    dir_.Write("MahjongConfig.xml", art.substr(0, to + 11) + groups + art.substr(to + 11));
    for (const auto& entry : std::filesystem::directory_iterator(data))
      if (entry.path().filename() != "MahjongConfig.xml")
        std::filesystem::create_symlink(entry.path(), dir_ / entry.path().filename().string());
    ASSERT_TRUE(host_.Open(1024, 738, 1000, dir_.Path())) << host_.Error();
  }
  void TearDown() override {
    DrainWidgetPools();
    host_.Close();
  }

  testing_support::TempDir dir_;
  SceneHost host_;
};

TEST_F(MahArtRange, OffsetsAtAndPastTheEdgesAreKeptInRangeAndTheTableIsDrawn) {
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    const int group = kFirstGroup + i;
    SCOPED_TRACE(row.text);
    TableWidgets table;
    ASSERT_TRUE(PlaceTableWidgets(host_.Root(), &table, static_cast<uint8_t>(group)));
    FillTableWidgets(table);
    host_.RunFrames(3);

    const MahGroupRecord* g = FindMahGroup(group);
    ASSERT_NE(nullptr, g);
    const MahPoint offset{row.offset, -row.offset};
    EXPECT_EQ(offset, g->shadowShowingMah);
    ASSERT_EQ(14u, g->gathers.size());
    for (const auto& [id, gather] : g->gathers) {
      SCOPED_TRACE(int(id));
      for (const MahPoint& p : {gather.faceOffset, gather.jokerOffset, gather.shadowEnd}) EXPECT_EQ(offset, p);
      EXPECT_EQ(MahPoint({-row.offset, row.offset}), gather.shadowStart);
    }
    // The own hand's first tile: its face lies the offset away from it, the
    // body where it was, and drawn.
    const MahTileUI* tile = table.areas[1]->GetMainHand()->MainTiles().at(0);
    const GuiPoint at = tile->GetWindowPos();
    EXPECT_EQ(int64_t{at.x} + offset.x, tile->FaceLayer()->GetWindowPos().x);
    EXPECT_EQ(int64_t{at.y} + offset.y, tile->FaceLayer()->GetWindowPos().y);
    EXPECT_EQ(at, tile->BlockLayer()->GetWindowPos());
    EXPECT_NE(kGround, host_.PixelAt(at.x + tile->GetWidth() / 2, at.y + tile->GetHeight() / 2));
    // Under the own hand, a shadow starting the range before the row and
    // ending the range past it spans twice the range.
    const HandMahUI* hand = table.areas[1]->GetMainHand();
    const GUI* head = hand->ShadowPiece(0);
    const GUI* tail = hand->ShadowPiece(2);
    if (row.offset > 0) {
      EXPECT_EQ(-row.offset, head->GetX());
      EXPECT_EQ(int64_t{hand->GetWidth()} + row.offset, int64_t{tail->GetX()} + tail->GetWidth());
    }

    GUI* const widgets[] = {table.areas[0],    table.areas[1],    table.areas[2],    table.areas[3],
                            table.discards[0], table.discards[1], table.discards[2], table.discards[3],
                            table.walls[0],    table.walls[1],    table.walls[2],    table.walls[3],
                            table.shown};
    for (GUI* w : widgets) host_.Root()->RemoveChild(w, 1);
    host_.RunFrame();
  }
}

}  // namespace
