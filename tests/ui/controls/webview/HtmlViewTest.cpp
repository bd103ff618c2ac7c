// uiHtmlView: the host placed by the offsets, visibility with the parent,
// and navigation that records the URL and logs once.
#include <gtest/gtest.h>

#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/uiHtmlView.h"

namespace {

class HtmlViewTest : public testing_support::ControlFixture {};

TEST_F(HtmlViewTest, OffsetsPlaceTheHostAndItFollowsTheParent) {
  auto* parent = new NotifyRecorder;
  ASSERT_EQ(1, parent->Create("parent", 300, 200, nullptr, 0));
  Add(parent, 0, 0);
  auto* view = new uiHtmlView;
  view->SetOffset(5, 5);
  view->SetEndOffset(-5, -5);
  ASSERT_EQ(1, view->Create("ad", 200, 100, nullptr, 0));
  ASSERT_EQ(1, parent->AddChild(view, 10, 20));
  host.Render();
  EXPECT_EQ(MakeRect(15, 25, 190, 90), view->Host().rect);
  EXPECT_TRUE(view->Host().visible);

  parent->Show(0);
  EXPECT_FALSE(view->Host().visible);
  view->Show(0);
  parent->Show(1);
  EXPECT_FALSE(view->Host().visible);  // the view itself is still hidden
  view->Show(1);
  EXPECT_TRUE(view->Host().visible);

  parent->SetPos(30, 0);
  host.Render();
  EXPECT_EQ(MakeRect(45, 25, 190, 90), view->Host().rect);
}

// A background frame wider than the view (the layout's ad art is 196 px wide
// on a 194 px view): a frame in which nothing changed marks nothing to be
// drawn again.
TEST_F(HtmlViewTest, UnchangedViewOverAWiderBackgroundStaysClean) {
  auto* view = new uiHtmlView;
  ASSERT_EQ(1, view->Create("ad", 194, 56, nullptr, 0));
  Add(view, 20, 30);
  ASSERT_EQ(1, view->SetAnimationDefault("Framework.AdRight", 0));
  ASSERT_EQ(1, view->Navigate("http://ads.example/"));
  host.Render();
  const Rect painted = view->GetPaintedArea();
  ISurface* surface = view->GetSurface();
  ASSERT_NE(nullptr, surface);
  ASSERT_EQ(0u, surface->GetDirtyCount());
  host.Shell()->DrawTree();
  EXPECT_EQ(0u, surface->GetDirtyCount());
  EXPECT_EQ(painted, view->GetPaintedArea());
}

TEST_F(HtmlViewTest, NavigateRecordsTheUrlAndLogsOnce) {
  testing_support::LogCapture log;
  auto* fresh = new uiHtmlView;
  EXPECT_EQ(0, fresh->Navigate("x"));  // not created yet
  delete fresh;
  auto* view = new uiHtmlView;
  ASSERT_EQ(1, view->Create("ad", 100, 50, nullptr, 0));
  Add(view, 0, 0);
  EXPECT_EQ(0, view->Navigate(""));
  EXPECT_EQ(0, view->Navigate(nullptr));
  EXPECT_EQ(1, view->Navigate("http://ads.example/"));
  EXPECT_EQ(1, view->Navigate("http://ads.example/"));
  EXPECT_STREQ("http://ads.example/", view->View()->GetLocationUrl());
  const std::string text = log.Text();
  const size_t first = text.find("Web page http://ads.example/ is not shown");
  ASSERT_NE(std::string::npos, first);
  EXPECT_EQ(std::string::npos, text.find("Web page http://ads.example/ is not shown", first + 1));
}

}  // namespace
