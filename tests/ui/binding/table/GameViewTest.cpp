// The table part of the data set's layout section "KW_GAME_VIEW": loaded
// through the control library under a headless 1024 x 738 host and filled
// through the widgets' own operations, it shows each seat where it sits,
// only the pointer of the seat on turn and the seconds; the picture is
// pinned to a golden image.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/Rect.h"
#include "platform/headless/HeadlessPresent.h"
#include "tests/support/GoldenImage.h"
#include "tests/ui/binding/table/GameViewScene.h"
#include "tests/ui/binding/table/TableBindingFixture.h"
#include "ui/binding/UiEvents.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/uiNumber.h"

using namespace table_binding_test;

namespace {

std::string Golden(const char* name) {
  return std::string(std::getenv("VM_SOURCE_DIR")) + "/tests/ui/binding/table/golden/" + name;
}

class GameViewScenario : public TableBinding {
 protected:
  GameViewScenario() : TableBinding(1024, 738) {}
  void SetUp() override {
    TableBinding::SetUp();
    ASSERT_EQ(1, lib_.Load(kLayoutFile, "KW_GAME_VIEW", host.Root()));
    ASSERT_TRUE(FindGameView(lib_, &view_));
    FillGameView(lib_, view_);
    host.RunFrames(3);
  }
  // The window rectangle of a control.
  static Rect Box(const GUI* g) {
    const GuiPoint p = g->GetWindowPos();
    return {p.x, p.y, p.x + g->GetWidth(), p.y + g->GetHeight()};
  }
  GameView view_;
};

TEST_F(GameViewScenario, EachSeatSitsOnItsSide) {
  const TableWidgets& t = view_.table;
  const Rect own = Box(t.areas[1]->GetMainHand());
  EXPECT_GT(own.right - own.left, own.bottom - own.top);  // across
  EXPECT_GT(own.top, 600);
  const Rect left = Box(t.areas[0]->GetMainHand()), right = Box(t.areas[2]->GetMainHand());
  EXPECT_GT(left.bottom - left.top, left.right - left.left);  // down the side
  EXPECT_LT(left.right, 100);
  EXPECT_GT(right.bottom - right.top, right.right - right.left);
  EXPECT_GT(right.left, 924);
  const Rect top = Box(t.areas[3]->GetMainHand());
  EXPECT_GT(top.right - top.left, top.bottom - top.top);
  EXPECT_LT(top.bottom, 100);
  EXPECT_EQ(1, t.areas[3]->GetHandStyle().backOrder);
  EXPECT_EQ(0, t.areas[1]->GetHandStyle().backOrder);
}

TEST_F(GameViewScenario, TheClockShowsOnlyPointerTwoAndTheSeconds) {
  for (int v = 0; v < 4; ++v)
    EXPECT_EQ(v == 2 ? 1 : 0, lib_.FindControl(("KW_ASPECT_" + std::to_string(v)).c_str())->IsVisible()) << v;
  auto* tens = FindOf<uiNumber>(lib_, "KW_LEFT_NUM");
  auto* units = FindOf<uiNumber>(lib_, "KW_RIGHT_NUM");
  ASSERT_TRUE(tens && units);
  EXPECT_EQ(2, tens->GetSprite(0)->GetCurrentFrameIndex());
  EXPECT_EQ(7, units->GetSprite(0)->GetCurrentFrameIndex());
  EXPECT_EQ(0, tens->GetSprite(1)->IsVisible());
  // The digits sit side by side in the middle of the clock face.
  const Rect face = Box(view_.clock);
  EXPECT_EQ(Box(tens).right + 2, Box(units).left);
  EXPECT_EQ((face.left + face.right) / 2, Box(tens).right + 1);
}

TEST_F(GameViewScenario, APressedOwnTileReachesTheSinkAsThePlayerAreasEvent) {
  struct Sink : UiEventSink {
    int OnEvent(intptr_t, uint32_t code, void* data, uint32_t size) override {
      if (code == kUiEventChildNotify && size == sizeof(UiChildNotify))
        notes.push_back(*static_cast<UiChildNotify*>(data));
      return 0;
    }
    std::vector<UiChildNotify> notes;
  } sink;
  lib_.SetEventSink(&sink);
  // The own row's first tile, the one character, near its foot.
  const Rect row = Box(view_.table.areas[1]->GetMainHand());
  host.Click(row.left + 10, row.bottom - 10);
  bool pressed = false;
  for (const UiChildNotify& n : sink.notes)
    pressed |= std::string(n.Keyword) == "KW_PLAYER_MAH_1" && n.code == static_cast<int32_t>(kNotifyTilePressed) &&
               n.lparam == 0x11;
  EXPECT_TRUE(pressed);
}

TEST_F(GameViewScenario, MatchesTheGoldenImageOnThePinnedFont) {
  std::string identity;
  if (std::getenv("VM_WRITE_GOLDEN")) {
    ASSERT_TRUE(host.SavePng(Golden("game_view.png")));
    std::ofstream(Golden("game_view.font"), std::ios::binary) << testing_support::TextFontIdentity();
  }
  if (!testing_support::FontMatchesPin(Golden("game_view.font"), &identity))
    GTEST_SKIP() << "another font file: " << identity;
  const std::vector<uint8_t> file = testing_support::ReadFileBytes(Golden("game_view.png"));
  auto expected = ReadPNG(file.data(), file.size());
  ASSERT_TRUE(expected);
  platform::headless::Framebuffer fb;
  ASSERT_TRUE(platform::headless::GetFramebuffer(host.Window(), fb));
  ASSERT_EQ(expected->Width(), fb.width);
  ASSERT_EQ(expected->Height(), fb.height);
  int differing = 0;
  for (int32_t y = 0; y < fb.height; ++y)
    for (int32_t x = 0; x < fb.width; ++x)
      differing += expected->Row(y)[x] != fb.pixels[static_cast<size_t>(y) * fb.width + x];
  EXPECT_EQ(0, differing) << "VM_WRITE_GOLDEN=1 writes the new picture";
}

}  // namespace
