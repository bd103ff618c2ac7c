// The gallery's table scene: colour probes at tile centres that hold no
// text, and the whole picture against a golden image pinned to the font.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/controls/mahjong/TileFixture.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/TableWidgets.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/mahjong/OutMahUI.h"
#include "ui/controls/mahjong/PlayerMahUI.h"

namespace {

// Builds the gallery's table scene in a headless window and checks it at two strengths: colour
// probes with some tolerance, which run on whatever font is present, and an exact pixel comparison
// that runs only when the font matches its pin. A third test refills another set of table widgets
// and watches the image bind counter. Golden files are found through VM_SOURCE_DIR, which must be
// set in the environment.
std::string Golden(const char* name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/ui/controls/mahjong/golden/" + name;
}

class TableScene : public testing_support::TileFixture {
 protected:
  // The size has to equal the golden picture's, since the comparison walks both with the same x
  // and y.
  TableScene() : TileFixture(1024, 738) {}
  void SetUp() override {
    TileFixture::SetUp();
    ASSERT_TRUE(BuildTableScene(host));
    host.RunFrames(3);  // as ui_gallery --frames 3
  }
  // Pixels are 0xAARRGGBB: the ground colour 0xFF20402C splits into red 0x20, green 0x40 and blue
  // 0x2C.
  static int Red(uint32_t c) { return (c >> 16) & 0xFF; }
  static int Green(uint32_t c) { return (c >> 8) & 0xFF; }
  static int Blue(uint32_t c) { return c & 0xFF; }
};

TEST_F(TableScene, TileCentresShowTheirArt) {
  struct Probe {
    const char* what;
    int32_t x, y;
    bool (*ok)(uint32_t);
  } probes[] = {
      // The left seat's concealed tiles: the green back.
      {"left hand", 37, 118, [](uint32_t c) { return Green(c) > Red(c) + 40 && Green(c) > Blue(c) + 20; }},
      // The white dragon inside its blue frame, shown large: ivory.
      {"shown tile", 512, 355, [](uint32_t c) { return Red(c) > 220 && Green(c) > 210 && Blue(c) > 170; }},
      // The alternate set's face: tinted blue.
      {"alternate tile", 596, 664, [](uint32_t c) { return Blue(c) > Red(c) + 10; }},
      // The table's own ground between the widgets.
      {"ground", 700, 700, [](uint32_t c) { return c == 0xFF20402Cu; }},
  };
  for (const Probe& p : probes) EXPECT_TRUE(p.ok(host.PixelAt(p.x, p.y))) << p.what << std::hex << " 0x" << host.PixelAt(p.x, p.y);
}

TEST_F(TableScene, MatchesTheGoldenImageOnThePinnedFont) {
  std::string identity;
  // Glyph shapes depend on the font file, so another font skips the test instead of reporting
  // differences the widgets did not cause.
  if (!testing_support::FontMatchesPin(Golden("table.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  const std::vector<uint8_t> file = testing_support::ReadFileBytes(Golden("table.png"));
  auto expected = ReadPNG(file.data(), file.size());
  ASSERT_TRUE(expected);
  ASSERT_EQ(1024, expected->Width());
  ASSERT_EQ(738, expected->Height());
  platform::headless::Framebuffer fb;
  ASSERT_TRUE(platform::headless::GetFramebuffer(host.Window(), fb));
  ASSERT_EQ(1024, fb.width);
  int differing = 0;
  // Counting gives one number on failure instead of a message per pixel; the index relies on the
  // width of 1024 asserted above.
  for (int32_t y = 0; y < 738; ++y)
    for (int32_t x = 0; x < 1024; ++x) differing += expected->Row(y)[x] != fb.pixels[static_cast<size_t>(y) * 1024 + x];
  EXPECT_EQ(0, differing) << "ui_gallery --scene table --frames 3 writes the new picture";
}

TEST_F(TableScene, RefillingTheSameTableBindsNoImages) {
  TableWidgets table;
  ASSERT_TRUE(PlaceTableWidgets(host.Root(), &table));
  FillTableWidgets(table);
  host.RunFrame();
  // Read after a first fill and frame, so binds made for the new widgets fall into the baseline;
  // three more fills must add none.
  const uint64_t binds = MahTileBindCount();
  for (int i = 0; i < 3; ++i) {
    FillTableWidgets(table);
    host.RunFrame();
  }
  EXPECT_EQ(binds, MahTileBindCount());
  // Still 23 after four fills: each one replaces the discards instead of adding to them.
  EXPECT_EQ(23, table.discards[1]->Rows()[0]->GetTileCount() + table.discards[1]->Rows()[1]->GetTileCount() +
                    table.discards[1]->Rows()[2]->GetTileCount());
}

}  // namespace
