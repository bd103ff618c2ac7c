// Web processes that end, counted (a process of its own: the engine gives up
// here at last). Each process's end counts once, however many views it had:
// the chat's and the pages' processes, two views on each, ending once
// together and once one after the other leave the engine running. Web
// processes that fail as they start make it give up, said once, after three
// in a row - and a load in between starts the count again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/framework/browser/WebProcessFault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::EndsOf;
using engine_test::Grab;
using engine_test::Pump;

class EngineProcessEndTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fault = new engine_test::WebProcessFault;
    ASSERT_TRUE(fault->Install()) << "the test needs the library that makes the web process fail";
    ASSERT_TRUE(engine_test::StartEngine());
  }
  static void TearDownTestSuite() {
    delete fault;
    fault = nullptr;
  }
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    server.Serve("/a", "<html><body style='font:20px sans-serif'><p>page a</p><p>page a</p></body></html>");
    server.Serve("/b", "<html><body style='font:20px sans-serif'><p>page b</p><p>page b</p></body></html>");
  }
  template <typename T>
  T* Make(WebViewKind kind, WebHostWindow* host) {
    WebView* out = nullptr;
    if (CreateWebView(kind, &out) != 0) return nullptr;
    made.push_back(out);
    auto* view = dynamic_cast<T*>(out);
    return view && view->Create(host, nullptr) ? view : nullptr;
  }
  void TearDown() override {
    for (auto it = made.rbegin(); it != made.rend(); ++it) (*it)->Destroy();
  }
  // The page shows its text in a frame newer than the given one.
  bool Shows(EnginePageView* page, uint64_t after) {
    return Pump([&] { return page->Surface().FrameCount() > after && Grab(page->Surface().Texture()).Dark() > 50; });
  }
  int Asked(const std::string& path) const {
    const auto paths = server.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  static engine_test::WebProcessFault* fault;
  testing_support::LoopbackHttp server;
  std::vector<WebView*> made;
};

engine_test::WebProcessFault* EngineProcessEndTest::fault = nullptr;

TEST_F(EngineProcessEndTest, EachProcessEndCountsOnceHoweverManyViewsItHad) {
  WebHostWindow hosts[4];
  for (int i = 0; i < 4; ++i) hosts[i].rect = MakeRect(0, i * 60, 200, 60);
  RichTextView* chats[2] = {Make<RichTextView>(kWebViewRichText, &hosts[0]),
                            Make<RichTextView>(kWebViewRichText, &hosts[1])};
  EnginePageView* pages[2] = {Make<EnginePageView>(kWebViewPage, &hosts[2]),
                              Make<EnginePageView>(kWebViewPage, &hosts[3])};
  for (RichTextView* chat : chats) {
    ASSERT_TRUE(chat && chat->OnEngine());
    chat->WriteHtml(uiRichView::FormatFragment("a line", 0xFFFFFFFFu).c_str());
  }
  // The second page loads last: an end of the pages' process is taken for its doing.
  ASSERT_TRUE(pages[0] && pages[1]);
  ASSERT_EQ(1, pages[0]->Navigate(server.Url("/a").c_str()));
  ASSERT_TRUE(Shows(pages[0], 0));
  ASSERT_EQ(1, pages[1]->Navigate(server.Url("/b").c_str()));
  ASSERT_TRUE(Shows(pages[1], 0));
  ASSERT_TRUE(Pump([&] {
    return Grab(chats[0]->Page()->Texture()).Light() > 20 && Grab(chats[1]->Page()->Texture()).Light() > 20;
  }));

  EndsOf chatEnds(chats[0]), pageEnds(pages[0]);
  // Together, then one after the other.
  const uint64_t pageFrames = pages[0]->Surface().FrameCount(), chatFrames = chats[1]->Page()->FrameCount();
  webkit_web_view_terminate_web_process(chatEnds.Web());
  webkit_web_view_terminate_web_process(pageEnds.Web());
  ASSERT_TRUE(WebEngine::Get().Running()) << "two processes ending once made the engine give up";
  // The first page comes back by itself in a new process; the chat too.
  EXPECT_TRUE(Pump([&] { return Asked("/a") == 2; })) << "the page that shared the ended process was not loaded again";
  EXPECT_TRUE(Shows(pages[0], pageFrames));
  EXPECT_TRUE(Pump([&] {
    return chats[1]->Page()->FrameCount() > chatFrames && Grab(chats[1]->Page()->Texture()).Light() > 20;
  }));
  webkit_web_view_terminate_web_process(chatEnds.Web());
  EXPECT_TRUE(Pump([&] { return chatEnds.Count() == 2; }));
  webkit_web_view_terminate_web_process(pageEnds.Web());
  EXPECT_TRUE(Pump([&] { return pageEnds.Count() == 2; }));
  ASSERT_TRUE(WebEngine::Get().Running()) << "two processes ending one after the other made the engine give up";

  // A page is shown.
  const uint64_t frames = pages[1]->Surface().FrameCount();
  ASSERT_EQ(1, pages[1]->Navigate(server.Url("/b").c_str()));
  EXPECT_TRUE(Shows(pages[1], frames));
}

TEST_F(EngineProcessEndTest, FailedStartsInARowGiveUpOnceAndALoadStartsTheCountAgain) {
  ASSERT_TRUE(WebEngine::Get().Running());
  testing_support::LogCapture log;
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 200, 100);
  EnginePageView* page = Make<EnginePageView>(kWebViewPage, &host);
  ASSERT_NE(nullptr, page);
  EndsOf ends(page);
  auto failedStart = [&] {
    const int before = ends.Count();
    EXPECT_EQ(1, page->Navigate("about:blank"));
    return Pump([&] { return ends.Count() == before + 1; });
  };
  fault->Set("exit");
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(failedStart());
  EXPECT_TRUE(WebEngine::Get().Running());

  // A load, then its process ended: no failed start, and the count is 0.
  fault->Set("");
  ASSERT_EQ(1, page->Navigate(server.Url("/a").c_str()));
  ASSERT_TRUE(Shows(page, 0));
  fault->Set("exit");
  webkit_web_view_terminate_web_process(ends.Web());
  ASSERT_EQ(3, ends.Count());
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(WebEngine::Get().Running()) << "the load did not start the count of failed starts again";

  ASSERT_TRUE(failedStart());
  EXPECT_FALSE(WebEngine::Get().Running()) << "three failed starts in a row did not make the engine give up";
  const std::string text = log.Text();
  const std::string giveUp = "ended 3 times in a row before it loaded anything";
  EXPECT_NE(std::string::npos, text.find(giveUp)) << text;
  EXPECT_EQ(text.find(giveUp), text.rfind(giveUp)) << text;
}

}  // namespace
