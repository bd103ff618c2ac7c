// The chat's page on the engine read back with a script of our own: the
// text of every line as it was written (a backslash or a quote in a line is
// text, never script or markup), the newest lines once each after lines
// written over several frames and after a flood between two frames, the
// last line written again when it grew (text or a picture), the page
// emptied by a navigation to about:blank, and the keys a player presses in
// the chat, the wheel and the room's own scroll scrolling the page.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <string>
#include <vector>

#include "framework/browser/EmotionImages.h"
#include "framework/browser/RichTextView.h"
#include "platform/MessageQueue.h"
#include "platform/WindowMessageCodes.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::Evaluate;
using engine_test::Pump;

// The page's lines (its body's children) as text, one a line.
constexpr char kPageText[] =
    "Array.prototype.map.call(document.body.children,function(d){return d.textContent}).join('\\n')";
// Elements in the page that our lines are not made of.
constexpr char kForeignElements[] = "document.body.querySelectorAll(':not(div):not(span)').length";

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
  return out;
}

// The chat's own web view (its browser object); unref'd by the caller.
WebKitWebView* ChatBrowser(WebView* chat) {
  void* browser = nullptr;
  if (!chat->GetBrowser(&browser)) return nullptr;
  return WEBKIT_IS_WEB_VIEW(browser) ? WEBKIT_WEB_VIEW(browser) : nullptr;
}

class EngineChatPageTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ASSERT_TRUE(engine_test::StartEngine()) << "the web engine must start for these tests"; }
  void SetUp() override {
    EmotionImages::Get().SetFolder(ResolvePath(kEmotionFolder));
    host.rect = MakeRect(0, 0, 200, 40);
    WebView* out = nullptr;
    ASSERT_EQ(0, CreateWebView(kWebViewRichText, &out));
    chat = static_cast<RichTextView*>(out);
    ASSERT_EQ(1, chat->Create(&host, nullptr));
    ASSERT_TRUE(chat->OnEngine());
    page = ChatBrowser(chat);
    ASSERT_NE(nullptr, page);
  }
  void TearDown() override {
    if (page) g_object_unref(page);
    if (chat) chat->Destroy();
  }
  // A line as the room's chat adds one; the first line of the chat needs
  // no break before it.
  void Line(const std::string& text) {
    if (!chat->Document().Lines().empty()) chat->WriteHtml("<BR>");
    chat->WriteHtml(uiRichView::FormatFragment(text.c_str(), 0xFFFFFFFFu).c_str());
  }
  // Serves frames until the page's last line reads `last`.
  bool ShowsLast(const std::string& last) {
    return Pump([&] { return Evaluate(page, "document.body.lastElementChild.textContent") == last; });
  }
  std::string PageText() { return Evaluate(page, kPageText); }

  WebHostWindow host;
  RichTextView* chat = nullptr;
  WebKitWebView* page = nullptr;
};

// Backslashes and quotes in a line are its text on the page: none starts an
// escape in the script that carries the lines (where \x3c would make a tag
// and a \u without digits would lose the whole batch).
TEST_F(EngineChatPageTest, BackslashesAndQuotesInALineAreItsText) {
  const std::vector<std::string> lines = {
      "\\x3cb\\x3eX", "ends in \\", "\\u", "\\\\", "it's \\'quoted\\'", "\"double\" \\\"", "<b>bold</b>", "end",
  };
  for (const std::string& line : lines) Line(line);
  ASSERT_TRUE(ShowsLast("end")) << "the lines never reached the page: " << PageText();
  EXPECT_EQ(JoinLines(lines), PageText());
  EXPECT_EQ("0", Evaluate(page, kForeignElements));
}

// The page gets what it lacks at each frame: the new lines and the last
// line grown since, never a line it holds already; more new lines than the
// chat keeps, written between two frames, leave the newest kept ones, each
// once, the last one last.
TEST_F(EngineChatPageTest, TheNewestLinesOnceEachAfterManyFramesAndAFlood) {
  std::vector<std::string> expected;
  for (int i = 0; i < 3; ++i) Line(expected.emplace_back("line " + std::to_string(i)));
  ASSERT_TRUE(ShowsLast("line 2"));
  for (int i = 3; i < 5; ++i) Line(expected.emplace_back("line " + std::to_string(i)));
  ASSERT_TRUE(ShowsLast("line 4"));
  chat->WriteHtml(uiRichView::FormatFragment(" grown", 0xFFFFFFFFu).c_str());
  expected.back() += " grown";
  Line(expected.emplace_back("line 5"));
  ASSERT_TRUE(ShowsLast("line 5"));
  EXPECT_EQ(JoinLines(expected), PageText());
  // A picture added to the last line shown: the line is written again, with it.
  const std::string picture = "<img src='" + EmotionImages::Get().Folder() + "\\03.gif' width=20 height=20 />";
  chat->WriteHtml(picture.c_str());
  EXPECT_TRUE(Pump([&] { return Evaluate(page, "document.body.lastElementChild.querySelectorAll('i.e03').length") == "1"; }))
      << "the last line never showed its new picture: " << Evaluate(page, "document.body.lastElementChild.outerHTML");
  EXPECT_EQ(JoinLines(expected), PageText());

  const int flood = static_cast<int>(RichDocument::kMaxLines) + 100;
  expected.clear();
  for (int i = 0; i < flood; ++i) {
    Line("flood " + std::to_string(i));
    if (i >= flood - static_cast<int>(RichDocument::kMaxLines)) expected.push_back("flood " + std::to_string(i));
  }
  ASSERT_TRUE(ShowsLast(expected.back())) << "the flood never reached the page";
  EXPECT_EQ(JoinLines(expected), PageText());
}

// A navigation to about:blank leaves an empty page, which the next line
// starts again.
TEST_F(EngineChatPageTest, AboutBlankEmptiesThePage) {
  Line("before");
  Line("also before");
  ASSERT_TRUE(ShowsLast("also before"));
  EXPECT_EQ(1, chat->Navigate("about:blank"));
  EXPECT_TRUE(chat->Document().Lines().empty());
  EXPECT_TRUE(Pump([&] { return Evaluate(page, "document.body.childElementCount") == "0"; }))
      << "the lines stayed: " << PageText();
  Line("after");
  ASSERT_TRUE(ShowsLast("after"));
  EXPECT_EQ("after", PageText());
}

class EngineChatKeysTest : public testing_support::ControlFixture {
 protected:
  EngineChatKeysTest() : ControlFixture(240, 170) { WebEngineHost::UseLinkedEngine(&EngineEntry()); }
  // The page's scroll position once it reads y.
  bool ScrolledTo(WebKitWebView* page, int32_t y) {
    return Pump([&] { return Evaluate(page, "window.scrollY") == std::to_string(y); });
  }
};

// A player clicks in the chat and presses keys: each scroll key moves the
// page by a line, by its height less a line, or to either end; each notch
// of the wheel moves it by the wheel's step.
TEST_F(EngineChatKeysTest, TheChatsKeysAfterAClickAndTheWheelScrollItsPage) {
  auto* view = new uiRichView;
  view->SetTemplate("");
  ASSERT_EQ(1, view->Create("chat", 220, 150, nullptr, 0));
  Add(view, 10, 10);
  host.Render();
  auto* rich = static_cast<RichTextView*>(view->View());
  ASSERT_TRUE(rich->OnEngine());
  for (int i = 0; i < 30; ++i) {
    view->AppendLineBreak();
    view->AppendText(("line " + std::to_string(i)).c_str(), 0xFFFFFFFFu);
    view->ScrollToEnd();
  }
  WebKitWebView* page = ChatBrowser(rich);
  ASSERT_NE(nullptr, page);
  ASSERT_TRUE(Pump([&] { return Evaluate(page, "document.body.lastElementChild.textContent") == "line 29"; }));
  const int32_t end = std::stoi(Evaluate(page, "document.documentElement.scrollHeight-window.innerHeight"));
  ASSERT_GT(end, 300);
  ASSERT_TRUE(ScrolledTo(page, end));

  host.Click(60, 60);
  const int32_t pageStep = 150 - RichTextView::kLineStep;
  struct Case {
    uint32_t key;
    int32_t y;  // after the key
  } const kKeys[] = {
      {platform::VK_HOME, 0},
      {platform::VK_NEXT, pageStep},
      {platform::VK_DOWN, pageStep + RichTextView::kLineStep},
      {platform::VK_UP, pageStep},
      {platform::VK_PRIOR, 0},
      {platform::VK_END, end},
  };
  for (const Case& c : kKeys) {
    host.Key(c.key);
    EXPECT_TRUE(ScrolledTo(page, c.y)) << "key " << c.key << ": at " << Evaluate(page, "window.scrollY");
  }
  // The browser's own key path scrolls the page too.
  platform::Message home{nullptr, platform::WM_KEYDOWN, platform::VK_HOME, 0, 0};
  EXPECT_EQ(1, rich->TranslateAccelerator(&home));
  EXPECT_TRUE(ScrolledTo(page, 0));
  // The wheel scrolls the page by the step our own view scrolls by too.
  const int32_t step = RichTextView::kWheelStep;
  struct Turn {
    int32_t delta;  // one notch, positive up
    int32_t y;      // after it
  } const kTurns[] = {
      {120, 0},  // the top: nothing above
      {-120, step},
      {-120, 2 * step},
      {120, step},
  };
  for (const Turn& t : kTurns) {
    host.Wheel(60, 60, t.delta);
    EXPECT_TRUE(ScrolledTo(page, t.y)) << "notch " << t.delta << ": at " << Evaluate(page, "window.scrollY");
  }
  host.Key(platform::VK_END);
  ASSERT_TRUE(ScrolledTo(page, end));
  host.Wheel(60, 60, -120);  // the end: nothing below
  host.Wheel(60, 60, 120);
  EXPECT_TRUE(ScrolledTo(page, end - step)) << "at " << Evaluate(page, "window.scrollY");
  // The room's own scroll with no line written: the page goes there all the
  // same (-1 and past the end: the end).
  struct Asked {
    int32_t y;
    int32_t shown;
  } const kScrolls[] = {{0, 0}, {-1, end}, {5, 5}, {end + 100, end}};
  for (const Asked& a : kScrolls) {
    EXPECT_EQ(1, rich->SetScroll(0, a.y));
    EXPECT_TRUE(ScrolledTo(page, a.shown)) << "scroll to " << a.y << ": at " << Evaluate(page, "window.scrollY");
  }
  g_object_unref(page);
}

}  // namespace
