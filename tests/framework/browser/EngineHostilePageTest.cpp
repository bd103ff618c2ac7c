// Pages whose script never returns, on the real engine (a process of its
// own: the pages' web process is ended here; the watch's times are
// shortened). The chat keeps drawing every line while a page loops; the
// looping process is ended once it stops answering, and the page view comes
// back with the navigation it was asked for meanwhile. A looping page left
// alone - no call made on it - is found and ended too, and the other page
// view that shared its process shows its page again, in the control's own
// picture until it has drawn, never white; the looping one waits for its
// next navigation (the window is saved as page_back_after_hang.png beside
// the test for a look).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "framework/browser/WebEngineHost.h"
#include "platform/MainContextPump.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/ControlFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/controls/uiHtmlView.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::Grab;
using engine_test::NearIn;
using engine_test::Pump;

constexpr uint32_t kWatchMs = 200;  // the watch's probe and grace times here
constexpr char kEnded[] = "the web process of a page stopped answering; it is ended";
constexpr char kLoop[] = "<html><body><p>busy</p><script>for(;;){}</script></body></html>";

bool StartWatchedEngine() {
  if (!engine_test::StartEngine()) return false;
  WebEngine::Get().SetWatchTimes(kWatchMs, kWatchMs);
  return true;
}

TEST(EngineHostilePageTest, ALoopingPageSilencesNeitherTheChatNorItsViewForGood) {
  ASSERT_TRUE(StartWatchedEngine());
  testing_support::LogCapture log;
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/loop", kLoop);
  server.Serve("/after", "<html><body style='font:20px sans-serif'><p>back again</p><p>and well</p></body></html>");

  engine_test::ChatAndPage views;
  ASSERT_TRUE(views.Make());
  RichTextView* chat = views.chat;
  EnginePageView* page = views.page;

  const std::string loop = server.Url("/loop");
  ASSERT_EQ(1, page->Navigate(loop.c_str()));
  ASSERT_TRUE(Pump([&] { return page->GetLocationUrl() == loop; }));  // its script runs from here on
  ASSERT_EQ(1, page->Navigate(server.Url("/after").c_str()));  // asked of the looping process
  // Line after line, each drawn, until the looping process is ended.
  int lines = 0;
  const testing_support::Deadline deadline(60);
  while (!log.Has(kEnded) && !deadline.Passed()) {
    const uint64_t frames = chat->Page()->FrameCount();
    chat->WriteHtml("<BR>");
    chat->WriteHtml(uiRichView::FormatFragment(("line " + std::to_string(lines++)).c_str(), 0xFFFFFFFFu).c_str());
    chat->SetScroll(0, -1);
    ASSERT_TRUE(Pump([&] { return chat->Page()->FrameCount() > frames; }))
        << "line " << lines - 1 << " was not drawn while the page looped";
  }
  EXPECT_TRUE(log.Has(kEnded)) << "the looping page's process was never ended";
  EXPECT_TRUE(Pump([&] { return Grab(page->Surface().Texture()).Dark() > 100; }))
      << "the page view did not come back";
}

class HungPageTest : public testing_support::ControlFixture {
 protected:
  HungPageTest() : ControlFixture(480, 180) { WebEngineHost::UseLinkedEngine(&EngineEntry()); }

  // Frames run until the condition holds; after each, the first page's area
  // must hold no white.
  template <typename Condition>
  bool Frames(Condition condition, double seconds = 30) {
    const testing_support::Deadline deadline(seconds);
    for (;;) {
      host.RunFrame();
      whiteSeen = std::max(whiteSeen, NearIn(host, kFirst, 0xFFFFFF));
      if (condition()) return true;
      if (deadline.Passed()) return false;
      platform::WaitMainContext(10);
    }
  }
  int Asked(const std::string& path) const {
    const auto paths = server.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  static constexpr Rect kFirst = {10, 10, 230, 160}, kSecond = {250, 10, 470, 160};
  static constexpr uint32_t kHeading = 0xFFD000;  // the first page's heading on its blue ground
  testing_support::LoopbackHttp server;
  int whiteSeen = 0;
};

TEST_F(HungPageTest, ALoopingPageLeftAloneIsEndedAndTheOtherPageComesBackNeverWhite) {
  ASSERT_TRUE(StartWatchedEngine());
  testing_support::LogCapture log;
  ASSERT_TRUE(server.Ok());
  // The page keeps the engine's first frame (a clear one, in a new process)
  // on the screen a while before it draws itself.
  server.Serve("/title", "<html><head><script>var t=Date.now();while(Date.now()-t<300){}</script></head>"
                         "<body style='margin:0;background:#3060a0;font:bold 24px sans-serif;color:#ffd000'>"
                         "<p>TITLE</p><p>TITLE</p></body></html>");
  server.Serve("/loop", kLoop);
  auto* first = new uiHtmlView;
  ASSERT_EQ(1, first->Create("first", kFirst.Width(), kFirst.Height(), nullptr, 0));
  Add(first, kFirst.left, kFirst.top);
  auto* second = new uiHtmlView;
  ASSERT_EQ(1, second->Create("second", kSecond.Width(), kSecond.Height(), nullptr, 0));
  Add(second, kSecond.left, kSecond.top);
  ASSERT_NE(nullptr, dynamic_cast<EnginePageView*>(second->View())) << "the views are not on the engine";

  ASSERT_EQ(1, first->Navigate(server.Url("/title").c_str()));
  ASSERT_TRUE(Frames([&] { return NearIn(host, kFirst, kHeading) > 100; })) << "the first page never showed";
  // The second page loops; nothing is asked of it from now on.
  ASSERT_EQ(1, second->Navigate(server.Url("/loop").c_str()));
  ASSERT_TRUE(Frames([&] { return log.Has(kEnded); })) << "the looping page left alone was never ended";
  EXPECT_TRUE(Frames([&] { return Asked("/title") == 2 && NearIn(host, kFirst, kHeading) > 100; }))
      << "the first page did not come back: asked " << Asked("/title") << " times; the log:\n" << log.Text();
  EXPECT_EQ(0, whiteSeen) << "the first page's area went white";
  // The looping page waits for its next navigation: the control shows its own picture.
  host.RunFrames(3);
  EXPECT_EQ(1, Asked("/loop"));
  EXPECT_GT(NearIn(host, kSecond, SceneHost::kGround & 0xFFFFFF), kSecond.Width() * kSecond.Height() * 9 / 10);
  // Beside the test, for a look (a relative path would land in the data set).
  host.SavePng((std::filesystem::current_path() / "page_back_after_hang.png").string());
}

}  // namespace
