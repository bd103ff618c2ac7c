// A page view's history on the real engine, against the loopback server:
// back and forward walk it as the view's own navigations, a post's answer
// is an entry of it like any page (shown again from the answer kept with
// it: a step through the history posts nothing), a refresh of the answer
// posts again in its place, and the history commands' state the sink is
// told follows it: back is command 2, forward command 1. A posted answer
// whose web process ended comes back from the answer kept with it, asking
// the server for nothing, and the history goes on as before.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <string>
#include <vector>

#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWebView.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/framework/browser/WebProcessFault.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

using engine_test::Pump;

constexpr int32_t kCommandBack = 2, kCommandForward = 1;

struct HistorySink : WebViewSink {
  void BeforeNavigate2(WebView*, const char* url, uint32_t, const char*, const void*, uint32_t, const char*,
                       bool*) override {
    before.push_back(url ? url : "(null)");
  }
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : "(null)"); }
  void NavigateError(WebView*, const char* url, const char*, int32_t, bool*) override {
    errors.push_back(url ? url : "(null)");
  }
  void DownloadBegin(WebView*) override { ++begins; }
  void DownloadComplete(WebView*) override { ++ends; }
  void CommandStateChange(WebView*, int32_t command, bool enabled) override {
    if (command == kCommandBack) back = enabled;
    if (command == kCommandForward) forward = enabled;
  }
  // The events of a step; the commands' state stays as last told.
  void ClearEvents() {
    before.clear();
    complete.clear();
    errors.clear();
    begins = ends = 0;
  }
  std::vector<std::string> before, complete, errors;
  int begins = 0, ends = 0;  // DownloadBegin, DownloadComplete
  bool back = false, forward = false;
};

// kPageBack: the page's own script steps back.
enum class Act { kLoad, kPost, kBack, kForward, kRefresh, kPageBack };

struct Step {
  Act act;
  const char* path;                 // loaded or posted to; for the others the page shown after
  std::vector<std::string> posted;  // the paths the step posted to, in order
  bool back, forward;               // the commands' state after it
  const char* shown = nullptr;      // the page shown after, when not the path
};

struct Walk {
  const char* name;
  std::vector<Step> steps;
};

class EngineHistoryTest : public engine_test::PageViewSuite {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    // Each page's title is its name.
    for (const char* name : {"start", "a", "b", "form", "form2", "shown"})
      server.Serve(std::string("/") + name, std::string("<title>") + name + "</title>");
    server.ServeStatus("/r307", 307, "", "Location: /shown\r\n");
    server.ServeStatus("/r303", 303, "", "Location: /shown\r\n");
    host.rect = MakeRect(0, 0, 200, 120);
  }
  void TearDown() override {
    if (view) view->Destroy();
    if (other) other->Destroy();
  }

  // A new view, its history holding /start alone.
  bool Fresh() {
    if (view) view->Destroy();
    sink = HistorySink();
    view = NewPageView(&host, &sink);
    return view && view->Navigate(server.Url("/start").c_str()) == 1 && Loaded(server.Url("/start"));
  }
  // The page's finished load of the url reached the sink (since its events
  // were last cleared).
  bool Loaded(const std::string& url) {
    return Pump([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= 2; });
  }
  int Act(const Step& s) {
    const std::string url = server.Url(s.path);
    switch (s.act) {
      case Act::kLoad:
        return view->Navigate(url.c_str());
      case Act::kPost: {
        WebNavigateArgs args;
        args.url = url.c_str();
        args.postData = "a=1";
        args.postLength = 3;
        args.headers = "Content-Type: application/x-www-form-urlencoded\r\n";
        return view->NavigateUrl(args);
      }
      case Act::kBack:
        return view->GoBack();
      case Act::kForward:
        return view->GoForward();
      case Act::kRefresh:
        return view->Refresh();
      case Act::kPageBack: {
        void* web = nullptr;
        if (view->GetBrowser(&web) != 1) return 0;
        RunPageScript(WEBKIT_WEB_VIEW(web), "history.back()");
        g_object_unref(web);
        return 1;
      }
    }
    return 0;
  }
  // The engine counts a load as under way from the moment it is asked for.
  static bool Loading(WebView* v) {
    void* web = nullptr;
    if (v->GetBrowser(&web) != 1) return false;
    const bool loading = webkit_web_view_is_loading(WEBKIT_WEB_VIEW(web));
    g_object_unref(web);
    return loading;
  }
  std::string Title() {
    void* web = nullptr;
    if (view->GetBrowser(&web) != 1) return {};
    const std::string title = engine_test::Evaluate(WEBKIT_WEB_VIEW(web), "document.title");
    g_object_unref(web);
    return title;
  }
  // "METHOD /path" of each request since the server's request number `seen`.
  std::vector<std::string> AskedSince(size_t seen) const {
    std::vector<std::string> asked;
    const auto received = server.Received();
    for (size_t i = seen; i < received.size(); ++i) asked.push_back(received[i].method + " " + received[i].path);
    return asked;
  }
  // The paths posted to since the server's request number `seen`.
  std::vector<std::string> PostedSince(size_t seen) const {
    std::vector<std::string> posted;
    const auto received = server.Received();
    for (size_t i = seen; i < received.size(); ++i)
      if (received[i].method == "POST") posted.push_back(received[i].path);
    return posted;
  }

  testing_support::LoopbackHttp server;
  WebHostWindow host;
  WebHostWindow otherHost;
  HistorySink sink;
  EnginePageView* view = nullptr;
  EnginePageView* other = nullptr;  // a second view on the same web process
};

TEST_F(EngineHistoryTest, BackAndForwardWalkPagesAndPostedAnswersAlike) {
  const Walk kWalks[] = {
      {"pages",
       {{Act::kLoad, "/a", {}, true, false},
        {Act::kLoad, "/b", {}, true, false},
        {Act::kBack, "/a", {}, true, true},
        {Act::kForward, "/b", {}, true, false}}},
      {"a post, then back and forward",
       {{Act::kLoad, "/a", {}, true, false},
        {Act::kPost, "/form", {"/form"}, true, false},
        {Act::kBack, "/a", {}, true, true},
        {Act::kForward, "/form", {}, true, false},
        {Act::kBack, "/a", {}, true, true},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/a", {}, true, true},
        {Act::kForward, "/form", {}, true, false}}},
      {"a post after a back",  // the page ahead goes
       {{Act::kLoad, "/a", {}, true, false},
        {Act::kBack, "/start", {}, false, true},
        {Act::kPost, "/form", {"/form"}, true, false},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/form", {}, true, false}}},
      {"two posts in a row",
       {{Act::kPost, "/form", {"/form"}, true, false},
        {Act::kPost, "/form2", {"/form2"}, true, false},
        {Act::kBack, "/form", {}, true, true},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/form", {}, true, true},
        {Act::kForward, "/form2", {}, true, false}}},
      {"posts answered by redirects",  // 307 sends the body on, 303 loads a page
       {{Act::kPost, "/r307", {"/r307", "/shown"}, true, false, "/shown"},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/shown", {}, true, false},
        {Act::kPost, "/r303", {"/r303"}, true, false, "/shown"},
        {Act::kBack, "/shown", {}, true, true},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/shown", {}, true, true},
        {Act::kForward, "/shown", {}, true, false}}},
      {"a page load after a post",
       {{Act::kPost, "/form", {"/form"}, true, false},
        {Act::kLoad, "/b", {}, true, false},
        {Act::kBack, "/form", {}, true, true},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/form", {}, true, true},
        {Act::kForward, "/b", {}, true, false},
        {Act::kPageBack, "/form", {}, true, true}}},
      {"a refreshed answer keeps its place",
       {{Act::kPost, "/form", {"/form"}, true, false},
        {Act::kRefresh, "/form", {"/form"}, true, false},
        {Act::kBack, "/start", {}, false, true},
        {Act::kForward, "/form", {}, true, false}}},
  };
  for (const Walk& w : kWalks) {
    SCOPED_TRACE(w.name);
    ASSERT_TRUE(Fresh());
    EXPECT_FALSE(sink.back || sink.forward);
    for (size_t i = 0; i < w.steps.size(); ++i) {
      const Step& s = w.steps[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      const std::string shown = server.Url(s.shown ? s.shown : s.path);
      const size_t seen = server.Received().size();
      sink.ClearEvents();
      ASSERT_EQ(1, Act(s));
      const bool loaded = Loaded(shown);
      EXPECT_TRUE(loaded) << "shown instead: " << view->GetLocationUrl();
      EXPECT_STREQ(shown.c_str(), view->GetLocationUrl());
      EXPECT_EQ(shown.substr(shown.rfind('/') + 1), Title());
      EXPECT_EQ(s.posted, PostedSince(seen));
      // The view's own navigation, reported before it starts, at the
      // address it shows (a refresh is none, nor the page's own step to a
      // posted answer).
      const std::string navigated = s.act == Act::kLoad || s.act == Act::kPost ? server.Url(s.path) : shown;
      const bool reported = s.act != Act::kRefresh && s.act != Act::kPageBack;
      EXPECT_EQ(reported ? std::vector<std::string>{navigated} : std::vector<std::string>{}, sink.before);
      EXPECT_EQ(std::vector<std::string>{}, sink.errors);
      // Nothing but the page itself: no blank page on its way.
      for (const std::string& url : sink.complete) EXPECT_EQ(shown, url);
      EXPECT_EQ(s.back, sink.back);
      EXPECT_EQ(s.forward, sink.forward);
      if (!loaded) break;
    }
  }
  // Nothing ahead: forward goes nowhere and is not reported.
  sink.ClearEvents();
  EXPECT_EQ(1, view->GoForward());
  EXPECT_EQ(std::vector<std::string>{}, sink.before);
  EXPECT_EQ("form", Title());
}

// The web process of a view ends while it shows a page; another view, which
// began loading last, is taken for the cause of the end and waits. The view
// comes back by itself as with any page - the sink hears the same of it, and
// no BeforeNavigate2 - but a posted answer from the answer kept with its
// entry: neither the post nor a plain request of its address goes out again
// (the server never answered that address with this page). At the next end,
// which the view is not taken for, it does not come back by itself again;
// back and forward go on from there, the page in its own entry (no second
// entry of it), the answer shown from its kept copy.
TEST_F(EngineHistoryTest, APageWhoseProcessEndedComesBackAndAPostedAnswerFromItsKeptCopy) {
  struct Row {
    const char* name;
    std::vector<std::pair<enum Act, const char*>> steps;  // from /start to the page shown
    std::vector<std::string> asked;  // of the server as the page comes back
  } const kRows[] = {
      {"a page", {{Act::kLoad, "/a"}}, {"GET /a"}},
      {"a post's answer", {{Act::kPost, "/form"}}, {}},
      {"an answer shown again by forward", {{Act::kPost, "/form"}, {Act::kBack, "/start"}, {Act::kForward, "/form"}},
       {}},
      {"a refreshed answer", {{Act::kPost, "/form"}, {Act::kRefresh, "/form"}}, {}},
  };
  otherHost.rect = MakeRect(0, 120, 200, 120);
  other = NewPageView(&otherHost, nullptr);
  ASSERT_NE(nullptr, other);
  // The other view loads a page, to its end: it began loading last.
  const std::string otherPage = server.Url("/b");
  auto otherLoadsLast = [&] { return other->Navigate(otherPage.c_str()) == 1 && Pump([&] { return !Loading(other); }); };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    testing_support::LogCapture log;
    ASSERT_TRUE(Fresh());
    for (const auto& [act, path] : r.steps) {
      sink.ClearEvents();
      ASSERT_EQ(1, Act(Step{act, path, {}, false, false}));
      ASSERT_TRUE(Loaded(server.Url(path)));
    }
    ASSERT_TRUE(Pump([&] { return !Loading(view); }));
    ASSERT_TRUE(otherLoadsLast());
    const std::string shown = server.Url(r.steps.back().second);
    const std::string title = shown.substr(shown.rfind('/') + 1);

    engine_test::EndsOf ends(view);
    sink.ClearEvents();
    size_t seen = server.Received().size();
    webkit_web_view_terminate_web_process(ends.Web());
    ASSERT_EQ(1, ends.Count()) << "the view had no web process to end; the log:\n" << log.Text();
    EXPECT_FALSE(Loading(other)) << "the view taken for the cause came back";
    EXPECT_TRUE(Loaded(shown)) << "the page did not come back; shown instead: " << view->GetLocationUrl();
    EXPECT_EQ(r.asked, AskedSince(seen));
    EXPECT_STREQ(shown.c_str(), view->GetLocationUrl());
    EXPECT_EQ(title, Title());
    EXPECT_EQ(std::vector<std::string>{}, sink.before);
    EXPECT_EQ(std::vector<std::string>{}, sink.errors);
    EXPECT_EQ((std::vector<std::string>{shown, shown}), sink.complete);
    EXPECT_EQ(1, sink.begins);
    EXPECT_EQ(1, sink.ends);
    EXPECT_TRUE(sink.back);
    EXPECT_FALSE(sink.forward);

    // Came back once by itself: not again.
    ASSERT_TRUE(Pump([&] { return !Loading(view); }));
    ASSERT_TRUE(otherLoadsLast());
    webkit_web_view_terminate_web_process(ends.Web());
    ASSERT_EQ(2, ends.Count());
    EXPECT_FALSE(Loading(view)) << "the view came back by itself twice";

    seen = server.Received().size();
    sink.ClearEvents();
    ASSERT_EQ(1, view->GoBack());
    EXPECT_TRUE(Loaded(server.Url("/start"))) << "back showed instead: " << view->GetLocationUrl();
    EXPECT_EQ("start", Title());
    EXPECT_EQ((std::vector<std::string>{server.Url("/start")}), sink.before);
    EXPECT_FALSE(sink.back);
    EXPECT_TRUE(sink.forward);
    sink.ClearEvents();
    ASSERT_EQ(1, view->GoForward());
    EXPECT_TRUE(Loaded(shown)) << "forward showed instead: " << view->GetLocationUrl();
    EXPECT_EQ(title, Title());
    EXPECT_EQ(std::vector<std::string>{shown}, sink.before);
    EXPECT_TRUE(sink.back);
    EXPECT_FALSE(sink.forward);
    // A plain page is asked for again; an answer comes from its kept copy.
    std::vector<std::string> walk = {"GET /start"};
    if (!r.asked.empty()) walk.push_back(r.asked.front());
    EXPECT_EQ(walk, AskedSince(seen));
  }
}

}  // namespace
