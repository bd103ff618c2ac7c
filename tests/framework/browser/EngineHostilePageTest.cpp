// A page whose script never returns, on the real engine (a process of its
// own: the pages' web process is ended here). The chat keeps drawing every
// line while the page loops; the looping process is ended once it stops
// answering, and the page view comes back with the navigation it was asked
// for meanwhile.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::Grab;
using engine_test::Pump;

TEST(EngineHostilePageTest, ALoopingPageSilencesNeitherTheChatNorItsViewForGood) {
  ASSERT_TRUE(engine_test::StartEngine());
  testing_support::LogCapture log;
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/loop", "<html><body><p>busy</p><script>for(;;){}</script></body></html>");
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
  const std::string ended = "the web process of a page stopped answering; it is ended";
  int lines = 0;
  const testing_support::Deadline deadline(60);
  while (!log.Has(ended) && !deadline.Passed()) {
    const uint64_t frames = chat->Page()->FrameCount();
    chat->WriteHtml("<BR>");
    chat->WriteHtml(uiRichView::FormatFragment(("line " + std::to_string(lines++)).c_str(), 0xFFFFFFFFu).c_str());
    chat->SetScroll(0, -1);
    ASSERT_TRUE(Pump([&] { return chat->Page()->FrameCount() > frames; }))
        << "line " << lines - 1 << " was not drawn while the page looped";
  }
  EXPECT_TRUE(log.Has(ended)) << "the looping page's process was never ended";
  EXPECT_TRUE(Pump([&] { return Grab(page->Surface().Texture()).Dark() > 100; }))
      << "the page view did not come back";
}

}  // namespace
