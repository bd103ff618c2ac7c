// The skin control in a headless window: each piece of the bound animation
// is drawn where its place in the skin puts it, checked in the pixels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "engine/gui/uiStyleCtrl.h"
#include "engine/resources/ResourceManager.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "tests/support/TempDir.h"

namespace {

// Nine 4 x 4 cells of a 12 x 12 texture, each its own colour.
Color32 CellColour(int i) { return 0xFF000000u | uint32_t(20 + 25 * i) << 16 | uint32_t(200 - 20 * i) << 8 | 0x40u; }

// Each test gets its own 60 x 50 window, while the texture and the skins are registered once in
// the resource manager that the tests share.
class StyleCtrlTest : public testing::Test {
 protected:
  void SetUp() override {
    platform::SelectBackend("headless");
    StartGraphics();
    ResourceManager& rm = GetResourceManager();
    if (!rm.IsInitialised()) {
      ASSERT_EQ(rm.Init(), 1);
    }
    // A later test in the same process finds "cells" already registered and skips the whole block.
    // The skins are added under the same condition, so they have to be registered together with
    // the texture.
    if (!rm.ResourceExists(kResTexture, "cells")) {
      TextureHandle t = CreateTexture(12, 12, 0);
      for (int i = 0; i < 9; ++i) FillTextureRect(t, 4 * (i % 3), 4 * (i / 3), 4, 4, CellColour(i));
      const std::string png = dir_ / "cells.png";
      ASSERT_NE(SaveTexture(t, png.c_str(), '#', 0), 0);
      DestroyTexture(t);
      ASSERT_EQ(AddResInfo(kResTexture, "cells", png.c_str(), 0), 1);
      // Skin n takes the first n cells in reading order. Three and nine are counts that make a
      // resizable skin, five is not.
      for (int n : {3, 5, 9}) {
        std::string script = "<animation size=\"12,12\">";
        // Frame 5, for example, is column 2 of row 1 and yields the rectangle "8,4,4,4".
        for (int i = 0; i < n; ++i)
          script += "<aniframe texture=\"cells\" rectangle=\"" + std::to_string(4 * (i % 3)) + "," +
                    std::to_string(4 * (i / 3)) + ",4,4\" alpha=\"255\"/>";
        script += "</animation>";
        const std::string name = "skin" + std::to_string(n);
        ASSERT_EQ(AddResInfo(kResAnimate, name.c_str(), script.data(), uint32_t(script.size())), 1);
      }
    }
    ASSERT_NE(nullptr, wnd_.Create("Style", 60, 50, 0x1601, nullptr));
    shell_ = wnd_.GetShell();
  }
  void TearDown() override {
    wnd_.Destroy();
    platform::GetMessageQueue().Reset();
  }
  // Draws a 30 x 20 skin at (10, 10) and answers each cell colour's bounding box.
  std::vector<Rect> Draw(const char* skin, int32_t vertical) {
    auto* ctrl = new uiStyleCtrl;
    EXPECT_EQ(ctrl->CreateAnimated("skin", skin, 30, 20, nullptr, 0), 1);
    ctrl->SetVertical(vertical);
    EXPECT_EQ(shell_->AddChild(ctrl, 10, 10), 1);
    Bitmap* bitmap = shell_->GetSurface()->WindowCanvas()->GetBitmap();
    bitmap->Clear(0xFF000000);  // nothing paints a background here
    shell_->Invalidate(nullptr, 1);
    shell_->Render();
    // A box starts empty and grows by one pixel at a time, so a colour that was not drawn leaves
    // Rect{}, which the tests compare with none. Right and bottom are exclusive: the single pixel
    // (10, 10) gives {10, 10, 11, 11}.
    std::vector<Rect> boxes(9);
    for (int32_t y = 0; y < bitmap->Height(); ++y)
      for (int32_t x = 0; x < bitmap->Width(); ++x)
        for (int i = 0; i < 9; ++i)
          if (bitmap->Row(y)[x] == CellColour(i)) boxes[size_t(i)] = UnionRect(boxes[size_t(i)], MakeRect(x, y, 1, 1));
    // Taken out again so that a second Draw in the same test does not find the earlier skin still
    // in the window.
    shell_->RemoveChild(ctrl, 1);
    return boxes;
  }

  testing_support::TempDir dir_;
  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
};

// The skin covers x 10 to 40 and y 10 to 30. With 4 pixel corners, 22 x 12 remain for the centre:
// five and a half cells across and three down, so the repeated cell has to end at 36 in
// mid-pattern.
TEST_F(StyleCtrlTest, NineGridRepeatsEdgesAndCentre) {
  const std::vector<Rect> expected = {{10, 10, 14, 14}, {14, 10, 36, 14}, {36, 10, 40, 14},
                                      {10, 14, 14, 26}, {14, 14, 36, 26}, {36, 14, 40, 26},
                                      {10, 26, 14, 30}, {14, 26, 36, 30}, {36, 26, 40, 30}};
  EXPECT_EQ(Draw("skin9", 0), expected);
}

// Only the middle piece grows, and only along the row or the stack: 30 - 4 - 4 = 22 wide across,
// 20 - 4 - 4 = 12 high when stacked. The other dimension stays at 4 and does not fill the control.
TEST_F(StyleCtrlTest, ThreePiecesAcrossOrStacked) {
  const Rect none{};
  std::vector<Rect> across = {{10, 10, 14, 14}, {14, 10, 36, 14}, {36, 10, 40, 14}, none, none, none, none, none, none};
  EXPECT_EQ(Draw("skin3", 0), across);
  std::vector<Rect> stacked = {{10, 10, 14, 14}, {10, 14, 14, 26}, {10, 26, 14, 30}, none, none, none, none, none, none};
  EXPECT_EQ(Draw("skin3", 1), stacked);
}

// Five is no piece count, so just the first frame appears, at its own 4 x 4 size in the top left
// corner, and the other four colours must be absent.
TEST_F(StyleCtrlTest, FiveFramesDrawLikeAPlainGui) {
  const Rect none{};
  std::vector<Rect> current = {{10, 10, 14, 14}, none, none, none, none, none, none, none, none};
  EXPECT_EQ(Draw("skin5", 0), current);
}

}  // namespace
