// The page view on the real engine, headless: its operations and events,
// "app:" links, clicks forwarded into the page at their place (a right click
// must leave the page listening), navigations with a body, which navigations
// are the page's and reach the sink, the browser flags, the changed area of
// the engine's frames and calls from another thread. One process starts the
// engine once; a view kept for the whole suite keeps the pages' web process,
// which every page view shares.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/EnginePageView.h"
#include "framework/browser/EngineWebView.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/UiThreadCalls.h"
#include "framework/browser/EngineWatch.h"
#include "framework/browser/WebEngine.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tests/framework/browser/BrowserFlagCases.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/AppMessages.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/controls/DataNames.h"

namespace {

class NullWindow : public platform::MessageHandler {
 public:
  intptr_t HandleMessage(const platform::Message&) override { return 0; }
};

struct EventSink : browser_test::FlagEventSink {
  void BeforeNavigate2(WebView*, const char* url, uint32_t, const char*, const void* postData, uint32_t postLength,
                       const char* headers, bool* cancel) override {
    before.push_back(url ? url : "(null)");
    if (postData) lastPost.assign(static_cast<const char*>(postData), postLength);
    if (headers) lastHeaders = headers;
    if (refuse && url && std::string(url).find(refuse) != std::string::npos) *cancel = true;
  }
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : "(null)"); }
  void TitleChange(WebView*, const char* title) override { titles.push_back(title ? title : ""); }
  void DownloadBegin(WebView*) override { ++begins; }
  void DownloadComplete(WebView*) override { ++ends; }
  void ProgressChange(WebView*, int32_t progress, int32_t) override { lastProgress = progress; }
  void NavigateError(WebView*, const char* url, const char*, int32_t, bool*) override {
    errors.push_back(url ? url : "");
  }
  void NewWindow2(WebView*, void*, bool*) override { ++newWindows; }
  void Clear() { *this = EventSink(); }
  std::vector<std::string> before, complete, titles, errors;
  std::string lastPost, lastHeaders;
  const char* refuse = nullptr;
  int begins = 0, ends = 0, lastProgress = 0, newWindows = 0;
};

using engine_test::Frame;
using engine_test::Grab;
using engine_test::Pump;
using engine_test::Requested;

class EngineViewTest : public engine_test::PageViewSuite {
 protected:
  void SetUp() override {
    platform::GetMessageQueue().RegisterWindow(&windowKey, &window);
    host.window = &windowKey;
    host.rect = MakeRect(10, 20, 200, 120);
  }
  void TearDown() override {
    if (view) view->Destroy();
    platform::GetMessageQueue().UnregisterWindow(&windowKey);
  }
  EnginePageView* MakePage() {
    WebView* out = nullptr;
    EXPECT_EQ(0, CreateWebView(kWebViewPage, &out));
    view = dynamic_cast<EnginePageView*>(out);
    EXPECT_NE(nullptr, view);
    return view;
  }
  std::vector<uintptr_t> TakeApp() { return testing_support::TakeAppMessages(&windowKey); }
  // Waits until the page's finished load of the url reached the sink.
  bool Loaded(const std::string& url, size_t completes = 2) {
    return Pump([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= static_cast<long>(completes); });
  }
  // Waits until the page shows opaque black at (x, y) of the view.
  bool ShowsBlack(int32_t x, int32_t y) { return Pump([&] { return BlackAt(x, y); }); }
  bool BlackAt(int32_t x, int32_t y) {
    const Frame f = Grab(view->Surface().Texture());
    return f.width > x && f.height > y && f.At(x, y) == 0xFF000000u;
  }
  void Click(uint32_t button, int32_t x, int32_t y) { engine_test::Click(view, button, x, y); }

  int windowKey = 0;
  NullWindow window;
  WebHostWindow host;
  EventSink sink;
  EnginePageView* view = nullptr;
};

TEST_F(EngineViewTest, CreateOnceBlankPagesAndTheirText) {
  MakePage();
  EXPECT_EQ(0, view->Navigate("about:blank"));  // nothing before Create
  EXPECT_EQ(0, view->Create(nullptr, &sink));
  ASSERT_EQ(1, view->Create(&host, &sink));
  EXPECT_EQ(0, view->Create(&host, &sink));
  EXPECT_EQ(0, view->SetBrowserFlag(8, 1));
  EXPECT_EQ(0, view->SetBrowserFlag(-1, 1));
  EXPECT_EQ(1, view->SetBrowserFlag(1, 1));
  int on = 0;
  EXPECT_EQ(1, view->GetBrowserFlag(1, &on));
  EXPECT_EQ(1, on);
  EXPECT_EQ(0u, view->SetOption(4));
  EXPECT_EQ(4u, view->GetOption());
  EXPECT_EQ(0, view->TranslateAccelerator(nullptr));

  // An empty address is the blank page; its navigation and its document
  // both reach NavigateComplete, with a load begun and ended around them.
  ASSERT_EQ(1, view->Navigate(""));
  ASSERT_TRUE(Loaded("about:blank"));
  EXPECT_EQ(std::vector<std::string>{"about:blank"}, sink.before);
  EXPECT_STREQ("about:blank", view->GetLocationUrl());
  EXPECT_TRUE(Pump([&] { return sink.ends >= 1; }));
  EXPECT_GE(sink.begins, 1);

  // "abc" shows as dark pixels and answers 1; an empty text answers 0 and
  // leaves a page with nothing on it.
  EXPECT_EQ(1, view->ResetBlank("abc"));
  EXPECT_TRUE(Pump([&] { return Grab(view->Surface().Texture()).Dark() > 10; })) << "abc never showed";
  EXPECT_EQ(0, view->ResetBlank(""));
  EXPECT_TRUE(Pump([&] {
    const Frame f = Grab(view->Surface().Texture());
    return !f.pixels.empty() && f.Dark() == 0;
  })) << "the empty page kept the text";

  // Text written into the page, then its scroll size, once the page shows
  // (the view waits a second for the page and its answer, which a busy
  // machine may take longer to give: it is asked again).
  EXPECT_EQ(1, view->ResetBlank("<div style='height:900px;width:10px'>tall</div>"));
  ASSERT_TRUE(Pump([&] { return Grab(view->Surface().Texture()).Dark() > 10; })) << "the tall page never showed";
  int32_t w = 0, h = 0;
  ASSERT_TRUE(Pump([&] { return view->GetScrollSize(&w, &h) == 1; })) << "the page never answered its scroll size";
  EXPECT_GE(h, 900);
  EXPECT_EQ(1, view->WriteHtml("<p>more</p>"));
  EXPECT_EQ(0, view->WriteHtml(""));
  EXPECT_EQ(1, view->SetScroll(0, -1));
}

TEST_F(EngineViewTest, AppLinksPostTheirNumberAndLoadABlankPage) {
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  struct Case {
    const char* url;
    int answer;
    std::vector<uintptr_t> posted;
  } const kCases[] = {
      {"app:12", 1, {12}}, {"APP:7x", 1, {7}}, {"app:", 1, {0}}, {"app", 0, {}},  // no colon: no link
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(c.answer, view->Navigate(c.url)) << c.url;
    EXPECT_EQ(c.posted, TakeApp()) << c.url;
  }
  ASSERT_TRUE(Loaded("about:blank"));

  // Links in a page: each fills a quarter of the view. A right click shows
  // no menu and leaves the page listening to the next left click.
  const char* page =
      "<style>body{margin:0}a{position:absolute;width:100px;height:60px;display:block;background:#000}</style>"
      "<a href='app:12' style='left:0;top:0'>a</a><a href='APP:7x' style='left:100px;top:0'>b</a>"
      "<a href='app:' style='left:0;top:60px'>c</a><a href='app:5' style='left:100px;top:60px'>d</a>";
  struct Link {
    int32_t x, y;
    uintptr_t number;
  } const kLinks[] = {{20, 20, 12}, {120, 20, 7}, {20, 80, 0}};
  // Clicks go to the page once it shows (the links are black blocks).
  for (const Link& l : kLinks) {
    sink.Clear();
    ASSERT_EQ(1, view->ResetBlank(page));
    ASSERT_TRUE(ShowsBlack(l.x, l.y));
    TakeApp();
    sink.Clear();
    Click(1, l.x, l.y);
    std::vector<uintptr_t> got;
    EXPECT_TRUE(Pump([&] {
      for (uintptr_t n : TakeApp()) got.push_back(n);
      return !got.empty();
    }));
    EXPECT_EQ(std::vector<uintptr_t>{l.number}, got);
    // ... and the page gives way to a blank one.
    EXPECT_TRUE(Pump([&] { return !BlackAt(l.x, l.y); })) << "the page stayed after app:" << l.number;
    EXPECT_NE(sink.before.end(), std::find(sink.before.begin(), sink.before.end(), "about:blank"));
  }
  ASSERT_EQ(1, view->ResetBlank(page));
  ASSERT_TRUE(ShowsBlack(120, 80));
  TakeApp();
  Click(2, 120, 80);
  Click(1, 120, 80);
  std::vector<uintptr_t> got;
  EXPECT_TRUE(Pump([&] {
    for (uintptr_t n : TakeApp()) got.push_back(n);
    return !got.empty();
  })) << "the left click after a right click did nothing";
  EXPECT_EQ(std::vector<uintptr_t>{5}, got);
}

TEST_F(EngineViewTest, PagesFramesAndRefusedAddresses) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/page", "<html><head><title>页面</title></head><body><p>page</p>"
                        "<iframe src='/frame'></iframe></body></html>",
               "text/html; charset=gbk");  // literals here are GBK
  server.Serve("/frame", "<p>frame</p><script>location.href='/frame2'</script>");
  server.Serve("/frame2", "<p>frame two</p>");
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  const std::string page = server.Url("/page");
  ASSERT_EQ(1, view->Navigate(page.c_str()));
  ASSERT_TRUE(Loaded(page));
  EXPECT_TRUE(Requested(server, "/frame2"));
  // The frame's navigations were made, but only the page's reached the sink.
  EXPECT_EQ(std::vector<std::string>{page}, sink.before);
  EXPECT_TRUE(std::all_of(sink.complete.begin(), sink.complete.end(), [&](const std::string& u) { return u == page; }));
  EXPECT_TRUE(std::find(sink.titles.begin(), sink.titles.end(), "页面") != sink.titles.end());
  EXPECT_EQ(10000, sink.lastProgress);

  // A cancelling sink keeps the page.
  sink.Clear();
  sink.refuse = "/other";
  server.Serve("/other", "<p>other</p>");
  ASSERT_EQ(1, view->Navigate(server.Url("/other").c_str()));
  EXPECT_TRUE(Pump([&] { return !sink.before.empty(); }));
  ASSERT_EQ(1, view->Navigate(""));
  ASSERT_TRUE(Loaded("about:blank"));
  const auto paths = server.Paths();
  EXPECT_EQ(0, std::count(paths.begin(), paths.end(), "/other"));

  // Addresses a page view shows, the scheme written in any case, and those
  // it does not.
  testing_support::LogCapture log;
  const std::string emotions = ResolvePath(kEmotionFolder);
  struct Address {
    std::string url;
    bool shown;
  } const kAddresses[] = {
      {"http://127.0.0.1/", true},   {"HTTP://127.0.0.1/", true},     {"hTTpS://127.0.0.1/", true},
      {"About:blank", true},         {"httpx://127.0.0.1/", false},  {"ftp://127.0.0.1/", false},
      {"file:///etc/passwd", false}, {"javascript:alert(1)", false}, {"data:text/html,x", false},
      {"about", false},              {"file://" + emotions + "/01.gif", true}, {"FILE://" + emotions + "/01.gif", true},
      {"file://" + ResolvePath(".") + "/../x", false},
      // The data set's folder is a folder, not a prefix of the path's text.
      {"file://" + GetBaseDir() + "/x.html", true},    {"file://" + GetBaseDir() + "-x/x.html", false},
      {"file://" + GetBaseDir() + "x/x.html", false},
  };
  for (const Address& a : kAddresses) {
    EXPECT_EQ(a.shown, EnginePageView::IsAllowedAddress(a.url)) << a.url;
    if (!a.shown) {
      EXPECT_EQ(0, view->Navigate(a.url.c_str())) << a.url;
    }
  }
  EXPECT_TRUE(log.Has("file:///etc/passwd refused"));
  sink.Clear();
  ASSERT_EQ(1, view->Navigate("About:blank"));
  EXPECT_TRUE(Loaded("about:blank"));
}

// A call from another thread waits for the view's thread; once the view is
// detached no such call is carried out, not even one already waiting.
TEST_F(EngineViewTest, CallsFromAnotherThreadRunOnTheViewsThreadUntilDetach) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/first", "<p>first</p>");
  server.Serve("/end", "<p>end</p>");
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  auto onOtherThread = [&](std::function<int()> calls) {
    int answer = -1;
    std::atomic<bool> done{false};
    std::thread other([&] {
      answer = calls();
      done = true;
    });
    EXPECT_TRUE(Pump([&] { return done.load(); }));
    other.join();
    return answer;
  };
  const std::string first = server.Url("/first");
  EXPECT_EQ(2, onOtherThread([&] { return view->Navigate(first.c_str()) + view->SetScroll(0, -1); }));
  ASSERT_TRUE(Loaded(first));

  // A call waiting in the queue when the view is detached.
  int waiting = -1;
  std::thread early([&] { waiting = view->Navigate(server.Url("/queued").c_str()); });
  engine_test::WaitDeadline deadline;
  while (ui_thread_calls::Queued() == 0 && !deadline.Passed()) std::this_thread::yield();
  ASSERT_EQ(1u, ui_thread_calls::Queued());
  ASSERT_EQ(1, view->Detach());
  EXPECT_TRUE(Pump([] { return ui_thread_calls::Queued() == 0; }));
  early.join();
  EXPECT_EQ(0, waiting);
  // A call made after.
  EXPECT_EQ(0, onOtherThread([&] { return view->Navigate(server.Url("/late").c_str()) + view->WriteHtml("x"); }));

  // The view's own thread keeps it; its last page shows that the calls
  // refused never reached the page.
  EXPECT_EQ(1, view->WriteHtml("x"));
  const std::string end = server.Url("/end");
  ASSERT_EQ(1, view->Navigate(end.c_str()));
  ASSERT_TRUE(Pump([&] { return end == view->GetLocationUrl(); }));
  EXPECT_EQ((std::vector<std::string>{"/first", "/end"}), server.Paths());
}

// A body given to a navigation goes to the server as it stands, with the
// headers and the view's cookies, and the answer shows at the address; its
// cookies go with what the page loads next.
TEST_F(EngineViewTest, ANavigationWithABodyPostsItAndShowsTheAnswer) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/start", "<title>start</title>", "text/html", "Set-Cookie: seen=1; Path=/\r\n");
  server.Serve("/form", "<html><head><title>answer</title></head><body><img src='/after.png'></body></html>",
               "text/html; charset=utf-8", "Set-Cookie: answered=2; Path=/\r\n");
  server.Serve("/after.png", "", "image/png");
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  const std::string start = server.Url("/start"), form = server.Url("/form");
  ASSERT_EQ(1, view->Navigate(start.c_str()));
  ASSERT_TRUE(Loaded(start));

  const std::string body("name=\xB6\xAB&x=1\0tail", 16);  // a GBK byte pair and a zero byte
  const char* headers = "Content-Type: application/x-www-form-urlencoded\r\nX-Game: 7\r\n";
  WebNavigateArgs args;
  args.url = form.c_str();
  args.postData = body.data();
  args.postLength = static_cast<uint32_t>(body.size());
  args.headers = headers;
  ASSERT_EQ(1, view->NavigateUrl(args));
  EXPECT_EQ(body, sink.lastPost);
  EXPECT_EQ(headers, sink.lastHeaders);
  ASSERT_TRUE(Loaded(form)) << "the answer never showed";
  EXPECT_STREQ(form.c_str(), view->GetLocationUrl());
  EXPECT_TRUE(Pump([&] { return !sink.titles.empty() && sink.titles.back() == "answer"; }));

  ASSERT_TRUE(Requested(server, "/after.png"));
  const auto received = server.Received();
  const auto posted = std::find_if(received.begin(), received.end(), [](const auto& r) { return r.path == "/form"; });
  ASSERT_NE(received.end(), posted);
  EXPECT_EQ("POST", posted->method);
  EXPECT_EQ(body, posted->body);
  EXPECT_EQ("7", posted->Header("X-Game"));
  EXPECT_EQ("application/x-www-form-urlencoded", posted->Header("Content-Type"));
  EXPECT_EQ("seen=1", posted->Header("Cookie"));
  EXPECT_EQ(1, std::count_if(received.begin(), received.end(), [](const auto& r) { return r.path == "/form"; }));
  const auto after = std::find_if(received.begin(), received.end(), [](const auto& r) { return r.path == "/after.png"; });
  EXPECT_NE(std::string::npos, after->Header("Cookie").find("answered=2")) << after->Header("Cookie");
}

// Only the page's navigations reach the sink, whoever starts them: a link
// followed inside a frame goes ahead unseen even past a cancelling sink; the
// page's own script going elsewhere after its load is seen, and a cancel
// keeps the page (no error follows, the load was refused, not failed).
TEST_F(EngineViewTest, TheSinkSeesThePagesNavigationsNotItsFrames) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/page", "<html><head><title>page</title></head><body style='margin:0'>"
                        "<iframe src='/frame' style='border:0;width:150px;height:100px'></iframe></body></html>");
  server.Serve("/frame", "<body style='margin:0'><a href='/frame2' style='display:block;width:100px;height:60px;"
                         "background:#000'>&nbsp;</a></body>");
  server.Serve("/frame2", "<p>frame two</p>");
  server.Serve("/timed", "<html><head><title>timed</title></head><body><script>"
                         "onload=function(){setTimeout(function(){location.href='/next'},50)}</script></body></html>");
  server.Serve("/next", "<title>next</title>");
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  const std::string page = server.Url("/page");
  ASSERT_EQ(1, view->Navigate(page.c_str()));
  ASSERT_TRUE(Loaded(page));
  ASSERT_TRUE(ShowsBlack(20, 20)) << "the frame's link never showed";
  sink.Clear();
  sink.refuse = "/frame2";
  Click(1, 20, 20);
  EXPECT_TRUE(Requested(server, "/frame2")) << "the frame's link was stopped";
  EXPECT_EQ(std::vector<std::string>{}, sink.before);
  EXPECT_STREQ(page.c_str(), view->GetLocationUrl());

  EXPECT_EQ(std::vector<std::string>{}, sink.complete);

  const std::string timed = server.Url("/timed"), next = server.Url("/next");
  sink.Clear();
  sink.refuse = "/next";
  ASSERT_EQ(1, view->Navigate(timed.c_str()));
  ASSERT_TRUE(Pump([&] { return std::find(sink.before.begin(), sink.before.end(), next) != sink.before.end(); }))
      << "the page's script navigation never reached the sink";
  EXPECT_EQ((std::vector<std::string>{timed, next}), sink.before);
  // The stopped load ends too; the page is still the one the script ran in.
  EXPECT_TRUE(Pump([&] { return sink.ends >= 2; }));
  EXPECT_STREQ(timed.c_str(), view->GetLocationUrl());
  EXPECT_EQ((std::vector<std::string>{timed, timed}), sink.complete);
  EXPECT_EQ(std::vector<std::string>{}, sink.errors);

  // A navigation of the view's own given up for the next before it began is
  // forgotten: the page going there itself later is the page's, and is seen.
  server.Serve("/given-up", "<title>given up</title>");
  server.Serve("/taken", "<title>taken</title>");
  const std::string givenUp = server.Url("/given-up"), taken = server.Url("/taken");
  sink.Clear();
  ASSERT_EQ(1, view->Navigate(givenUp.c_str()));
  ASSERT_EQ(1, view->Navigate(taken.c_str()));
  ASSERT_TRUE(Loaded(taken));
  const auto asked = server.Paths();
  ASSERT_EQ(0, std::count(asked.begin(), asked.end(), "/given-up")) << "the first navigation began";
  sink.Clear();
  void* web = nullptr;
  ASSERT_EQ(1, view->GetBrowser(&web));
  RunPageScript(WEBKIT_WEB_VIEW(web), "location.href='/given-up'");
  g_object_unref(web);
  EXPECT_TRUE(Loaded(givenUp));
  EXPECT_EQ(std::vector<std::string>{givenUp}, sink.before) << "the page's navigation was taken for the view's own";
}

// A closed port's address: the connection is refused.
std::string ClosedPortUrl() {
  const int s = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
  getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
  close(s);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/x";
}

// NavigateError is for the network's failures (and a server's error status,
// EngineNavigationTest.cpp): not for an answer the view drops, nor for a
// load cancelled (see above).
TEST_F(EngineViewTest, NavigationErrorsForNetworkFailuresNotDroppedAnswers) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/bin", std::string("abc\0def", 7), "application/octet-stream");
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  const std::string closed = ClosedPortUrl();
  struct Row {
    std::string url;
    std::vector<std::string> errors;
  } const kRows[] = {
      {server.Url("/bin"), {}},  // nothing is downloaded
      {closed, {closed}},
  };
  for (const Row& r : kRows) {
    sink.Clear();
    ASSERT_EQ(1, view->Navigate(r.url.c_str()));
    EXPECT_TRUE(Pump([&] { return sink.ends >= 1; })) << r.url;
    EXPECT_EQ(r.errors, sink.errors) << r.url;
  }
  // A body to a closed port fails the same way.
  sink.Clear();
  WebNavigateArgs args;
  args.url = closed.c_str();
  args.postData = "a=1";
  args.postLength = 3;
  ASSERT_EQ(1, view->NavigateUrl(args));
  EXPECT_TRUE(Pump([&] { return !sink.errors.empty(); }));
  EXPECT_EQ(std::vector<std::string>{closed}, sink.errors);
}

// Each web context is held to its own memory limits: the pages' to theirs,
// the chat's to its smaller ones, each past its kill threshold ended.
TEST_F(EngineViewTest, EachContextIsHeldToItsOwnMemoryLimits) {
  struct Row {
    WebRole role;
    unsigned mib;
    double kill, pollSeconds;
  } const kRows[] = {
      {WebRole::kPage, 384, 3.0, 5.0},
      {WebRole::kChat, 128, 4.0, 2.0},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.role == WebRole::kPage ? "pages" : "chat");
    WebKitMemoryPressureSettings* memory = WebEngine::Get().MemorySettings(r.role);
    ASSERT_NE(nullptr, memory);
    EXPECT_EQ(r.mib, webkit_memory_pressure_settings_get_memory_limit(memory));
    EXPECT_DOUBLE_EQ(r.kill, webkit_memory_pressure_settings_get_kill_threshold(memory));
    EXPECT_DOUBLE_EQ(r.pollSeconds, webkit_memory_pressure_settings_get_poll_interval(memory));
  }
}

TEST_F(EngineViewTest, BrowserFlagsAreKeptAndTheBarsTellTheirChanges) {
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  browser_test::CheckBrowserFlags(view, sink);
}

// Clicks reach the page where they were made: the host's point less the
// view's place in it.
TEST_F(EngineViewTest, InputReachesThePageAtItsPoint) {
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));  // the host at (10, 20): its left and top differ
  ASSERT_EQ(1, view->ResetBlank("<body style='margin:0;height:400px;background:#000' "
                                "onmousedown=\"document.title=event.clientX+','+event.clientY\"></body>"));
  struct Row {
    Rect place;  // empty: the view fills the host
    int32_t x, y;
    const char* seen;
  } const kRows[] = {
      {{}, 50, 40, "50,40"},
      {MakeRect(3, 5, 190, 110), 50, 40, "47,35"},
  };
  for (const Row& r : kRows) {
    if (!r.place.IsEmpty()) view->Move(r.place.left, r.place.top, r.place.Width(), r.place.Height());
    ASSERT_TRUE(ShowsBlack(r.x, r.y));
    sink.Clear();
    Click(1, r.x, r.y);
    EXPECT_TRUE(Pump([&] { return !sink.titles.empty() && sink.titles.back() == r.seen; }))
        << "expected " << r.seen << ", the page saw " << (sink.titles.empty() ? "nothing" : sink.titles.back());
  }
}

// The area a frame changed, in the window: exactly the pixels that differ
// from the last frame, at every edge of the view. Before the page has drawn
// anything, its clear frames change nothing; its first pixels bring the
// whole view.
TEST_F(EngineViewTest, TheChangedAreaIsExactlyWhatTheFrameChanged) {
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));  // no page: the engine sends no frame of its own
  const int32_t w = host.rect.Width(), h = host.rect.Height();
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h, 0);
  auto frame = [&] { view->Surface().OnFrame(reinterpret_cast<const uint8_t*>(pixels.data()), w * 4, w, h); };
  Rect area;
  frame();
  EXPECT_FALSE(view->TakeChangedArea(&area)) << "a clear frame showed";
  pixels.assign(pixels.size(), 0xFF808080u);
  frame();
  ASSERT_TRUE(view->TakeChangedArea(&area));
  EXPECT_EQ(host.rect, area);
  struct Row {
    Rect changed;  // in the view
  } const kRows[] = {
      {MakeRect(0, 0, 1, 1)},     {MakeRect(w - 1, 0, 1, 1)}, {MakeRect(0, h - 1, 1, 1)},
      {MakeRect(w - 1, h - 1, 1, 1)}, {MakeRect(5, 7, 30, 2)},  {MakeRect(0, 3, w, 1)},
  };
  for (const Row& r : kRows) {
    for (int32_t y = r.changed.top; y < r.changed.bottom; ++y)
      for (int32_t x = r.changed.left; x < r.changed.right; ++x) pixels[static_cast<size_t>(y) * w + x] ^= 0x00FFFFFFu;
    frame();
    ASSERT_TRUE(view->TakeChangedArea(&area));
    EXPECT_EQ(MakeRect(host.rect.left + r.changed.left, host.rect.top + r.changed.top, r.changed.Width(),
                       r.changed.Height()),
              area);
  }
  frame();
  EXPECT_FALSE(view->TakeChangedArea(&area)) << "an unchanged frame changed something";
}

// The watch's probes, which every view gets now and then, turn no wheel: a
// page and the chat scrolled to their ends stay there. Three display
// refreshes after the probes the pages have handled them.
TEST_F(EngineViewTest, TheWatchsProbesScrollNeitherAPageNorTheChat) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  server.Serve("/tall", "<html><body style='margin:0'><div style='height:3000px'>tall</div></body></html>");
  ASSERT_NE(nullptr, MakePage());
  ASSERT_EQ(1, view->Create(&host, &sink));
  ASSERT_EQ(1, view->Navigate(server.Url("/tall").c_str()));
  ASSERT_TRUE(Loaded(server.Url("/tall")));
  void* browser = nullptr;
  ASSERT_EQ(1, view->GetBrowser(&browser));
  WebKitWebView* page = WEBKIT_WEB_VIEW(browser);
  ASSERT_EQ("2880", engine_test::Evaluate(page, "window.scrollTo(0, document.body.scrollHeight); String(window.scrollY)"));

  WebHostWindow chatHost;
  chatHost.rect = MakeRect(0, 200, 200, 40);
  RichTextView* chat = engine_test::NewChatView(&chatHost);
  ASSERT_NE(nullptr, chat);
  for (int i = 0; i < 10; ++i) {
    chat->WriteHtml("<BR>");
    chat->WriteHtml(("line " + std::to_string(i)).c_str());
  }
  chat->SetScroll(0, -1);
  ASSERT_TRUE(Pump([&] { return chat->Page()->Drawn(); }));
  void* chatBrowser = nullptr;
  ASSERT_EQ(1, chat->GetBrowser(&chatBrowser));
  const char kGapToEnd[] = "String(document.scrollingElement.scrollHeight-window.innerHeight-window.scrollY)";
  ASSERT_EQ("0", engine_test::Evaluate(WEBKIT_WEB_VIEW(chatBrowser), kGapToEnd));

  for (int i = 0; i < 3; ++i) WebEngine::Get().Watch()->Probe();
  engine_test::Evaluate(page, "requestAnimationFrame(function(){requestAnimationFrame(function(){"
                              "requestAnimationFrame(function(){document.title='at '+window.scrollY;});});});''");
  EXPECT_TRUE(Pump([&] { return !sink.titles.empty() && sink.titles.back().rfind("at ", 0) == 0; }));
  EXPECT_EQ("at 2880", sink.titles.empty() ? "" : sink.titles.back()) << "the probes scrolled the page";
  chat->Page()->Update();  // the chat's page marks its next picture
  ASSERT_TRUE(Pump([&] { return chat->Page()->Drawn(); }));
  EXPECT_EQ("0", engine_test::Evaluate(WEBKIT_WEB_VIEW(chatBrowser), kGapToEnd)) << "the probes scrolled the chat";
  g_object_unref(chatBrowser);
  g_object_unref(browser);
  chat->Destroy();
}

}  // namespace
