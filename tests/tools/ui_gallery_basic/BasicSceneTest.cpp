// The gallery's "basic" scene: the picture pinned in golden/basic.png (no
// text, so no font pin), and what the dump says of thumbs and digit frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "tests/support/GoldenImage.h"
#include "tests/support/TempDir.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneDump.h"
#include "tools/ui_gallery/SceneHost.h"

namespace {

// Captions in the dump are UTF-8; this file's plain literals are GBK.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

class BasicSceneTest : public testing::Test {
 protected:
  void SetUp() override {
    const GalleryScene* scene = FindGalleryScene("basic");
    ASSERT_NE(nullptr, scene);
    ASSERT_TRUE(host.Open(scene->width, scene->height)) << host.Error();
    ASSERT_TRUE(scene->build(host));
    // As ui_gallery takes its picture: drawn, then one frame.
    host.Render();
    host.RunFrame();
  }
  // Dump lines of the given class and caption, as (rectangle, visible, frame).
  std::vector<std::string> Lines(const std::string& cls, const std::string& caption) const {
    std::istringstream dump(DumpControls(*host.Root()));
    std::vector<std::string> out;
    const std::string prefix = cls + "\t" + caption + "\t";
    for (std::string line; std::getline(dump, line);)
      if (line.rfind(prefix, 0) == 0) out.push_back(line.substr(prefix.size()));
    return out;
  }
  SceneHost host;
};

TEST_F(BasicSceneTest, DrawsThePinnedPicture) {
  testing_support::TempDir dir;
  const std::string shot = dir / "basic.png";
  ASSERT_TRUE(host.SavePng(shot));
  const std::string golden = std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/tools/ui_gallery_basic/golden/basic.png";
  const std::vector<uint8_t> want = testing_support::ReadFileBytes(golden);
  const std::vector<uint8_t> got = testing_support::ReadFileBytes(shot);
  auto expected = ReadPNG(want.data(), want.size());
  auto actual = ReadPNG(got.data(), got.size());
  ASSERT_TRUE(expected) << "ui_gallery --scene basic --out " << golden << " writes the picture";
  ASSERT_TRUE(actual);
  ASSERT_EQ(expected->Width(), actual->Width());
  ASSERT_EQ(expected->Height(), actual->Height());
  int differing = 0;
  for (int32_t y = 0; y < actual->Height(); ++y)
    for (int32_t x = 0; x < actual->Width(); ++x) differing += expected->Row(y)[x] != actual->Row(y)[x];
  EXPECT_EQ(0, differing) << "pixels differ from golden/basic.png (ui_gallery --scene basic writes the new picture)";
}

TEST_F(BasicSceneTest, ThumbsSitAtZeroHalfAndFullAndRangeZeroHides) {
  const std::vector<std::string> expected = {
      // Horizontal bars of 160 at x 12: a track of 112 after the back button.
      "28,80,44,96\t1\t0", "84,100,100,116\t1\t0", "140,120,156,136\t1\t0",
      "28,140,44,156\t0\t3",  // range 0: hidden and disabled
      // Vertical bars of 100 at y 80: a track of 52.
      "190,96,206,112\t1\t0", "210,122,226,138\t1\t0", "230,148,246,164\t1\t0", "250,96,266,112\t0\t3",
      // The form view's bars: scrolled to 35 of 70 and 15 of 30.
  };
  std::vector<std::string> thumbs = Lines("uiButton", "SBTN_MOVE");
  ASSERT_EQ(expected.size() + 2, thumbs.size());
  thumbs.resize(expected.size());
  EXPECT_EQ(expected, thumbs);
  EXPECT_EQ((std::vector<std::string>{"12,200,132,260\t1\t0"}), Lines("uiCrop", "crop"));
  EXPECT_EQ((std::vector<std::string>{"-23,185,167,275\t1\t0"}), Lines("uiForm", "form"));
}

TEST_F(BasicSceneTest, DigitFramesShowTheValues) {
  std::vector<std::string> frames;
  for (const std::string& line : Lines("GUI", Utf8(u8"数字")))
    if (line.find("\t1\t") != std::string::npos) frames.push_back(line.substr(line.rfind('\t') + 1));
  // -1234 in style 1, 56789 in style 0, then the items 1 to 6.
  const std::vector<std::string> expected = {"23", "13", "14", "15", "16", "5", "6", "7", "8",
                                             "9",  "1",  "2",  "3",  "4",  "5", "6"};
  EXPECT_EQ(expected, frames);
  // The clocks at 12 and at 5 (the warning look from 5 down).
  std::vector<std::string> clock;
  for (const std::string& line : Lines("GUI", Utf8(u8"时钟数字"))) clock.push_back(line.substr(line.rfind('\t') + 1));
  EXPECT_EQ((std::vector<std::string>{"1", "2", "10", "15"}), clock);
}

TEST_F(BasicSceneTest, ButtonsAndBoxesShowTheirStates) {
  std::vector<std::string> frames;
  for (const std::string& line : Lines("uiButton", "button")) frames.push_back(line.substr(line.rfind('\t') + 1));
  EXPECT_EQ((std::vector<std::string>{"0", "1", "2", "3"}), frames);
  EXPECT_EQ((std::vector<std::string>{"412,12,428,28\t1\t0"}), Lines("uiPushButton", "unchecked"));
  EXPECT_EQ((std::vector<std::string>{"436,12,452,28\t1\t1"}), Lines("uiPushButton", "checked"));
  std::vector<std::string> radios;
  for (const std::string& line : Lines("uiPushButton", "radio")) radios.push_back(line.substr(line.rfind('\t') + 1));
  EXPECT_EQ((std::vector<std::string>{"0", "1", "0"}), radios);
}

}  // namespace
