// A page view's navigations on the real engine, against the loopback
// server: navigations aimed at a named frame, the headers of the navigations
// a page starts itself, "app:" links inside a frame, a server's error
// status as the page's navigation error and a cancelled navigation of the
// view's own (the history: EngineHistoryTest.cpp).
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/EngineStartup.h"
#include "framework/browser/EnginePageView.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/AppMessages.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"

namespace {

class NavigationWindow : public platform::MessageHandler {
 public:
  intptr_t HandleMessage(const platform::Message&) override { return 0; }
};

struct NavigationSink : WebViewSink {
  struct Before {
    std::string url, headers;
    bool body = false;
  };
  void BeforeNavigate2(WebView*, const char* url, uint32_t, const char*, const void* postData, uint32_t,
                       const char* headers, bool* cancel) override {
    before.push_back({url ? url : "(null)", headers ? headers : "", postData != nullptr});
    if (refuse && url && std::string(url).find(refuse) != std::string::npos) *cancel = true;
  }
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : "(null)"); }
  void NavigateError(WebView*, const char* url, const char* frame, int32_t status, bool* cancel) override {
    errors.push_back({url ? url : "(null)", status});
    if (frame) ++framed;
    if (cancelErrors) *cancel = true;
  }
  void NewWindow2(WebView*, void*, bool*) override { ++newWindows; }
  void DownloadComplete(WebView*) override { ++ends; }
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const Before& b : before) urls.push_back(b.url);
    return urls;
  }
  void Clear() { *this = NavigationSink(); }

  std::vector<Before> before;
  std::vector<std::string> complete;
  std::vector<std::pair<std::string, int32_t>> errors;
  const char* refuse = nullptr;
  bool cancelErrors = false;
  int newWindows = 0, ends = 0, framed = 0;
};

// A header's value in "Name: value" lines; empty when absent.
std::string HeaderValue(const std::string& lines, const std::string& name) {
  size_t at = 0;
  while (at < lines.size()) {
    const size_t end = std::min(lines.find("\r\n", at), lines.size());
    const std::string line = lines.substr(at, end - at);
    if (line.size() > name.size() && line[name.size()] == ':' &&
        g_ascii_strncasecmp(line.c_str(), name.c_str(), name.size()) == 0)
      return line.substr(line.find_first_not_of(' ', name.size() + 1));
    at = end + 2;
  }
  return {};
}

using engine_test::Pump;
using engine_test::Requested;

class EngineNavigationTest : public engine_test::PageViewSuite {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.Ok());
    platform::GetMessageQueue().RegisterWindow(&windowKey, &window);
    host.window = &windowKey;
    host.rect = MakeRect(0, 0, 200, 120);
    view = NewPageView(&host, &sink);
    ASSERT_NE(nullptr, view) << "no page view on the engine";
  }
  void TearDown() override {
    if (view) view->Destroy();
    platform::GetMessageQueue().UnregisterWindow(&windowKey);
  }

  // Navigates and waits until the page's finished load of the url reached
  // the sink.
  bool Show(const std::string& url) {
    const auto done = std::count(sink.complete.begin(), sink.complete.end(), url) + 2;
    return view->Navigate(url.c_str()) == 1 &&
           Pump([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= done; });
  }
  // Our script in the page, its answer.
  std::string Run(const std::string& script) {
    void* web = nullptr;
    if (view->GetBrowser(&web) != 1) return {};
    const std::string answer = engine_test::Evaluate(WEBKIT_WEB_VIEW(web), script);
    g_object_unref(web);
    return answer;
  }
  bool EngineLoading() {
    void* web = nullptr;
    if (view->GetBrowser(&web) != 1) return false;
    const bool loading = webkit_web_view_is_loading(WEBKIT_WEB_VIEW(web));
    g_object_unref(web);
    return loading;
  }
  bool BlackAt(int32_t x, int32_t y) {
    const engine_test::Frame f = engine_test::Grab(view->Surface().Texture());
    return f.width > x && f.height > y && f.At(x, y) == 0xFF000000u;
  }
  std::vector<uintptr_t> TakeApp() { return testing_support::TakeAppMessages(&windowKey); }
  int NavigateFrame(const std::string& url, const char* target) {
    WebNavigateArgs args;
    args.url = url.c_str();
    args.targetFrame = target;
    return view->NavigateUrl(args);
  }
  int Count(const std::string& path) {
    const auto paths = server.Paths();
    return static_cast<int>(std::count(paths.begin(), paths.end(), path));
  }

  testing_support::LoopbackHttp server;
  int windowKey = 0;
  NavigationWindow window;
  WebHostWindow host;
  NavigationSink sink;
  EnginePageView* view = nullptr;
};

// The address a frame of the page shows (our script's answer).
constexpr char kFrameF1[] = "document.getElementsByName('f1')[0].contentWindow.location.href";
constexpr char kFrameStatus[] = "document.getElementsByName('status')[0].contentWindow.location.href";
constexpr char kFrameInner[] =
    "document.getElementsByName('f2')[0].contentDocument.getElementsByName('inner')[0].contentWindow.location.href";

// A navigation aimed at a named frame loads that frame, wherever it sits,
// and keeps the page (it is the frame's, so the sink hears nothing of it);
// one asked for while the page still loads waits for the page's frames. No
// such frame, or a new window, loads nothing; "_top" and the like are the
// page.
TEST_F(EngineNavigationTest, ANamedFrameIsNavigatedAndThePageKept) {
  // "status" is also the name of a property of the page's window; the frame
  // "far" is of another origin (another server's).
  testing_support::LoopbackHttp far;
  ASSERT_TRUE(far.Ok());
  far.Serve("/far", "<p>far</p>");
  server.Serve("/framed", "<html><head><title>framed</title></head><body>"
                          "<iframe name=f1 src='/one'></iframe><iframe name=f2 src='/nest'></iframe>"
                          "<iframe name=status src='/one'></iframe><iframe name=far src='" +
                              far.Url("/far") + "'></iframe></body></html>");
  server.Serve("/nest", "<iframe name=inner src='/one'></iframe>");
  server.Serve("/one", "<p>one</p>");
  server.Serve("/two", "<p>two</p>");
  const std::string framed = server.Url("/framed");
  testing_support::LogCapture log;
  ASSERT_EQ(1, view->Navigate(framed.c_str()));
  const std::string early = server.Url("/two?early");
  ASSERT_EQ(1, NavigateFrame(early, "f1"));
  EXPECT_TRUE(Pump([&] { return Run(kFrameF1) == early; })) << Run(kFrameF1) << log.Text();
  EXPECT_EQ(std::vector<std::string>{framed}, sink.Urls());
  EXPECT_EQ(0, NavigateFrame("file:///etc/passwd", "f1"));

  struct Row {
    const char* target;
    const char* frame;   // our script for the address of the frame that goes; null: not readable
    const char* logged;  // null: the address loads; else nothing does, and the log says why
    int newWindows;
  } const kRows[] = {
      {"f1", kFrameF1, nullptr, 0},
      {"inner", kFrameInner, nullptr, 0},  // a frame's frame
      {"status", kFrameStatus, nullptr, 0},
      {"far", nullptr, nullptr, 0},
      {"F1", nullptr, "no frame named F1", 0},  // names are case-sensitive
      {"f", nullptr, "no frame named f;", 0},
      {"f1 ", nullptr, "no frame named f1 ;", 0},
      {"_topx", nullptr, "no frame named _topx", 0},
      {"_blank", nullptr, "open a new window", 1},
      {"_BLANK", nullptr, "open a new window", 1},
  };
  for (size_t i = 0; i < std::size(kRows); ++i) {
    const Row& r = kRows[i];
    const std::string path = "/two?row" + std::to_string(i), url = server.Url(path);
    sink.Clear();
    log.Clear();
    ASSERT_EQ(1, NavigateFrame(url, r.target)) << r.target;
    if (r.logged)
      EXPECT_TRUE(Pump([&] { return log.Has(r.logged); })) << r.target << ": " << log.Text();
    else if (r.frame)
      EXPECT_TRUE(Pump([&] { return Run(r.frame) == url; })) << r.target << ": " << Run(r.frame);
    else
      EXPECT_TRUE(Requested(server, path)) << r.target;
    EXPECT_EQ(r.newWindows, sink.newWindows) << r.target;
    EXPECT_EQ(r.logged ? 0 : 1, Count(path)) << r.target;
    EXPECT_EQ(std::vector<std::string>{}, sink.Urls()) << r.target;
    EXPECT_EQ("framed", Run("document.title")) << r.target;
    EXPECT_STREQ(framed.c_str(), view->GetLocationUrl()) << r.target;
  }
  // Names for the page itself, written in any case.
  for (const char* target : {"_top", "_Self", "_parent", ""}) {
    const std::string url = server.Url(std::string("/one?") + target);
    sink.Clear();
    ASSERT_EQ(1, NavigateFrame(url, target));
    EXPECT_TRUE(Pump([&] { return url == view->GetLocationUrl(); })) << target;
    EXPECT_EQ(std::vector<std::string>{url}, sink.Urls()) << target;
  }
}

// The headers of a navigation the page starts (its form's post, its script
// going elsewhere) reach the sink as the server received them; the body of
// a post is out of reach.
TEST_F(EngineNavigationTest, APageStartedNavigationBringsItsHeaders) {
  server.Serve("/form", "<form method=post action='/posted'><input name=a value=1></form>"
                        "<script>onload=function(){document.forms[0].submit()}</script>");
  server.Serve("/posted", "<title>posted</title>");
  server.Serve("/script", "<script>onload=function(){location.href='/went'}</script>");
  server.Serve("/went", "<title>went</title>");
  struct Row {
    const char* start;
    const char* path;
    std::vector<std::string> present, absent;
  } const kRows[] = {
      {"/form", "/posted", {"Content-Type", "Origin", "Referer"}, {}},
      {"/script", "/went", {"Referer"}, {"Content-Type", "Origin"}},
  };
  for (const Row& r : kRows) {
    sink.Clear();
    const std::string url = server.Url(r.path);
    ASSERT_EQ(1, view->Navigate(server.Url(r.start).c_str()));
    ASSERT_TRUE(Pump([&] {
      const auto urls = sink.Urls();
      return std::find(urls.begin(), urls.end(), url) != urls.end();
    })) << r.path;
    ASSERT_TRUE(Requested(server, r.path));
    const auto received = server.Received();
    const auto request = std::find_if(received.begin(), received.end(), [&](const auto& q) { return q.path == r.path; });
    const NavigationSink::Before& seen =
        *std::find_if(sink.before.begin(), sink.before.end(), [&](const auto& b) { return b.url == url; });
    EXPECT_FALSE(seen.body);
    for (const std::string& name : r.present) {
      EXPECT_NE("", HeaderValue(seen.headers, name)) << r.path << " " << name << " in\n" << seen.headers;
      EXPECT_EQ(request->Header(name), HeaderValue(seen.headers, name)) << r.path << " " << name;
    }
    for (const std::string& name : r.absent) EXPECT_EQ("", HeaderValue(seen.headers, name)) << r.path << " " << name;
  }
}

// An "app:" link inside a frame posts its number and blanks that frame
// only: the page, its other content and its address stay, and the sink
// hears nothing. Pictures that point at "app:" post nothing. A navigation
// of the view's own aimed at the frame does the same, and the page's own
// "app:" load (a redirect's, or a link its script follows) gives way to the
// blank page.
TEST_F(EngineNavigationTest, AnAppLinkInAFrameBlanksOnlyThatFrame) {
  server.Serve("/apps", "<html><head><title>apps</title></head><body style='margin:0'>"
                        "<div style='position:absolute;left:150px;top:0;width:50px;height:50px;background:#000'></div>"
                        "<img src='app:77' style='position:absolute;top:100px'>"
                        "<iframe name=f1 src='/applink' style='position:absolute;left:0;top:0;border:0;width:120px;"
                        "height:80px'></iframe></body></html>");
  server.Serve("/applink", "<body style='margin:0'><a href='app:31' style='display:block;width:100px;height:60px;"
                           "background:#000'>&nbsp;</a></body>");
  const std::string apps = server.Url("/apps");
  ASSERT_TRUE(Show(apps));
  ASSERT_TRUE(Pump([&] { return BlackAt(20, 20) && BlackAt(170, 20); })) << "the frame's link never showed";
  EXPECT_EQ(std::vector<uintptr_t>{}, TakeApp());
  sink.Clear();
  engine_test::Click(view, 1, 20, 20);
  std::vector<uintptr_t> got;
  EXPECT_TRUE(Pump([&] {
    for (uintptr_t n : TakeApp()) got.push_back(n);
    return !got.empty() && !BlackAt(20, 20);
  })) << "the frame stayed";
  EXPECT_EQ(std::vector<uintptr_t>{31}, got);
  EXPECT_TRUE(BlackAt(170, 20)) << "the page around the frame went";
  EXPECT_EQ("apps", Run("document.title"));
  EXPECT_STREQ(apps.c_str(), view->GetLocationUrl());
  EXPECT_EQ(std::vector<std::string>{}, sink.Urls());
  EXPECT_EQ(std::vector<std::string>{}, sink.complete);

  ASSERT_EQ(1, NavigateFrame("app:9", "f1"));
  EXPECT_EQ(std::vector<uintptr_t>{9}, TakeApp());
  EXPECT_TRUE(Pump([&] { return Run(kFrameF1) == "about:blank"; })) << Run(kFrameF1);
  EXPECT_EQ("apps", Run("document.title"));
  EXPECT_EQ(std::vector<std::string>{}, sink.Urls());

  server.ServeStatus("/jump", 302, "", "Location: app:4\r\n");
  sink.Clear();
  ASSERT_EQ(1, view->Navigate(server.Url("/jump").c_str()));
  EXPECT_TRUE(Pump([&] { return std::string("about:blank") == view->GetLocationUrl(); }));
  EXPECT_EQ(std::vector<uintptr_t>{4}, TakeApp());
  EXPECT_EQ((std::vector<std::string>{server.Url("/jump"), "about:blank"}), sink.Urls());

  // A link of the page followed by the page's own script, as a click of the
  // player's would: the number, and the blank page.
  server.Serve("/scripted", "<title>scripted</title><a id=l href='app:6'>x</a>"
                            "<script>onload=function(){setTimeout(function(){document.getElementById('l').click()},50)}"
                            "</script>");
  const std::string scripted = server.Url("/scripted");
  sink.Clear();
  ASSERT_EQ(1, view->Navigate(scripted.c_str()));
  std::vector<uintptr_t> posted;
  EXPECT_TRUE(Pump([&] {
    for (uintptr_t n : TakeApp()) posted.push_back(n);
    return !posted.empty() && std::count(sink.complete.begin(), sink.complete.end(), "about:blank") >= 2;
  })) << "the page stayed: " << view->GetLocationUrl();
  EXPECT_EQ(std::vector<uintptr_t>{6}, posted);
  EXPECT_EQ((std::vector<std::string>{scripted, "about:blank"}), sink.Urls());
  EXPECT_STREQ("about:blank", view->GetLocationUrl());
}

// A redirect to "app:N" gives way to the blank page. A failure the engine
// reports afterwards for the load the view left, whatever its error (the
// cancelled one or another, a code of 0 too), is no error of the page; a
// failure of the load the view is on still is.
TEST_F(EngineNavigationTest, ALoadThatGaveWayToAnAppPageFailsWithoutError) {
  server.ServeStatus("/jump", 302, "", "Location: app:4\r\n");
  server.Serve("/ok", "<title>ok</title>");
  const std::string jump = server.Url("/jump");
  struct Row {
    std::string uri;  // the failing address the engine reports
    GQuark domain;
    int code;
    bool reported;
  } const kRows[] = {
      {"app:4", WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_CANCELLED, false},
      {"app:4", G_IO_ERROR, G_IO_ERROR_FAILED, false},
      {"app:4", WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_FAILED, false},
      {jump, WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_FAILED, false},
      {"", G_IO_ERROR, G_IO_ERROR_FAILED, false},
      {"about:blank", WEBKIT_NETWORK_ERROR, WEBKIT_NETWORK_ERROR_FAILED, true},  // the page's own
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.uri + " " + std::to_string(r.code));
    ASSERT_TRUE(Show(server.Url("/ok")));
    sink.Clear();
    ASSERT_EQ(1, view->Navigate(jump.c_str()));
    // The number posted, and the blank page loaded in the load's place.
    std::vector<uintptr_t> app;
    ASSERT_TRUE(Pump([&] {
      for (uintptr_t n : TakeApp()) app.push_back(n);
      return !app.empty() && std::count(sink.complete.begin(), sink.complete.end(), "about:blank") >= 2;
    }));
    EXPECT_EQ(std::vector<uintptr_t>{4}, app);
    void* web = nullptr;
    ASSERT_EQ(1, view->GetBrowser(&web));
    GError* error = g_error_new_literal(r.domain, r.code, "failed");
    gboolean handled = FALSE;
    g_signal_emit_by_name(web, "load-failed", WEBKIT_LOAD_STARTED, r.uri.c_str(), error, &handled);
    g_error_free(error);
    g_object_unref(web);
    EXPECT_TRUE(handled);
    std::vector<std::pair<std::string, int32_t>> errors;
    if (r.reported) errors.push_back({r.uri, r.code});
    EXPECT_EQ(errors, sink.errors);
  }
}

// A server's error status (4xx, 5xx) for the page is its navigation's error
// with the status as the code; the server's page still shows. A frame's
// error status is not the page's. A sink that cancels keeps the old page.
TEST_F(EngineNavigationTest, AnErrorStatusOfThePageIsItsNavigationError) {
  server.Serve("/ok", "<title>ok</title>");
  server.ServeStatus("/s399", 399, "<title>s399</title>");
  server.ServeStatus("/s400", 400, "<title>s400</title>");
  server.ServeStatus("/s599", 599, "<title>s599</title>");
  server.ServeStatus("/s600", 600, "<title>s600</title>");
  server.ServeStatus("/s503", 503, "<title>s503</title>");
  server.Serve("/framebad", "<title>framebad</title><iframe src='/s503'></iframe>");
  struct Row {
    const char* path;
    int32_t status;  // 0: no error
  } const kRows[] = {
      {"/ok", 0}, {"/s399", 0}, {"/s400", 400}, {"/missing", 404}, {"/s599", 599}, {"/s600", 0}, {"/framebad", 0},
  };
  for (const Row& r : kRows) {
    const std::string url = server.Url(r.path);
    sink.Clear();
    ASSERT_EQ(1, view->Navigate(url.c_str()));
    EXPECT_TRUE(Pump([&] { return sink.ends >= 1; })) << r.path;
    std::vector<std::pair<std::string, int32_t>> errors;
    if (r.status) errors.push_back({url, r.status});
    EXPECT_EQ(errors, sink.errors) << r.path;
    EXPECT_EQ(0, sink.framed) << r.path;
    EXPECT_STREQ(url.c_str(), view->GetLocationUrl()) << r.path;  // the server's page shows
  }
  ASSERT_TRUE(Show(server.Url("/ok")));
  sink.Clear();
  sink.cancelErrors = true;
  ASSERT_EQ(1, view->Navigate(server.Url("/s503").c_str()));
  EXPECT_TRUE(Pump([&] { return sink.ends >= 1; }));
  EXPECT_EQ((std::vector<std::pair<std::string, int32_t>>{{server.Url("/s503"), 503}}), sink.errors);
  EXPECT_STREQ(server.Url("/ok").c_str(), view->GetLocationUrl());
  EXPECT_EQ("ok", Run("document.title"));
}

// A navigation of the view's own that the sink cancels never starts: once
// the engine has nothing more to do, the old page still shows and the
// server was never asked for the address.
TEST_F(EngineNavigationTest, ACancelledNavigationOfTheViewsOwnNeverStarts) {
  server.Serve("/start", "<title>start</title>");
  server.Serve("/other", "<title>other</title>");
  const std::string start = server.Url("/start"), other = server.Url("/other");
  ASSERT_TRUE(Show(start));
  sink.Clear();
  sink.refuse = "/other";
  ASSERT_EQ(1, view->Navigate(other.c_str()));
  EXPECT_EQ(std::vector<std::string>{other}, sink.Urls());
  EXPECT_TRUE(Pump([&] { return !EngineLoading(); }));
  EXPECT_EQ("start", Run("document.title"));
  EXPECT_STREQ(start.c_str(), view->GetLocationUrl());
  EXPECT_EQ(0, Count("/other"));
  EXPECT_EQ(std::vector<std::string>{}, sink.complete);
}

}  // namespace
