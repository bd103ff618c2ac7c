// Binding textures and animations to GUIs, playing them and drawing their
// frames into the window.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/resources/ResourceName.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/engine/gui/GuiTestSupport.h"
#include "tests/support/TempDir.h"

using namespace gui_test;

namespace {

constexpr uint32_t kRed = 0xFFFF0000u, kBlue = 0xFF0000FFu;

// An 8 x 4 texture, red on the left half and blue on the right, as a PNG
// file; a texture resource over it and a two-frame animation (one half each).
class GuiAnimation : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    // This texture exists only to be written out as the PNG. It is destroyed once saved, and the
    // resource registered below names the file.
    TextureHandle t = CreateTexture(8, 4, kRed);
    FillTextureRect(t, 4, 0, 4, 4, kBlue);
    const std::string png = dir_ / "skin.png";
    ASSERT_EQ(1, SaveTexture(t, png.c_str(), '#', 0));
    DestroyTexture(t);
    ASSERT_EQ(1, GetResourceManager().AddResInfo(kResTexture, "test.skin", png.c_str(), 0));
    const std::string script = dir_.Write(
        "blink.xml",
        "<animation size=\"4,4\"><aniframe texture=\"test.skin\" rectangle=\"0,0,4,4\" alpha=\"100\"/>"
        "<aniframe texture=\"test.skin\" rectangle=\"4,0,4,4\" alpha=\"100\"/></animation>");
    ASSERT_EQ(1, GetResourceManager().AddResInfo(kResAnimate, "test.blink", script.c_str(), 0));
  }
  void TearDown() override {
    // The fixture's own teardown runs before the resources are released, so the order here is the
    // reverse of SetUp.
    WindowFixture::TearDown();
    GetResourceManager().ReleaseAll();
  }
  uint32_t PixelAt(int32_t x, int32_t y) {
    uint32_t pixel = 0;
    // A failed read gives 0, which equals neither test colour since both have alpha 0xFF, so it
    // cannot pass for a drawn frame.
    return platform::headless::ReadPixel(wnd_.GetHwnd(), x, y, pixel) ? pixel : 0;
  }
  testing_support::TempDir dir_;
};

// Serves in both roles: as a parent it collects the codes its children send, as an animated GUI
// the frame changes as (new, old) pairs.
class Notes : public GUI {
 public:
  int OnChildNotify(GUI*, uint32_t code, uintptr_t, intptr_t) override {
    codes.push_back(code);
    return 0;
  }
  void OnAnimationFrame(int32_t now, int32_t old) override { frames.push_back({now, old}); }
  std::vector<uint32_t> codes;
  std::vector<std::pair<int32_t, int32_t>> frames;
};

}  // namespace

TEST_F(GuiAnimation, WholeTextureBindingTakesItsSize) {
  GUI g;
  // Zero width and height select the whole 8 x 4 texture, which then counts as a single frame, so
  // index 1 is already past the end.
  ASSERT_EQ(1, g.CreateTextured("t", "test.skin", 0, 0, 0, 0, nullptr, 0));
  EXPECT_EQ((GuiPoint{8, 4}), g.GetSize());
  EXPECT_EQ(kGuiKindTexture, g.GetKind());
  EXPECT_STREQ("test.skin", g.GetResourceName());
  ASSERT_EQ(1, g.GetFrameCount());
  EXPECT_EQ(8, g.GetAnimationFrame(0)->w);
  EXPECT_EQ(nullptr, g.GetAnimationFrame(1));
  EXPECT_EQ(0, g.CreateTextured("again", "test.skin", 0, 0, 0, 0, nullptr, 0));
}

TEST_F(GuiAnimation, UnknownResourcesLeaveTheBindingAlone) {
  GUI g;
  g.Create("g", 5, 5, nullptr, 0);
  ASSERT_EQ(1, g.SetAnimation("test.blink", 0, 0, 0));
  // Both failed calls must keep the earlier binding whole: kind and name still belong to
  // test.blink.
  EXPECT_EQ(0, g.SetAnimation("test.missing", 0, 0, 0));
  EXPECT_EQ(0, g.SetTexture("test.missing", 0, 0, 0, 0, 0, 0, 255, 0, 0));
  EXPECT_EQ(kGuiKindAnimation, g.GetKind());
  EXPECT_STREQ("test.blink", g.GetResourceName());
  EXPECT_EQ(1, g.RemoveAnimation());
  EXPECT_EQ(kGuiKindNone, g.GetKind());
  EXPECT_EQ(0, g.GetFrameCount());
}

TEST_F(GuiAnimation, AlphaIsAddedAndSubtractedWithinRange) {
  GUI g;
  g.Create("g", 5, 5, nullptr, 0);
  g.SetAnimation("test.blink", 0, 0, 0);
  // Mode 1 adds and mode 2 subtracts; index -1 reaches both frames. The sum is held at 255, then
  // 255 - 150 = 105, and 105 - 150 would be -45 but is held at 0.
  g.SetAnimationAlpha(200, 1, -1);
  EXPECT_EQ(255, g.GetAnimationFrame(0)->alpha);
  EXPECT_EQ(255, g.GetAnimationFrame(1)->alpha);
  g.SetAnimationAlpha(150, 2, -1);
  g.SetAnimationAlpha(150, 2, -1);
  EXPECT_EQ(0, g.GetAnimationFrame(1)->alpha);
}

TEST_F(GuiAnimation, FitBeforeJoiningStoresTheSize) {
  struct Sizing : GUI {
    int OnSizing(int32_t*, int32_t*) override {
      ++calls;
      return 1;
    }
    int calls = 0;
  } g;
  g.Create("g", 1, 1, nullptr, 0);
  // The last argument asks for the fit: the 1 x 1 GUI takes the 4 x 4 frame size. It has no parent
  // yet, so OnSizing is not asked.
  ASSERT_EQ(1, g.SetAnimation("test.blink", 0, 0, 1));
  EXPECT_EQ((GuiPoint{4, 4}), g.GetSize());
  EXPECT_EQ(0, g.calls);
}

TEST_F(GuiAnimation, PlaysOnceAndDrawsEachFrame) {
  auto* holder = new Notes;
  holder->Create("holder", 50, 50, nullptr, 0);
  shell_->AddChild(holder, 0, 0);
  auto* g = new Notes;
  ASSERT_EQ(1, g->CreateAnimated("anim", "test.blink", 0, 0, holder, 0));
  holder->AddChild(g, 10, 10);
  // Mode 0 sets the alpha outright; at 255 the pixel read back is the pure frame colour, with
  // nothing blended in.
  g->SetAnimationAlpha(255, 0, -1);
  shell_->Render();
  // The 4 x 4 GUI covers 10 to 13 on both axes, so 11,11 lies inside it.
  EXPECT_EQ(kRed, PixelAt(11, 11));

  g->PlayAnimation(1, 1, 1);  // one loop over two frames
  shell_->TickTree(0.03f);
  EXPECT_EQ((std::vector<std::pair<int32_t, int32_t>>{{1, 0}}), g->frames);
  shell_->Render();
  EXPECT_EQ(kBlue, PixelAt(11, 11));

  // The ticks run past the end of the single loop. The end code must reach the parent exactly
  // once, however many ticks follow it.
  for (int i = 0; i < 3; ++i) shell_->TickTree(0.03f);
  EXPECT_EQ(1, std::count(holder->codes.begin(), holder->codes.end(), uint32_t{kNotifyAnimationEnd}));
}
