// What a frame leaves in the window's back buffer once a GUI is hidden,
// moved or resized: the area it showed and no longer shows shows what lies
// under it, also where a GUI that draws its children itself is involved.
#include <gtest/gtest.h>

#include "engine/graphics/Surface.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/engine/gui/GuiTestSupport.h"

using namespace gui_test;

namespace {

constexpr uint32_t kPaper = 0xFFFFFFFFu, kPanelRed = 0xFFFF0000u, kCoverGreen = 0xFF00FF00u, kLayerBlue = 0xFF0000FFu;

// Fills its rectangle with one colour.
class FillGui : public GUI {
 public:
  explicit FillGui(uint32_t colour) : colour_(colour) {}
  int OnDraw(int32_t x, int32_t y, int32_t w, int32_t h) override {
    if (ISurface* s = GetSurface()) s->FillRect(nullptr, x, y, w, h, colour_, colour_);
    return 1;
  }

 private:
  uint32_t colour_;
};

// Draws its children's pixels itself (their colour) and covers them, the way
// a composed tile does.
class CoverGui : public FillGui {
 public:
  CoverGui() : FillGui(kCoverGreen) {}
  int OnDraw(int32_t x, int32_t y, int32_t w, int32_t h) override {
    FillGui::OnDraw(x, y, w, h);
    ClipToVisible(GetWindowRect(), nullptr, 0);
    SetCoversChildren(1);
    return 0;
  }
};

FillGui* MakeFillGui(uint32_t colour, int32_t w, int32_t h) {
  auto* g = new FillGui(colour);
  EXPECT_EQ(1, g->Create("fill", w, h, nullptr, 0));
  return g;
}

class GuiRedraw : public WindowFixture {
 protected:
  void SetUp() override {
    WindowFixture::SetUp();
    back_ = MakeFillGui(kPaper, 200, 150);
    shell_->AddChild(back_, 0, 0);
  }
  uint32_t PixelAt(int32_t x, int32_t y) {
    uint32_t pixel = 0;
    return platform::headless::ReadPixel(wnd_.GetHwnd(), x, y, pixel) ? pixel : 0;
  }
  // Every pixel of the rectangle has the colour.
  void ExpectArea(int32_t x, int32_t y, int32_t w, int32_t h, uint32_t colour) {
    int wrong = 0;
    for (int32_t j = y; j < y + h; ++j)
      for (int32_t i = x; i < x + w; ++i) wrong += PixelAt(i, j) != colour;
    EXPECT_EQ(0, wrong) << "in " << x << "," << y << " " << w << "x" << h;
  }
  FillGui* back_ = nullptr;
};

}  // namespace

// A panel over a covering GUI (and partly beside it) is hidden.
TEST_F(GuiRedraw, HiddenPanelOverACoveringGuiShowsWhatLiesUnder) {
  auto* cover = new CoverGui;
  cover->Create("cover", 20, 20, nullptr, 0);
  back_->AddChild(cover, 10, 10);
  cover->AddChild(MakeFillGui(kLayerBlue, 10, 10), 0, 0);
  FillGui* panel = MakeFillGui(kPanelRed, 40, 40);
  back_->AddChild(panel, 20, 20);
  shell_->Render();
  ExpectArea(20, 20, 40, 40, kPanelRed);
  back_->Invalidate(nullptr, 1);
  shell_->Render();
  panel->Show(0);
  shell_->Render();
  ExpectArea(20, 20, 10, 10, kCoverGreen);
  ExpectArea(30, 30, 30, 30, kPaper);
}

// A panel holding a covering GUI is hidden while that GUI owes its children
// their marks.
TEST_F(GuiRedraw, HiddenPanelHoldingACoveringGuiShowsWhatLiesUnder) {
  FillGui* panel = MakeFillGui(kPanelRed, 40, 40);
  back_->AddChild(panel, 20, 20);
  auto* cover = new CoverGui;
  cover->Create("cover", 20, 20, nullptr, 0);
  panel->AddChild(cover, 50, 50);  // beyond the panel's own rectangle
  cover->AddChild(MakeFillGui(kLayerBlue, 10, 10), 0, 0);
  shell_->Render();
  back_->Invalidate(nullptr, 1);
  shell_->Render();
  ExpectArea(70, 70, 20, 20, kCoverGreen);
  panel->Show(0);
  shell_->Render();
  ExpectArea(20, 20, 40, 40, kPaper);
  ExpectArea(70, 70, 20, 20, kPaper);
  panel->Show(1);
  shell_->Render();
  cover->Show(0);
  back_->Invalidate(nullptr, 1);
  shell_->Render();
  ExpectArea(70, 70, 20, 20, kPaper);
}

// A panel moved or resized while it shows: where it lay and no longer lies
// shows what is under it, and its new place shows it whole. A move along
// one axis and a change of one side alone each count.
TEST_F(GuiRedraw, MovedOrResizedPanelLeavesNothingBehind) {
  struct Row {
    const char* what;
    int32_t x, y, w, h;  // the panel's new place and size (40 x 40 at 20,20 before)
  } rows[] = {
      {"moved along both axes", 100, 80, 40, 40},
      {"moved along x alone", 100, 20, 40, 40},
      {"moved along y alone", 20, 80, 40, 40},
      {"narrower alone", 20, 20, 10, 40},
      {"lower alone", 20, 20, 40, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    FillGui* panel = MakeFillGui(kPanelRed, 40, 40);
    back_->AddChild(panel, 20, 20);
    panel->AddChild(MakeFillGui(kLayerBlue, 10, 10), 0, 0);
    shell_->Render();
    shell_->Render();
    panel->SetPos(row.x, row.y);
    panel->SetSize(row.w, row.h);
    shell_->Render();
    // The old place less the new one: at most two bands.
    const Rect old = MakeRect(20, 20, 40, 40), now = MakeRect(row.x, row.y, row.w, row.h);
    if (!RectsOverlap(old, now)) {
      ExpectArea(20, 20, 40, 40, kPaper);
    } else {
      if (now.right < old.right) ExpectArea(now.right, old.top, old.right - now.right, old.Height(), kPaper);
      if (now.bottom < old.bottom) ExpectArea(old.left, now.bottom, old.Width(), old.bottom - now.bottom, kPaper);
    }
    ExpectArea(row.x + 10, row.y, row.w - 10, row.h, kPanelRed);
    ExpectArea(row.x, row.y, 10, 10, kLayerBlue);
    back_->RemoveChild(panel, 1);
    shell_->Render();
  }
}
