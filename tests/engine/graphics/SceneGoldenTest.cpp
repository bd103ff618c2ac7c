// The scripted scene of the render_scene tool against golden images: the
// scene without text must match byte for byte; the one with text is pinned
// to the font file it was made with and skipped on another font file.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/support/GoldenImage.h"
#include "tools/render_scene/Scene.h"

namespace {

std::string Golden(const char* name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/engine/graphics/golden/" + name;
}

void ExpectSceneMatches(bool withText, const char* golden) {
  ASSERT_EQ(StartGraphics(), 1);
  int window = 0;
  const SurfaceHandle handle = CreateSurface(&window, kSceneWidth, kSceneHeight);
  ASSERT_NE(handle, 0u);
  const SceneTextures textures = CreateSceneTextures();
  RenderScene(*GetSurface(handle), textures, withText);
  platform::headless::Framebuffer fb;
  ASSERT_TRUE(platform::headless::GetFramebuffer(&window, fb));
  EXPECT_EQ(fb.presentCount, 2u);
  EXPECT_EQ(fb.lastRects.size(), 2u);  // the second frame presents its two dirty rectangles only
  ReleaseScene(textures);
  DestroySurface(handle);

  const std::vector<uint8_t> file = testing_support::ReadFileBytes(Golden(golden));
  auto expected = ReadPNG(file.data(), file.size());
  ASSERT_TRUE(expected) << golden;
  ASSERT_EQ(expected->Width(), fb.width);
  ASSERT_EQ(expected->Height(), fb.height);
  int differing = 0;
  for (int32_t y = 0; y < fb.height; ++y)
    for (int32_t x = 0; x < fb.width; ++x)
      differing += expected->Row(y)[x] != fb.pixels[static_cast<size_t>(y) * fb.width + x];
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden << " (render_scene writes the new image)";
}

TEST(SceneGolden, WithoutTextIsByteExact) { ExpectSceneMatches(false, "scene.png"); }

TEST(SceneGolden, WithTextMatchesOnThePinnedFont) {
  std::string identity;
  if (!testing_support::FontMatchesPin(Golden("scene_text.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  ExpectSceneMatches(true, "scene_text.png");
}

}  // namespace
