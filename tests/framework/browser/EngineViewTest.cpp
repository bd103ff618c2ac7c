// The page view on the real engine, headless: its operations and events,
// "app:" links, clicks forwarded into the page (a right click must leave the
// page listening), frames kept from the sink and calls from another thread.
// One process starts the engine once; a view kept for the whole suite keeps
// the pages' web process, which every page view shares.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <algorithm>
#include <atomic>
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
#include "framework/browser/WebEngine.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/LoopbackHttp.h"
#include "ui/controls/DataNames.h"

namespace {

class NullWindow : public platform::MessageHandler {
 public:
  intptr_t HandleMessage(const platform::Message&) override { return 0; }
};

struct EventSink : WebViewSink {
  void BeforeNavigate2(WebView*, const char* url, uint32_t, const char*, const void*, uint32_t, const char*,
                       bool* cancel) override {
    before.push_back(url ? url : "(null)");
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
  const char* refuse = nullptr;
  int begins = 0, ends = 0, lastProgress = 0, newWindows = 0;
};

using engine_test::Frame;
using engine_test::Grab;
using engine_test::Pump;

class EngineViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(engine_test::StartEngine()) << "the web engine must start for these tests";
    // Kept for the whole suite: every later view shares its web process.
    anchorHost.rect = MakeRect(0, 0, 50, 50);
    ASSERT_EQ(0, CreateWebView(kWebViewPage, &anchor));
    ASSERT_EQ(1, anchor->Create(&anchorHost, nullptr));
  }
  static void TearDownTestSuite() {
    if (anchor) anchor->Destroy();
    anchor = nullptr;
  }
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
  std::vector<uintptr_t> TakeApp() {
    std::vector<uintptr_t> out;
    platform::Message m;
    while (platform::PeekMessage(&m, &windowKey, true))
      if (m.message == platform::WM_APP) out.push_back(m.wparam);
    return out;
  }
  // Waits until the page's finished load of the url reached the sink.
  bool Loaded(const std::string& url, size_t completes = 2) {
    return Pump([&] { return std::count(sink.complete.begin(), sink.complete.end(), url) >= static_cast<long>(completes); });
  }
  void Click(uint32_t button, int32_t x, int32_t y) {
    WebInputEvent e;
    e.button = button;
    e.x = x;
    e.y = y;
    e.kind = WebInputEvent::kMouseMove;
    view->SendInput(e);
    e.kind = WebInputEvent::kButtonDown;
    view->SendInput(e);
    e.kind = WebInputEvent::kButtonUp;
    view->SendInput(e);
  }

  static inline WebHostWindow anchorHost;
  static inline WebView* anchor = nullptr;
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

  // Text written into the page, then its scroll size.
  EXPECT_EQ(1, view->ResetBlank("<div style='height:900px;width:10px'>tall</div>"));
  int32_t w = 0, h = 0;
  ASSERT_EQ(1, view->GetScrollSize(&w, &h));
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
  auto shown = [&](int32_t x, int32_t y) {
    return Pump([&] {
      const Frame f = Grab(view->Surface().Texture());
      return f.width > x && f.height > y && (f.At(x, y) & 0xFFFFFF) == 0;
    });
  };
  for (const Link& l : kLinks) {
    sink.Clear();
    ASSERT_EQ(1, view->ResetBlank(page));
    ASSERT_TRUE(shown(l.x, l.y));
    TakeApp();
    Click(1, l.x, l.y);
    std::vector<uintptr_t> got;
    EXPECT_TRUE(Pump([&] {
      for (uintptr_t n : TakeApp()) got.push_back(n);
      return !got.empty();
    }));
    EXPECT_EQ(std::vector<uintptr_t>{l.number}, got);
  }
  ASSERT_EQ(1, view->ResetBlank(page));
  ASSERT_TRUE(shown(120, 80));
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
  EXPECT_TRUE(Pump([&] {
    const auto paths = server.Paths();
    return std::find(paths.begin(), paths.end(), "/frame2") != paths.end();
  }));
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

  // Addresses a page view does not show.
  testing_support::LogCapture log;
  for (const char* url : {"ftp://127.0.0.1/", "file:///etc/passwd", "javascript:alert(1)", "data:text/html,x"})
    EXPECT_EQ(0, view->Navigate(url)) << url;
  EXPECT_TRUE(log.Has("file:///etc/passwd refused"));
  const std::string inside = "file://" + ResolvePath(kEmotionFolder) + "/01.gif";
  EXPECT_TRUE(EnginePageView::IsAllowedAddress(inside)) << inside;
  EXPECT_FALSE(EnginePageView::IsAllowedAddress("file://" + ResolvePath(".") + "/../x"));
}

TEST_F(EngineViewTest, CallsFromAnotherThreadRunOnTheViewsThreadUntilDetach) {
  MakePage();
  ASSERT_EQ(1, view->Create(&host, &sink));
  int answer = -1;
  std::atomic<bool> done{false};
  std::thread other([&] {
    answer = view->Navigate("") + view->SetScroll(0, -1);
    done = true;
  });
  EXPECT_TRUE(Pump([&] { return done.load(); }));
  other.join();
  EXPECT_EQ(2, answer);
  ASSERT_EQ(1, view->Detach());
  done = false;
  std::thread late([&] {
    answer = view->Navigate("") + view->WriteHtml("x");
    done = true;
  });
  late.join();  // refused at once, nothing to pump for
  EXPECT_EQ(0, answer);
  // The view's own thread keeps it.
  EXPECT_EQ(1, view->WriteHtml("x"));
}

}  // namespace
