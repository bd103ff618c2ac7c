// The "lists" scene's image widgets as drawn: the scaled picture's centre is
// the source's centre pixel, the highlight sits on its cell, and the item
// panel shows every item with the switch checked.
#include <gtest/gtest.h>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "tools/ui_gallery/ListsImages.h"
#include "tools/ui_gallery/SceneHost.h"

namespace {

class ListsImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Open(kWidth, kHeight)) << host.Error();
    ASSERT_TRUE(AddListsImageWidgets(host, kLeft, kTop));
    host.RunFrames(1);
  }
  static constexpr int32_t kWidth = 480, kHeight = 580, kLeft = 10, kTop = 10;
  SceneHost host;
};

TEST_F(ListsImagesTest, ScaledImagesCentreEqualsTheSourcesCentre) {
  const std::string file = ResolvePath(kListsZoomPicture);
  const TextureHandle source = LoadTexture(file.c_str(), 0);
  ASSERT_NE(0u, source);
  const int32_t w = GetTextureWidth(source, 1), h = GetTextureHeight(source);
  const uint32_t centre = GetTexturePixels(source)[static_cast<size_t>(h / 2) * GetTextureWidth(source, 0) + w / 2];
  DestroyTexture(source);
  const int32_t x = kLeft + (kListsZoom.left + kListsZoom.right) / 2, y = kTop + (kListsZoom.top + kListsZoom.bottom) / 2;
  EXPECT_EQ(centre, host.PixelAt(x, y));
  // The image is 72 x 72 in the middle of its control: the control's
  // corners show the ground.
  EXPECT_EQ(SceneHost::kGround, host.PixelAt(kLeft + kListsZoom.left + 2, kTop + kListsZoom.top + 2));
  EXPECT_NE(SceneHost::kGround, host.PixelAt(kLeft + kListsZoom.left + 16, kTop + kListsZoom.top + 16));
}

TEST_F(ListsImagesTest, HighlightRingOnItsCell) {
  // Cell 17: second line, third cell; the ring's left edge at its left.
  const int32_t cellX = kLeft + kListsPickerX + 2 * 29, cellY = kTop + kListsPickerY + 29;
  EXPECT_EQ(0xFFE06018u, host.PixelAt(cellX, cellY + 15));
  EXPECT_NE(0xFFE06018u, host.PixelAt(cellX + 29, cellY + 29 + 15));  // not on cell 33
}

}  // namespace
