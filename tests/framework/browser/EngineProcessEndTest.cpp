// Web processes that end, counted (a process of its own: the engine gives up
// here at last). Each process's end counts once, however many views it had:
// the chat's and the pages' processes, two views on each, ending once
// together and once one after the other leave the engine running, and so do
// failed starts whose two views' reports come in separate turns. The page
// views that shared an ended process come back once by themselves, and
// again only once asked for a page since. A web process only slow to start
// is given the time; a page whose process crashed as it started is asked
// for again. Web processes that fail as they start make it give up,
// said once, after three in a row - a load in between, the chat's too,
// starts the count again - and our own chat view then shows the lines.
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWatch.h"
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
    server.Serve("/c", "<html><body style='font:20px sans-serif'><p>page c</p><p>page c</p></body></html>");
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
    engine_test::CalmWatch();
    fault->Set("");
  }
  // The page shows its text in a frame newer than the given one.
  bool Shows(EnginePageView* page, uint64_t after) {
    return Pump([&] { return page->Surface().FrameCount() > after && Grab(page->Surface().Texture()).Dark() > 50; });
  }
  int Asked(const std::string& path) const {
    const auto paths = server.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }
  // The chat's picture holds its lines again, in a frame newer than the given one.
  static bool ChatDrawn(RichTextView* chat, uint64_t after) {
    return Pump([&] { return chat->Page()->FrameCount() > after && chat->Page()->Drawn(); });
  }
  // The view's page is being loaded (the engine says so from the moment a
  // load is asked for).
  static bool Loading(WebView* view) {
    void* browser = nullptr;
    if (!view->GetBrowser(&browser) || !browser) return false;
    const bool loading = webkit_web_view_is_loading(WEBKIT_WEB_VIEW(browser));
    g_object_unref(browser);
    return loading;
  }

  static engine_test::WebProcessFault* fault;
  testing_support::LoopbackHttp server;
  std::vector<WebView*> made;
};

engine_test::WebProcessFault* EngineProcessEndTest::fault = nullptr;

// Serves the main context from inside the first of two views' reports of
// an end, until a turn of it has passed, so that the other view's report
// comes in a later turn. Its handlers run after the engine's own.
class ServedBetweenReports {
 public:
  ServedBetweenReports(WebKitWebView* first, WebKitWebView* second) : views_{first, second} {
    for (WebKitWebView* view : views_) g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnEnd), this);
  }
  ~ServedBetweenReports() {
    for (WebKitWebView* view : views_) g_signal_handlers_disconnect_by_data(view, this);
  }
  ServedBetweenReports(const ServedBetweenReports&) = delete;
  ServedBetweenReports& operator=(const ServedBetweenReports&) = delete;

  void Reset() { reports_ = 0, turned_ = separated_ = false; }
  // The second report came after a turn had passed since the first.
  bool Separated() const { return separated_; }

 private:
  static void OnEnd(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer data) {
    auto* self = static_cast<ServedBetweenReports*>(data);
    if (++self->reports_ == 2) {
      self->separated_ = self->turned_;
      return;
    }
    // A turn of its own, as urgent as any: once it has run, so has every
    // source that was ready with it.
    g_idle_add_full(G_PRIORITY_HIGH, +[](gpointer turned) {
      *static_cast<bool*>(turned) = true;
      return G_SOURCE_REMOVE;
    }, &self->turned_, nullptr);
    for (int i = 0; i < 100 && !self->turned_; ++i) g_main_context_iteration(nullptr, FALSE);
  }

  WebKitWebView* views_[2];
  int reports_ = 0;
  bool turned_ = false, separated_ = false;
};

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
  for (RichTextView* chat : chats) ASSERT_TRUE(ChatDrawn(chat, 0));

  EndsOf chatEnds(chats[0]), pageEnds(pages[0]);
  // Together, then one after the other.
  const uint64_t pageFrames = pages[0]->Surface().FrameCount();
  const uint64_t chatFrames[2] = {chats[0]->Page()->FrameCount(), chats[1]->Page()->FrameCount()};
  webkit_web_view_terminate_web_process(chatEnds.Web());
  webkit_web_view_terminate_web_process(pageEnds.Web());
  ASSERT_TRUE(WebEngine::Get().Running()) << "two processes ending once made the engine give up";
  // The first page comes back by itself in a new process; the chat too.
  EXPECT_TRUE(Pump([&] { return Asked("/a") == 2; })) << "the page that shared the ended process was not loaded again";
  EXPECT_TRUE(Shows(pages[0], pageFrames));
  for (RichTextView* chat : chats) EXPECT_TRUE(ChatDrawn(chat, chatFrames[chat == chats[1]])) << "a chat did not come back";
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

// Each end is seen at once: a view that comes back starts loading while the
// end is reported.
TEST_F(EngineProcessEndTest, PagesComeBackOnceByThemselvesUntilAskedForAPageAgain) {
  WebHostWindow hosts[3];
  EnginePageView* pages[3];
  const char* paths[3] = {"/a", "/b", "/c"};
  for (int i = 0; i < 3; ++i) {
    hosts[i].rect = MakeRect(0, i * 60, 200, 60);
    pages[i] = Make<EnginePageView>(kWebViewPage, &hosts[i]);
    ASSERT_NE(nullptr, pages[i]);
    ASSERT_EQ(1, pages[i]->Navigate(server.Url(paths[i]).c_str()));
    ASSERT_TRUE(Shows(pages[i], 0));
    ASSERT_TRUE(Pump([&] { return !Loading(pages[i]); }));
  }
  EnginePageView *a = pages[0], *b = pages[1], *c = pages[2];
  EndsOf ends(a);
  // c loaded last and is taken for the cause; a and b come back. The new
  // process they load in crashes as it starts, which is no page's fault:
  // they are asked for their pages again, though nothing was pending.
  const uint64_t frames[2] = {a->Surface().FrameCount(), b->Surface().FrameCount()};
  fault->Set("exit-once");
  webkit_web_view_terminate_web_process(ends.Web());
  EXPECT_TRUE(Loading(a) && Loading(b)) << "the pages that shared the ended process did not come back";
  EXPECT_FALSE(Loading(c)) << "the page taken for the cause came back";
  EXPECT_TRUE(Pump([&] { return ends.Count() == 2; })) << "the new process did not crash as it started";
  EXPECT_TRUE(Shows(a, frames[0]) && Shows(b, frames[1])) << "a page reloading as its process crashed never showed";
  ASSERT_TRUE(Pump([&] { return !Loading(a) && !Loading(b) && !Loading(c); }));

  // Their new process ends: the one that began loading last is the cause,
  // and the other came back by itself once already (loading again after
  // the crash did not change that).
  webkit_web_view_terminate_web_process(ends.Web());
  ASSERT_EQ(3, ends.Count());
  EXPECT_FALSE(Loading(a) || Loading(b)) << "a page that came back by itself once came back by itself again";

  // a is asked for its page, then b for its own: at the next end a, asked
  // since it came back, comes back again.
  ASSERT_EQ(1, a->Navigate(server.Url("/a").c_str()));
  ASSERT_TRUE(Shows(a, a->Surface().FrameCount()));
  ASSERT_EQ(1, b->Navigate(server.Url("/b").c_str()));
  ASSERT_TRUE(Shows(b, b->Surface().FrameCount()));
  ASSERT_TRUE(Pump([&] { return !Loading(a) && !Loading(b); }));
  webkit_web_view_terminate_web_process(ends.Web());
  EXPECT_TRUE(Loading(a)) << "a page asked for since it came back did not come back";
  EXPECT_FALSE(Loading(b));
  EXPECT_TRUE(Shows(a, a->Surface().FrameCount()));
}

// A new web process the engine finds silent has not loaded anything yet: on
// a busy machine it may only be slow to start. The watch gives it time (past
// the grace of a process that has loaded, none here) and its page shows
// (while it starts, the watch is calm again: how long the start takes is the
// machine's doing).
TEST_F(EngineProcessEndTest, AWebProcessSlowToStartIsGivenTime) {
  testing_support::LogCapture log;
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 200, 100);
  EnginePageView* page = Make<EnginePageView>(kWebViewPage, &host);
  ASSERT_NE(nullptr, page);
  EndsOf ends(page);
  WebEngine::Get().SetWatchTimes(50, 0, EngineWatch::kStartGraceMs);
  fault->Set("stop");
  ASSERT_EQ(1, page->Navigate(server.Url("/a").c_str()));
  std::vector<pid_t> stopped;
  ASSERT_TRUE(Pump([&] { return (stopped = engine_test::WebProcesses('T')).size() == 1; }));
  fault->Set("");
  ASSERT_TRUE(Pump([&] { return !webkit_web_view_get_is_web_process_responsive(ends.Web()); }))
      << "the stopped web process was never found silent";
  WebEngine::Get().Watch()->EndSilent();
  EXPECT_EQ(0, ends.Count()) << "a web process silent as it started was ended at once";
  // It starts after all.
  engine_test::CalmWatch();
  kill(stopped[0], SIGCONT);
  EXPECT_TRUE(Shows(page, 0)) << "the page of the slow process never showed";
  EXPECT_EQ(0, ends.Count());
  EXPECT_FALSE(log.Has("stopped answering")) << log.Text();
}

// A web process that crashes as it starts has loaded nothing: no page of it
// is to blame, and the page asked for is asked for again, in a new process,
// as asked for, not as coming back by itself.
TEST_F(EngineProcessEndTest, APageWhoseProcessCrashedAsItStartedIsAskedForAgain) {
  WebHostWindow host;
  host.rect = MakeRect(0, 0, 200, 100);
  EnginePageView* page = Make<EnginePageView>(kWebViewPage, &host);
  ASSERT_NE(nullptr, page);
  EndsOf ends(page);
  fault->Set("exit-once");
  ASSERT_EQ(1, page->Navigate(server.Url("/a").c_str()));
  EXPECT_TRUE(Shows(page, 0)) << "the page whose process crashed as it started never showed";
  EXPECT_EQ(1, ends.Count());
  EXPECT_TRUE(WebEngine::Get().Running());

  // Loaded again after the crash, it did not come back by itself: at the
  // next end, which another page is taken for, it comes back.
  WebHostWindow otherHost;
  otherHost.rect = MakeRect(0, 100, 200, 100);
  EnginePageView* other = Make<EnginePageView>(kWebViewPage, &otherHost);
  ASSERT_NE(nullptr, other);
  ASSERT_EQ(1, other->Navigate(server.Url("/b").c_str()));
  ASSERT_TRUE(Shows(other, 0));
  ASSERT_TRUE(Pump([&] { return !Loading(page) && !Loading(other); }));
  webkit_web_view_terminate_web_process(ends.Web());
  EXPECT_TRUE(Loading(page)) << "the page asked for before the crash did not come back";
  EXPECT_FALSE(Loading(other));
}

// The engine reports the end of a process to each of its views from one
// call; what a report's handlers do may serve the main context meanwhile (a
// sink that waits on its view, say). Here the test serves it at each end's
// first report, so the other view's report comes a turn later: the end still
// counts once.
TEST_F(EngineProcessEndTest, AProcessEndCountsOnceWhateverTurnsItsViewsReportItIn) {
  WebHostWindow hosts[2];
  hosts[0].rect = MakeRect(0, 0, 200, 100);
  hosts[1].rect = MakeRect(0, 100, 200, 100);
  EnginePageView* a = Make<EnginePageView>(kWebViewPage, &hosts[0]);
  EnginePageView* b = Make<EnginePageView>(kWebViewPage, &hosts[1]);  // shares a's process
  ASSERT_TRUE(a && b);
  ASSERT_EQ(1, a->Navigate(server.Url("/a").c_str()));
  ASSERT_TRUE(Shows(a, 0));  // a load: no failed start counts from before
  EndsOf aEnds(a), bEnds(b);
  ServedBetweenReports between(aEnds.Web(), bEnds.Web());

  // The process that loaded ends: no failed start. Each new one fails as it
  // starts, with both views on it: two failed starts leave the engine running.
  fault->Set("exit");
  webkit_web_view_terminate_web_process(aEnds.Web());
  ASSERT_EQ(1, bEnds.Count());
  ASSERT_TRUE(between.Separated()) << "the test did not put a turn between the two reports";
  for (int start = 1; start <= 2; ++start) {
    between.Reset();
    ASSERT_EQ(1, a->Navigate("about:blank"));
    ASSERT_EQ(1, b->Navigate("about:blank"));
    ASSERT_TRUE(Pump([&] { return aEnds.Count() == 1 + start && bEnds.Count() == 1 + start; }))
        << "failed start " << start << " was not reported to both its views: " << aEnds.Count() << " and "
        << bEnds.Count() << " ends";
    ASSERT_TRUE(between.Separated()) << "the test did not put a turn between the two reports";
    ASSERT_TRUE(WebEngine::Get().Running())
        << "an end and " << start << " failed start(s), each reported by two views in separate turns, made the "
        << "engine give up";
  }
}

TEST_F(EngineProcessEndTest, FailedStartsInARowGiveUpOnceAndALoadStartsTheCountAgain) {
  ASSERT_TRUE(WebEngine::Get().Running());
  testing_support::LogCapture log;
  WebHostWindow pageHost, blankHost, chatHost;
  pageHost.rect = MakeRect(0, 0, 200, 100);
  blankHost.rect = MakeRect(0, 100, 200, 100);
  chatHost.rect = MakeRect(0, 200, 200, 40);
  EnginePageView* page = Make<EnginePageView>(kWebViewPage, &pageHost);
  EnginePageView* blank = Make<EnginePageView>(kWebViewPage, &blankHost);  // never asked for a page
  RichTextView* chat = Make<RichTextView>(kWebViewRichText, &chatHost);
  ASSERT_TRUE(page && blank && chat && chat->OnEngine());
  EndsOf ends(page), blankEnds(blank), chatEnds(chat);
  auto failedStart = [&] {
    const int before = ends.Count();
    EXPECT_EQ(1, page->Navigate("about:blank"));
    return Pump([&] { return ends.Count() == before + 1; });
  };
  chat->WriteHtml(uiRichView::FormatFragment("a line", 0xFFFFFFFFu).c_str());
  ASSERT_TRUE(ChatDrawn(chat, 0));
  ASSERT_EQ(1, page->Navigate(server.Url("/a").c_str()));
  ASSERT_TRUE(Shows(page, 0));

  // The pages' process, which loaded, ends once with both its views: no
  // failed start. The view that never had a page is not sent anywhere.
  fault->Set("exit");
  webkit_web_view_terminate_web_process(ends.Web());
  ASSERT_EQ(1, blankEnds.Count());
  EXPECT_FALSE(Loading(blank)) << "a view that never had a page was sent to an empty address";
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(WebEngine::Get().Running()) << "an end with two views and two failed starts made the engine give up";

  // The chat's page loads again in a new process: the count starts again,
  // while the pages' process has still loaded nothing.
  fault->Set("");
  const uint64_t chatFrames = chat->Page()->FrameCount();
  webkit_web_view_terminate_web_process(chatEnds.Web());
  ASSERT_TRUE(ChatDrawn(chat, chatFrames)) << "the chat did not come back";
  fault->Set("exit");
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(failedStart());
  ASSERT_TRUE(WebEngine::Get().Running()) << "the load did not start the count of failed starts again";

  ASSERT_TRUE(failedStart());
  EXPECT_FALSE(WebEngine::Get().Running()) << "three failed starts in a row did not make the engine give up";
  const std::string text = log.Text();
  const std::string giveUp = "ended 3 times in a row before it loaded anything";
  EXPECT_NE(std::string::npos, text.find(giveUp)) << text;
  EXPECT_EQ(text.find(giveUp), text.rfind(giveUp)) << text;
  // Our own view draws the chat's lines from now on, all of the view at once.
  Rect area{};
  EXPECT_TRUE(chat->TakeChangedArea(&area)) << "our own chat view was not drawn after the engine gave up";
  EXPECT_EQ(chatHost.rect, area);
  EXPECT_FALSE(chat->OnEngine());
}

}  // namespace
