// Our own two web views behind CreateWebView (when the engine does not run):
// their life cycle, the navigation events and "app:" links, the browser's
// operations, calls from another thread, the chat view's document (colours,
// cap, scroll, wrap), the page view's browser flags and its once-per-URL log
// line.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/ChatColours.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebView.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessages.h"
#include "tests/framework/browser/BrowserFlagCases.h"
#include "tests/support/AppMessages.h"
#include "tests/support/LogCapture.h"

namespace {

class NullHandler : public platform::MessageHandler {
 public:
  intptr_t HandleMessage(const platform::Message&) override { return 0; }
};

struct RecordingSink : browser_test::FlagEventSink {
  void BeforeNavigate2(WebView*, const char* url, uint32_t, const char*, const void*, uint32_t, const char*,
                       bool* cancel) override {
    before.push_back(url ? url : "(null)");
    *cancel = refuse;
  }
  void NavigateComplete(WebView*, const char* url) override { complete.push_back(url ? url : "(null)"); }
  std::vector<std::string> before, complete;
  bool refuse = false;
};

class WebViewTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { StartGraphics(); }
  void SetUp() override {
    platform::GetMessageQueue().RegisterWindow(&windowKey, &handler);
    host.window = &windowKey;
    host.rect = MakeRect(10, 20, 200, 100);
  }
  void TearDown() override {
    if (view) view->Destroy();
    platform::GetMessageQueue().UnregisterWindow(&windowKey);
  }
  WebView* Make(WebViewKind kind) {
    EXPECT_EQ(0, CreateWebView(kind, &view));
    EXPECT_EQ(1, view->Create(&host, &sink));
    return view;
  }
  // The WM_APP wparams waiting for the host window, taken from the queue.
  std::vector<uintptr_t> TakeAppMessages() { return testing_support::TakeAppMessages(&windowKey); }

  int windowKey = 0;
  NullHandler handler;
  WebHostWindow host;
  RecordingSink sink;
  WebView* view = nullptr;
};

TEST_F(WebViewTest, FactoryAndLifeCycle) {
  WebView* out = nullptr;
  EXPECT_EQ(1, CreateWebViewById(77, &out));
  EXPECT_EQ(1, CreateWebViewById(kWebViewPage, nullptr));
  for (WebViewKind kind : {kWebViewRichText, kWebViewPage}) {
    ASSERT_EQ(0, CreateWebView(kind, &out));
    EXPECT_EQ(0x10001u, out->GetVersion());
    EXPECT_EQ(0, out->WriteHtml("abc"));  // nothing works before Create
    EXPECT_EQ(0, out->Navigate("about:blank"));
    EXPECT_EQ(0, out->Create(nullptr, &sink));
    EXPECT_EQ(1, out->Create(&host, &sink));
    EXPECT_EQ(0, out->Create(&host, &sink));  // only once
    EXPECT_EQ(&host, out->GetHostWindow());
    EXPECT_EQ(0u, out->SetOption(4));
    EXPECT_EQ(4u, out->SetOption(5));
    // The chat view answers the browser's operations on its own page (no
    // browser object without the engine, no key in a null message); our own
    // page view has no page to act on.
    void* browser = nullptr;
    EXPECT_EQ(kind == kWebViewRichText ? 9 : 0,
              out->GoBack() + out->GoForward() + out->GoHome() + out->GoSearch() + out->Refresh() + out->Refresh2(1) +
                  out->Stop() + out->TranslateAccelerator(nullptr) + out->OpenDocument() + out->CloseDocument() +
                  out->GetBrowser(&browser));
    EXPECT_EQ(nullptr, browser);
    // Detached, the view is its own thread's alone: that thread still writes.
    EXPECT_EQ(1, out->Detach());
    EXPECT_EQ(nullptr, out->GetHostWindow());
    EXPECT_EQ(1, out->WriteHtml("abc"));
    out->Destroy();
  }
}

TEST_F(WebViewTest, NavigationEventsAndAppLinks) {
  Make(kWebViewRichText);
  struct Case {
    const char* url;
    const char* location;
    std::vector<uintptr_t> posted;
  } const kCases[] = {
      {"", "about:blank", {}},          {"app:12", "about:blank", {12}}, {"APP:7x", "about:blank", {7}},
      {"app:", "about:blank", {0}},     {"app", "app", {}},              {"http://x/", "http://x/", {}},
  };
  for (const Case& c : kCases) {
    sink.before.clear();
    EXPECT_EQ(1, view->Navigate(c.url)) << c.url;
    EXPECT_STREQ(c.location, view->GetLocationUrl()) << c.url;
    EXPECT_EQ(c.posted, TakeAppMessages()) << c.url;
    EXPECT_EQ(std::vector<std::string>{c.location}, sink.before) << c.url;
  }
  EXPECT_EQ(sink.complete.size(), std::size(kCases));
  // A sink that cancels keeps the page; the app link is still told.
  sink.refuse = true;
  EXPECT_EQ(1, view->Navigate("http://y/"));
  EXPECT_EQ(1, view->Navigate("app:3"));
  EXPECT_STREQ("http://x/", view->GetLocationUrl());
  EXPECT_EQ(std::vector<uintptr_t>{3}, TakeAppMessages());
}

// Without the engine too, another thread's calls wait for the view's next
// frame and are carried out there; once the view is detached they fail at
// once, while its own thread keeps it.
TEST_F(WebViewTest, CallsFromAnotherThreadRunAtTheNextFrameUntilDetach) {
  auto* rich = static_cast<RichTextView*>(Make(kWebViewRichText));
  std::atomic<int> answers{-1};
  // In order: the blank page of the link first, then the line written on it.
  std::thread other([&] {
    int sum = view->Navigate("app:1");
    sum += view->WriteHtml("x");
    answers = sum + view->SetScroll(0, -1);
  });
  while (answers.load() < 0) platform::RunFrameWork();
  other.join();
  EXPECT_EQ(3, answers.load());
  EXPECT_EQ(std::vector<uintptr_t>{1}, TakeAppMessages());
  ASSERT_EQ(1u, rich->Document().Lines().size());
  EXPECT_EQ(1, view->Detach());
  std::thread late([&] { answers = view->WriteHtml("y") + view->SetScroll(0, 0); });
  late.join();  // refused at once: nothing to run frames for
  EXPECT_EQ(0, answers.load());
  EXPECT_EQ(1, view->WriteHtml("z"));
  EXPECT_EQ("xz", rich->Document().Lines()[0].items[0].text);
}

TEST_F(WebViewTest, ResetBlankAndTheLineCap) {
  auto* rich = static_cast<RichTextView*>(Make(kWebViewRichText));
  EXPECT_EQ(0, view->ResetBlank(""));
  EXPECT_TRUE(rich->Document().Lines().empty());
  EXPECT_EQ(1, view->ResetBlank("abc"));
  ASSERT_EQ(1u, rich->Document().Lines().size());
  EXPECT_EQ("abc", rich->Document().Lines()[0].items[0].text);

  for (int i = 0; i < 700; ++i) {
    view->WriteHtml("<BR>");
    view->WriteHtml(("<FONT COLOR=\"#ff0000\">line " + std::to_string(i) + "</FONT>").c_str());
    if (i == 499) {
      EXPECT_EQ(500u, rich->Document().Lines().size());
    }
  }
  const auto& lines = rich->Document().Lines();
  ASSERT_EQ(RichDocument::kMaxLines, lines.size());
  EXPECT_EQ("line 200", lines.front().items[0].text);  // the newest 500 stay
  EXPECT_EQ("line 699", lines.back().items[0].text);
  int32_t sum = 0;
  for (const auto& line : lines) sum += line.height;
  EXPECT_EQ(sum, rich->Document().ContentHeight());
}

// The chat lies on its dark page: every colour too dark to read there -
// a line's own or one its markup asks for - shows in the page's light text;
// and each piece written starts from the chat's own state, whatever FONTs
// an earlier piece left open.
TEST_F(WebViewTest, ColoursTheChatPageCannotShowAreWrittenLight) {
  auto* rich = static_cast<RichTextView*>(Make(kWebViewRichText));
  struct Case {
    const char* markup;
    Color32 shown;
  } const kCases[] = {
      {"<FONT COLOR=#ffffff>a</FONT>", 0xFFFFFFFFu},
      {"<FONT COLOR=#6a6a6a>a</FONT>", 0xFF6A6A6Au},  // the darkest grey at 3:1 or more
      {"<FONT COLOR=#696969>a</FONT>", chat_colours::kLightText},
      {"<FONT COLOR=#2e1c10>a</FONT>", chat_colours::kLightText},  // the page's own ground
      {"<FONT COLOR=#ffffff><FONT COLOR=#000000>a</FONT></FONT>", chat_colours::kLightText},
      {"a", chat_colours::kLightText},  // no colour of its own: black
  };
  for (const Case& c : kCases) {
    view->WriteHtml("<BR>");
    view->WriteHtml(c.markup);
    EXPECT_EQ(c.shown, rich->Document().Lines().back().items.at(0).colour) << c.markup;
  }
  std::string open;
  for (int i = 0; i < 100; ++i) open += "<FONT COLOR=#2e1c10>";
  view->WriteHtml(("<FONT COLOR=\"#ffffff\">" + open + "dark").c_str());
  view->WriteHtml("<BR>");
  view->WriteHtml("<FONT COLOR=\"#f7eb82\">next</FONT>");
  EXPECT_EQ(0xFFF7EB82u, rich->Document().Lines().back().items.at(0).colour);
}

TEST_F(WebViewTest, AnEndlessLineGoesOnInNewLinesWithNothingLost) {
  auto* rich = static_cast<RichTextView*>(Make(kWebViewRichText));
  std::string text;
  for (int i = 0; i < 3000; ++i) text += "中x";  // 9000 bytes
  EXPECT_EQ(1, view->WriteHtml(text.c_str()));
  std::string joined;
  for (const auto& line : rich->Document().Lines()) {
    EXPECT_LE(line.bytes, RichDocument::kMaxLineBytes);
    for (const auto& item : line.items) joined += item.text;
  }
  EXPECT_EQ(3u, rich->Document().Lines().size());
  EXPECT_EQ(text, joined);  // cut between characters only
}

TEST_F(WebViewTest, ScrollToTheEndAndWrapBetweenCharacters) {
  auto* rich = static_cast<RichTextView*>(Make(kWebViewRichText));
  ASSERT_EQ(1, view->Move(0, 0, 50, 40));
  std::string wide;
  for (int i = 0; i < 20; ++i) wide += "中a";
  view->WriteHtml(wide.c_str());
  const auto& line = rich->Document().Lines().at(0);
  EXPECT_GT(line.rowTops.size(), 1u);
  // Each row starts on a character boundary ("中a" is three bytes).
  for (const auto& piece : line.pieces) EXPECT_TRUE(piece.begin % 3 == 0 || piece.begin % 3 == 2) << piece.begin;
  EXPECT_TRUE(std::any_of(line.pieces.begin(), line.pieces.end(), [](const auto& p) { return p.begin % 3 == 2; }));
  int32_t w = 0, h = 0;
  ASSERT_EQ(1, view->GetScrollSize(&w, &h));
  EXPECT_EQ(50, w);
  EXPECT_EQ(rich->Document().ContentHeight(), h);
  EXPECT_EQ(1, view->SetScroll(0, -1));
  EXPECT_EQ(h - 40, rich->ScrollY());
  EXPECT_EQ(1, view->SetScroll(0, 5));
  EXPECT_EQ(5, rich->ScrollY());
  EXPECT_EQ(1, view->SetScroll(0, 100000));
  EXPECT_EQ(h - 40, rich->ScrollY());
}

TEST_F(WebViewTest, PageViewKeepsTheBrowserFlags) {
  Make(kWebViewPage);
  browser_test::CheckBrowserFlags(view, sink);
}

TEST_F(WebViewTest, PageViewLogsOncePerUrlAndAnswersSuccess) {
  testing_support::LogCapture log;
  Make(kWebViewPage);
  EXPECT_EQ(1, view->Navigate("http://ads.example/a"));
  EXPECT_EQ(1, view->Navigate("http://ads.example/a"));
  EXPECT_EQ(1, view->Navigate("http://ads.example/b"));
  EXPECT_STREQ("http://ads.example/b", view->GetLocationUrl());
  const std::string text = log.Text();
  const std::string line = "Web page http://ads.example/a is not shown";
  const size_t first = text.find(line);
  ASSERT_NE(std::string::npos, first);
  EXPECT_EQ(std::string::npos, text.find(line, first + 1));
  EXPECT_TRUE(log.Has("Web page http://ads.example/b is not shown"));
}

}  // namespace
