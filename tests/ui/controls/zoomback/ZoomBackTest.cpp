// The zoom-back image: own and scaled sizes, the layer centred, one
// registration per control however many images it shows, and the failures.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/GraphicsPools.h"
#include "engine/graphics/ImageCodecs.h"
#include "engine/resources/ResourceManager.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/TempDir.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiQuadCtrl.h"

namespace {

class ZoomBackTest : public testing_support::ControlFixture {
 protected:
  // A PNG of w x h: a blue ground with a red square of a quarter of the
  // size in the middle.
  std::string Png(const std::string& name, int32_t w, int32_t h) {
    const TextureHandle t = CreateTexture(w, h, 0xFF2040C0);
    FillTextureRect(t, w * 3 / 8, h * 3 / 8, w / 4, h / 4, 0xFFE02020);
    const std::string path = dir / name;
    EXPECT_EQ(1, SaveTexture(t, path.c_str(), kImagePNG, 0));
    DestroyTexture(t);
    return path;
  }
  ZoomBackUI* Make(int32_t w, int32_t h) {
    auto* z = new ZoomBackUI;
    EXPECT_EQ(1, z->Create("zoom", w, h, nullptr, 0));
    return Add(z, 10, 10);
  }
  static int Number(const std::string& registered) { return std::stoi(registered.substr(9)); }
  static std::string Name(int n) { return "BackImage" + std::to_string(n); }
  static uint32_t LiveTextures() { return GetGraphicsPools().textures.Count(); }

  testing_support::TempDir dir;
};

TEST_F(ZoomBackTest, OwnSizeTakesTheImagesSize) {
  ZoomBackUI* z = Make(100, 100);
  ASSERT_EQ(1, z->SetImage(Png("a.png", 48, 48).c_str(), 0, 0));
  EXPECT_EQ(48, z->GetWidth());
  EXPECT_EQ(48, z->GetHeight());
  ASSERT_NE(nullptr, z->GetLayer());
  EXPECT_EQ(48, z->GetLayer()->GetWidth());
  EXPECT_EQ(0, z->GetLayer()->GetX());
  EXPECT_EQ(1, ResourceExists(kResTexture, z->GetRegisteredName().c_str()));
}

TEST_F(ZoomBackTest, ScaledImageIsCentredAndItsSourceGivenBack) {
  ZoomBackUI* z = Make(100, 100);
  const std::string file = Png("b.png", 96, 96);
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  const int first = Number(z->GetRegisteredName());
  ASSERT_EQ(1, z->SetImage(file.c_str(), 60, 60));
  EXPECT_EQ(96, z->GetWidth());  // keeps its size
  uiQuadCtrl* layer = z->GetLayer();
  EXPECT_EQ(60, layer->GetWidth());
  EXPECT_EQ(60, layer->GetHeight());
  EXPECT_EQ(18, layer->GetX());
  EXPECT_EQ(18, layer->GetY());
  // The second image was registered under the next number and given back
  // after the copy, as the first was when it was replaced.
  EXPECT_TRUE(z->GetRegisteredName().empty());
  EXPECT_EQ(0, ResourceExists(kResTexture, Name(first).c_str()));
  EXPECT_EQ(0, ResourceExists(kResTexture, Name(first + 1).c_str()));
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  EXPECT_EQ(first + 2, Number(z->GetRegisteredName()));
}

TEST_F(ZoomBackTest, LayerCentredAtTwentyOnAHundredSquare) {
  ZoomBackUI* z = Make(100, 100);
  ASSERT_EQ(1, z->SetImage(Png("c.png", 48, 48).c_str(), 60, 60));
  EXPECT_EQ(100, z->GetWidth());
  EXPECT_EQ(20, z->GetLayer()->GetX());
  EXPECT_EQ(20, z->GetLayer()->GetY());
  // A later resize keeps the image at its size, centred: the layer never
  // shows more than the scaled texture holds.
  z->SetSize(120, 120);
  EXPECT_EQ(60, z->GetLayer()->GetWidth());
  EXPECT_EQ(30, z->GetLayer()->GetX());
}

TEST_F(ZoomBackTest, ScaledCentreEqualsTheSourcesCentre) {
  ZoomBackUI* z = Make(100, 100);
  ASSERT_EQ(1, z->SetImage(Png("d.png", 96, 96).c_str(), 60, 60));
  host.Render();
  // Control at (10, 10), layer at (20, 20) in it, centre (30, 30) of the layer.
  EXPECT_EQ(0xFFE02020u, host.PixelAt(60, 60));
  EXPECT_EQ(0xFF2040C0u, host.PixelAt(32, 32));
}

TEST_F(ZoomBackTest, AHundredImagesLeaveOneRegistration) {
  ZoomBackUI* z = Make(64, 64);
  const std::string file = Png("e.png", 16, 16);
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  const int first = Number(z->GetRegisteredName());
  const uint32_t textures = LiveTextures();
  for (int i = 1; i < 100; ++i) ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  for (int i = 1; i < 100; i += 2) ASSERT_EQ(1, z->SetImage(file.c_str(), 32, 32));  // scaled ones too
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  const int last = Number(z->GetRegisteredName());
  EXPECT_EQ(first + 150, last);  // every image a new name
  int listed = 0;
  for (int n = first; n <= last; ++n) listed += ResourceExists(kResTexture, Name(n).c_str());
  EXPECT_EQ(1, listed);
  EXPECT_EQ(textures, LiveTextures());
  // Destroying the control gives the last one back.
  host.Root()->RemoveChild(z, 1);
  host.RunFrame();
  EXPECT_EQ(0, ResourceExists(kResTexture, Name(last).c_str()));
  EXPECT_EQ(textures - 1, LiveTextures());
}

TEST_F(ZoomBackTest, FailuresAnswerZero) {
  ZoomBackUI* z = Make(100, 100);
  const std::string file = Png("f.png", 20, 20);
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  const int first = Number(z->GetRegisteredName());
  const uint32_t textures = LiveTextures();
  EXPECT_EQ(0, z->SetImage("", 0, 0));
  EXPECT_EQ(0, z->SetImage(nullptr, 0, 0));
  EXPECT_EQ(Name(first), z->GetRegisteredName());  // nothing changed
  EXPECT_EQ(0, z->SetImage((dir / "missing.png").c_str(), 0, 0));
  EXPECT_EQ(0u, z->GetTexture());  // the earlier image is gone
  EXPECT_EQ(0, ResourceExists(kResTexture, Name(first).c_str()));
  // Only one side given: refused, and the loaded source is given back.
  EXPECT_EQ(0, z->SetImage(file.c_str(), 60, 0));
  EXPECT_EQ(0, ResourceExists(kResTexture, Name(first + 1).c_str()));
  EXPECT_EQ(0, z->SetImage(file.c_str(), -5, 10));
  EXPECT_EQ(textures - 1, LiveTextures());
  // The missing file did not use up a number.
  ASSERT_EQ(1, z->SetImage(file.c_str(), 0, 0));
  EXPECT_EQ(first + 3, Number(z->GetRegisteredName()));
}

TEST_F(ZoomBackTest, ImageBeforeJoiningAWindowHasNoLayerYet) {
  ZoomBackUI z;
  ASSERT_EQ(1, z.Create("zoom", 50, 50, nullptr, 0));
  EXPECT_EQ(1, z.SetImage(Png("g.png", 10, 10).c_str(), 20, 20));
  EXPECT_EQ(nullptr, z.GetLayer());
  EXPECT_EQ(20, GetTextureWidth(z.GetTexture(), 1));
}

}  // namespace
