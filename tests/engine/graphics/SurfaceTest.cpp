// The window surface: scenes, the dirty list and its merge, recording and
// playback into dirty rectangles only, presenting to the headless
// framebuffer, showing and hiding, captures and screenshots.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/LineOps.h"
#include "engine/graphics/Surface.h"
#include "platform/FileSystem.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/engine/graphics/ImageTestFiles.h"
#include "tests/support/TempDir.h"

namespace {

class SurfaceTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(StartGraphics(), 1);
    handle = CreateSurface(&window, 64, 48);
    ASSERT_NE(handle, 0u);
    surface = GetSurface(handle);
    canvas = surface->WindowCanvas();
  }
  void TearDown() override { EXPECT_EQ(DestroySurface(handle), 1); }

  Bitmap& Pixels() { return *canvas->GetBitmap(); }
  // One frame: the dirty list is what the test added.
  template <class Draw>
  void Frame(Draw draw) {
    ASSERT_EQ(surface->BeginScene(0), 1);
    draw();
    surface->EndScene();
  }
  void Settle() {  // draw a black frame everywhere and present it
    surface->InvalidateAll();
    Frame([&] { surface->FillRect(nullptr, 0, 0, 64, 48, 0, 0xFF000000); });
    surface->Present(nullptr, 0);
  }

  int window = 0;
  SurfaceHandle handle = 0;
  ISurface* surface = nullptr;
  CanvasDC* canvas = nullptr;
};

TEST_F(SurfaceTest, ScenesAndBlendModes) {
  ASSERT_EQ(surface->BeginScene(0), 1);
  EXPECT_EQ(surface->BeginScene(0), 0);  // logged, no box
  EXPECT_TRUE(surface->InScene());
  EXPECT_EQ(surface->SetBlendMode(5), 0);
  EXPECT_EQ(surface->GetBlendMode(), 1);
  EXPECT_EQ(surface->SetBlendMode(2), 1);
  EXPECT_EQ(surface->SetBlendMode(1), 2);
  EXPECT_EQ(surface->EndScene(), 1);
  EXPECT_EQ(surface->GetFont(), surface->GetDefaultFont());
  EXPECT_EQ(surface->SetFont(7), 0u);
  EXPECT_EQ(surface->GetFont(), 7u);
}

TEST_F(SurfaceTest, DirtyListAddAndMerge) {
  surface->Present(nullptr, 0);  // empties the start-up dirty list
  surface->Invalidate(0, 0, 10, 10);
  surface->Invalidate(10, 0, 10, 10);
  EXPECT_EQ(surface->GetDirtyCount(), 2u);  // touching is not overlapping
  Rect last;
  const Rect third{5, 5, 15, 15};
  surface->InvalidateRect(&third, &last);
  EXPECT_EQ(last, (Rect{10, 0, 20, 10}));
  EXPECT_EQ(canvas->Dirty().At(0), (Rect{0, 0, 15, 15}));
  Frame([] {});
  EXPECT_EQ(canvas->Dirty().At(0), Rect{});
  EXPECT_EQ(canvas->Dirty().At(1), (Rect{0, 0, 20, 15}));
  surface->Present(nullptr, 0);
  surface->Invalidate(60, 40, 10, 10);
  EXPECT_EQ(canvas->Dirty().At(0), (Rect{60, 40, 64, 48}));  // cut to the bounds
  surface->Invalidate(100, 100, 5, 5);
  EXPECT_EQ(surface->GetDirtyCount(), 1u);  // wholly outside adds nothing
}

TEST_F(SurfaceTest, ThirtyThirdRectangleJoinsTheNearest) {
  surface->Present(nullptr, 0);
  for (int i = 0; i < 32; ++i) surface->Invalidate((i % 8) * 8, (i / 8) * 8, 2, 2);
  EXPECT_EQ(surface->GetDirtyCount(), 32u);
  surface->Invalidate(19, 9, 2, 2);  // nearest centre: the entry at (16, 8)
  EXPECT_EQ(surface->GetDirtyCount(), 32u);
  EXPECT_EQ(canvas->Dirty().At(10), (Rect{16, 8, 21, 11}));
  EXPECT_EQ(canvas->Dirty().Last(), 10u);
}

TEST_F(SurfaceTest, PlaybackDrawsOnlyInsideDirtyRectangles) {
  Settle();
  surface->Invalidate(0, 0, 8, 8);
  surface->Invalidate(20, 0, 8, 8);
  Frame([&] {
    surface->FillRect(nullptr, 0, 0, 64, 8, 0, 0x80FFFFFF);  // crosses both rectangles
  });
  EXPECT_EQ(Pixels().Row(2)[2], 0xFF7F7F7Fu);   // blended once in the first
  EXPECT_EQ(Pixels().Row(2)[22], 0xFF7F7F7Fu);  // and once in the second
  EXPECT_EQ(Pixels().Row(2)[12], 0xFF000000u);  // not dirty: last frame's pixel
  surface->Present(nullptr, 0);
  platform::headless::Framebuffer fb;
  ASSERT_TRUE(platform::headless::GetFramebuffer(&window, fb));
  EXPECT_EQ(fb.width, 64);
  EXPECT_EQ(fb.lastRects.size(), 2u);
  EXPECT_EQ(fb.pixels[2 * 64 + 22], 0xFF7F7F7Fu);
  EXPECT_EQ(surface->GetDirtyCount(), 0u);
  // One pixel read alone: the same, inside the picture only.
  uint32_t pixel = 0;
  EXPECT_TRUE(platform::headless::ReadPixel(&window, 22, 2, pixel));
  EXPECT_EQ(pixel, 0xFF7F7F7Fu);
  const struct {
    int32_t x, y;
    bool inside;
  } probes[] = {{0, 0, true}, {-1, 0, false}, {0, -1, false}, {fb.width - 1, fb.height - 1, true},
                {fb.width, 0, false}, {0, fb.height, false}};
  for (const auto& p : probes) {
    pixel = 1;
    EXPECT_EQ(platform::headless::ReadPixel(&window, p.x, p.y, pixel), p.inside) << p.x << "," << p.y;
    if (p.inside) {
      EXPECT_EQ(pixel, fb.pixels[static_cast<size_t>(p.y * fb.width + p.x)]) << p.x << "," << p.y;
    }
  }
}

// A fill with a frame plays as the fill blended, then the frame's lines
// blended over it, whatever the playback leaves out as already drawn.
TEST_F(SurfaceTest, FramedFillsGiveTheFillThenTheFrame) {
  struct Case {
    const char* name;
    int32_t x, y, w, h;
    Color32 frame, fill;
  } cases[] = {
      {"frame of the fill's opaque colour", 3, 2, 20, 10, 0xFF336699, 0xFF336699},
      {"one pixel", 3, 2, 1, 1, 0xFF336699, 0xFF336699},
      {"no width: the lines stand left of x", 3, 2, 0, 10, 0xFF336699, 0xFF336699},
      {"no height: the lines stand above y", 3, 2, 20, 0, 0xFF336699, 0xFF336699},
      {"fill not quite opaque", 3, 2, 20, 10, 0xFE336699, 0xFE336699},
      {"another colour", 3, 2, 20, 10, 0xFF996633, 0xFF336699},
      {"half-clear frame", 3, 2, 20, 10, 0x80996633, 0xFF336699},
      {"past the canvas", 50, 40, 30, 30, 0xFF336699, 0xFF336699},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settle();
    surface->InvalidateAll();
    Frame([&] { EXPECT_EQ(surface->FillRect(nullptr, c.x, c.y, c.w, c.h, c.frame, c.fill), 1); });
    Bitmap expected(64, 48, 0xFF000000);
    // (BlendRect reads a size of 0 as "to the edge"; the fill of a command is empty then.)
    if (c.w > 0 && c.h > 0) expected.BlendRect(c.x, c.y, c.w, c.h, c.fill);
    DrawFrame(expected, c.x, c.y, c.x + c.w - 1, c.y + c.h - 1, c.frame, Rect{0, 0, 64, 48});
    int wrong = 0;
    for (int32_t y = 0; y < 48; ++y)
      for (int32_t x = 0; x < 64; ++x) wrong += Pixels().Row(y)[x] != expected.Row(y)[x] ? 1 : 0;
    EXPECT_EQ(wrong, 0);
  }
}

TEST_F(SurfaceTest, ImagesAtNaturalSizeRepeatedAndWithBackColour) {
  const TextureHandle t = CreateTexture(10, 10, 0xFFFF0000);
  GetTexturePixels(t)[0] = 0xFF00FF00;  // marks each tile's corner
  TextureRegion region{t, 0, 0, 10, 10, 255};
  Settle();
  surface->InvalidateAll();
  Frame([&] {
    EXPECT_EQ(surface->DrawImage(nullptr, 0, 0, 30, 0, 0, 0, &region), 1);   // natural size
    EXPECT_EQ(surface->DrawImage(nullptr, 0, 20, 25, 10, 0, 0, &region), 1); // repeated
    region.alpha = 128;
    EXPECT_EQ(surface->DrawImage(nullptr, 40, 0, 0, 0, 0, 0x800000FF, &region), 1);
  });
  EXPECT_EQ(Pixels().Row(0)[9], 0xFFFF0000u);
  EXPECT_EQ(Pixels().Row(0)[10], 0xFF000000u);  // natural size: 10 wide
  EXPECT_EQ(Pixels().Row(20)[10], 0xFF00FF00u);
  EXPECT_EQ(Pixels().Row(20)[20], 0xFF00FF00u);
  EXPECT_EQ(Pixels().Row(21)[24], 0xFFFF0000u);
  EXPECT_EQ(Pixels().Row(21)[25], 0xFF000000u);  // the last column is 5 wide
  // Back colour first (0x7F blue), then red at a' = 128 over it.
  EXPECT_EQ(Pixels().Row(5)[45], 0xFF7F003Fu);
  EXPECT_EQ(DestroyTexture(t), 1);
}

TEST_F(SurfaceTest, RecordingRules) {
  const TextureHandle t = CreateTexture(4, 4, 0xFFFFFFFF);
  TextureRegion region{t, 0, 0, 4, 4, 255};
  Settle();
  surface->InvalidateAll();
  Frame([&] {
    EXPECT_EQ(surface->FillRect(nullptr, 0, 0, 5, 5, 0, 0), 0);  // both colours transparent
    EXPECT_EQ(surface->DrawText(nullptr, 0, 0, 0, 0, 0, 0, "abc", 0), 0);  // text colour 0
    EXPECT_EQ(surface->DrawImage(nullptr, -50, 0, 0, 0, 0, 0, &region), 0);  // off the canvas
    TextureRegion bad = region;
    bad.w = 0;
    EXPECT_EQ(surface->DrawImage(nullptr, 0, 0, 0, 0, 0, 0, &bad), 0);
    surface->SetClip(0, 0, 10, 10);
    const Rect away{30, 30, 40, 40};
    EXPECT_EQ(surface->DrawLine(&away, 0, 0, 5, 5, 0xFFFFFFFF), 1);  // hidden by the clip
    EXPECT_EQ(canvas->Recording().CommandCount(), 0u);
    surface->SetClip(0, 0, 0, 0);  // no clip
    // Colour with rgb but alpha 0: recorded, draws nothing.
    EXPECT_EQ(surface->DrawImage(nullptr, 0, 0, 0, 0, 0x00FF0000, 0, &region), 1);
    // A text colour of alpha 0 with a back colour: only the cells.
    EXPECT_EQ(surface->DrawText(nullptr, 0, 20, 0, 0, 0x00FFFFFF, 0xFF0000FF, "abcdef", 3), 1);
    EXPECT_EQ(canvas->Recording().CommandCount(), 2u);
  });
  EXPECT_EQ(Pixels().Row(1)[1], 0xFF000000u);
  EXPECT_EQ(Pixels().Row(25)[17], 0xFF0000FFu);
  EXPECT_EQ(Pixels().Row(25)[18], 0xFF000000u);  // three characters only
  DestroyTexture(t);
}

TEST_F(SurfaceTest, AFullRecordingRefusesFurtherCommands) {
  ASSERT_EQ(surface->BeginScene(0), 1);
  for (int i = 0; i < 32768; ++i) ASSERT_EQ(surface->DrawLine(nullptr, 0, 0, 1, 1, 0xFFFFFFFF), 1) << i;
  EXPECT_EQ(surface->DrawLine(nullptr, 0, 0, 1, 1, 0xFFFFFFFF), 0);
  EXPECT_EQ(surface->FillRect(nullptr, 0, 0, 1, 1, 0, 0xFFFFFFFF), 0);
  surface->EndScene();
  ASSERT_EQ(surface->BeginScene(0), 1);  // a new recording starts empty
  EXPECT_EQ(surface->DrawLine(nullptr, 0, 0, 1, 1, 0xFFFFFFFF), 1);
  surface->EndScene();
}

TEST_F(SurfaceTest, HidingAndShowing) {
  Settle();
  surface->SetShown(0);
  surface->Invalidate(0, 0, 4, 4);
  Frame([&] { surface->FillRect(nullptr, 0, 0, 4, 4, 0, 0xFFFFFFFF); });
  surface->Present(nullptr, 0);  // the present after hiding still copies
  platform::headless::Framebuffer fb;
  ASSERT_TRUE(platform::headless::GetFramebuffer(&window, fb));
  EXPECT_EQ(fb.pixels[0], 0xFFFFFFFFu);
  surface->Invalidate(4, 4, 4, 4);
  Frame([&] { surface->FillRect(nullptr, 0, 0, 64, 48, 0, 0xFF00FF00); });
  EXPECT_EQ(Pixels().Row(5)[5], 0xFF000000u);  // hidden: nothing drawn
  surface->SetShown(1);
  EXPECT_EQ(canvas->Dirty().At(0), (Rect{0, 0, 64, 48}));
}

TEST_F(SurfaceTest, CapturesAndResize) {
  Settle();
  EXPECT_EQ(surface->CaptureRect(0, 0, 0, 5), 0u);
  const TextureHandle t = surface->CaptureRect(60, 44, 10, 10);  // partly outside
  ASSERT_NE(t, 0u);
  EXPECT_EQ(GetTexturePixels(t)[0], 0xFF000000u);
  EXPECT_EQ(GetTexturePixels(t)[5], 0u);  // outside the canvas: not copied
  DestroyTexture(t);
  const Bitmap* before = canvas->GetBitmap();
  EXPECT_EQ(surface->Resize(32, 16), 1);
  EXPECT_EQ(canvas->GetBitmap(), before);  // the larger memory is kept
  EXPECT_EQ(surface->GetWidth(), 32);
  EXPECT_EQ(surface->Resize(0, 16), 0);
}

TEST_F(SurfaceTest, ScreenshotsTakeTheFirstUnusedNumber) {
  const testing_support::TempDir shots;  // removed with what the test saved in it
  const std::string folder = shots.Path();
  ASSERT_FALSE(folder.empty());
  const std::string oldBase = GetBaseDir();
  ASSERT_EQ(SetBaseDir(folder.c_str()), 1);
  Settle();
  for (const char* name : {"/Shot000.BMP", "/Shot002.BMP"}) {
    std::FILE* f = std::fopen((folder + name).c_str(), "wb");
    ASSERT_TRUE(f);
    std::fclose(f);
  }
  EXPECT_EQ(surface->SaveScreenshot(nullptr, '"'), 1);
  EXPECT_TRUE(platform::FileExists(folder + "/Shot001.BMP"));
  EXPECT_EQ(ReadWholeFile(folder + "/Shot002.BMP").size(), 0u);  // not overwritten
  EXPECT_EQ(surface->SaveScreenshot(nullptr, '#'), 1);
  EXPECT_TRUE(platform::FileExists(folder + "/Shot000.PNG"));
  const std::string given = folder + "/given.tga";
  EXPECT_EQ(surface->SaveScreenshot(given.c_str(), '%'), 1);
  EXPECT_TRUE(platform::FileExists(given));
  SetBaseDir(oldBase.c_str());
}

}  // namespace
