// The chat view on the real engine: its lines and emotion pictures on its
// locked page, the lock itself under our reader (hostile markup written
// straight into the page runs no script and reaches no network, and of the
// emotion folder only its pictures load), the page
// written anew after its web process ended, dark colours shown light, the
// browser's operations on the locked page and calls from another thread.
#include <gtest/gtest.h>
#include <wpe/webkit.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "framework/browser/ChatColours.h"
#include "framework/browser/EmotionImages.h"
#include "framework/browser/RichTextView.h"
#include "framework/browser/WebEngine.h"
#include "platform/MessageQueue.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessageCodes.h"
#include "tests/framework/browser/EngineTestSupport.h"
#include "tests/support/LoopbackHttp.h"
#include "tests/support/TempDir.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

namespace {

using engine_test::Frame;
using engine_test::Grab;
using engine_test::Pump;

struct FlagSink : WebViewSink {
  void OnMenuBar(WebView*, bool on) override { events.push_back(on ? "menu bar on" : "menu bar off"); }
  void OnToolBar(WebView*, bool on) override { events.push_back(on ? "tool bar on" : "tool bar off"); }
  void OnStatusBar(WebView*, bool on) override { events.push_back(on ? "status bar on" : "status bar off"); }
  void OnFullScreen(WebView*, bool on) override { events.push_back(on ? "full screen on" : "full screen off"); }
  std::vector<std::string> events;
};

class EngineChatTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_TRUE(engine_test::StartEngine()) << "the web engine must start for these tests";
  }
  void SetUp() override {
    EmotionImages::Get().SetFolder(ResolvePath(kEmotionFolder));
    // Two lines high: scrolled to the end, the newest line is at the bottom.
    host.rect = MakeRect(10, 20, 200, 40);
    WebView* out = nullptr;
    ASSERT_EQ(0, CreateWebView(kWebViewRichText, &out));
    chat = static_cast<RichTextView*>(out);
    ASSERT_EQ(1, chat->Create(&host, &sink));
    ASSERT_TRUE(chat->OnEngine());
    chat->ResetBlank("");
  }
  void TearDown() override {
    if (chat) chat->Destroy();
  }
  Frame Shown() { return Grab(chat->Page()->Texture()); }
  // A line as the room's chat adds one.
  void Line(const std::string& text, Color32 colour) {
    chat->WriteHtml("<BR>");
    chat->WriteHtml(uiRichView::FormatFragment(text.c_str(), colour).c_str());
    chat->SetScroll(0, -1);
  }
  // The chat's own web view (its browser object); unref'd by the caller.
  WebKitWebView* Browser() {
    void* browser = nullptr;
    EXPECT_EQ(1, chat->GetBrowser(&browser));
    return browser && WEBKIT_IS_WEB_VIEW(browser) ? WEBKIT_WEB_VIEW(browser) : nullptr;
  }
  // Light pixels in the frame's lowest rows (where the newest line shows
  // once scrolled to the end).
  int LightAtBottom() {
    const Frame f = Shown();
    return f.Light(f.height - 24, f.height);
  }

  WebHostWindow host;
  FlagSink sink;
  RichTextView* chat = nullptr;
};

TEST_F(EngineChatTest, LinesAndEmotionPicturesButNothingFromHostileMarkup) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  const std::string remote = server.Url("/x");
  const std::string hostile[] = {
      "<img src='" + remote + "'>",
      "<img src=x onerror=\"document.title='ran'\">",
      "<div style=\"background:url(" + remote + "-css)\">css</div>",
      "<link rel=stylesheet href='" + remote + ".css'>",
      "<link rel=preconnect href='" + remote + "'>",
      "<iframe src='" + remote + "-frame'></iframe>",
      "<script>document.title='ran'</script>",
      "<meta http-equiv=refresh content='0;url=" + remote + "-refresh'>",
      "<object data='" + remote + "-object'></object>",
      "<video src='" + remote + ".webm' autoplay></video>",
      "<style>@import url(" + remote + "-import);</style>",
  };
  for (const std::string& h : hostile) {
    chat->WriteHtml("<BR>");
    chat->WriteHtml(h.c_str());
  }
  // A line with only a picture: its pixels are the picture's.
  chat->WriteHtml("<BR>");
  const std::string picture = "<img src='" + EmotionImages::Get().Folder() + "\\03.gif' width=20 height=20 />";
  chat->WriteHtml(picture.c_str());
  chat->SetScroll(0, -1);
  // The picture is the only thing in the last line, at the left edge of the
  // view's bottom rows once scrolled to the end.
  EXPECT_TRUE(Pump([&] {
    const Frame f = Shown();
    if (f.pixels.empty()) return false;
    int picturePixels = 0;
    for (int32_t y = f.height - 24; y < f.height; ++y)
      for (int32_t x = 0; x < 20; ++x)
        if ((f.At(x, y) >> 24) > 128) ++picturePixels;
    return picturePixels > 100;
  })) << "the emotion picture never showed";
  EXPECT_EQ(0, server.Connections()) << "the chat reached the network";
  EXPECT_EQ(std::size(hostile) + 2, chat->Document().Lines().size());  // the first line is the empty one before a <BR>
}

// The lock itself, behind our reader: hostile markup written straight into
// the chat's own page runs no script and reaches no network - no load, and
// no connection opened ahead of one.
TEST_F(EngineChatTest, HostileMarkupInTheLockedPageRunsNoScriptAndReachesNoNetwork) {
  testing_support::LoopbackHttp server;
  ASSERT_TRUE(server.Ok());
  Line("start", 0xFFFFFFFFu);
  ASSERT_TRUE(Pump([&] { return LightAtBottom() > 20; })) << "the chat's page never showed";
  WebKitWebView* page = Browser();
  ASSERT_NE(nullptr, page);
  ASSERT_TRUE(engine_test::WriteHostileMarkup(page, server.Url("/x")));
  EXPECT_NE("ran", engine_test::Evaluate(page, "document.title"));
  EXPECT_EQ(0, server.Connections()) << "the locked page reached the network: " << server.Requests() << " requests";
  g_object_unref(page);
}

// The lock lets the emotion folder's pictures through, two digits and
// ".gif", and nothing else in the folder: not a longer name, not a picture
// with a query after it, not three digits or one.
TEST_F(EngineChatTest, TheLockLetsThroughTheFoldersPicturesOnly) {
  testing_support::TempDir folder;
  const std::string gif = testing_support::TempDir::Read(EmotionImages::Get().Folder() + "/01.gif");
  ASSERT_FALSE(gif.empty());
  struct Case {
    const char* address;  // in the folder
    bool loads;
  } const kCases[] = {{"01.gif", true}, {"01.gifx", false}, {"01.gif?x", false}, {"001.gif", false}, {"1.gif", false}};
  for (const char* name : {"01.gif", "01.gifx", "001.gif", "1.gif"}) folder.Write(name, gif);
  // A new folder: the page is written anew, with the folder's rules.
  EmotionImages::Get().SetFolder(folder.Path());
  Line("new folder", 0xFFFFFFFFu);
  WebKitWebView* page = Browser();
  ASSERT_NE(nullptr, page);
  ASSERT_TRUE(Pump([&] {
    return engine_test::Evaluate(page, "document.URL").find(folder.Path()) != std::string::npos &&
           engine_test::Evaluate(page, "document.body.lastElementChild.textContent") == "new folder";
  })) << "the page was not made anew for the folder";
  std::string probe = "window.vmProbe=[";
  for (const Case& c : kCases) probe += std::string("'") + c.address + "',";
  probe += "].map(function(a){var i=new Image();i.src=a;return i;});'started'";
  ASSERT_EQ("started", engine_test::Evaluate(page, probe));
  ASSERT_TRUE(Pump([&] { return engine_test::Evaluate(page, "vmProbe.every(function(i){return i.complete})") == "true"; }));
  for (size_t i = 0; i < std::size(kCases); ++i)
    EXPECT_EQ(kCases[i].loads ? "true" : "false",
              engine_test::Evaluate(page, "vmProbe[" + std::to_string(i) + "].naturalWidth>0"))
        << kCases[i].address;
  g_object_unref(page);
}

// A web process that ends takes the page with it: the page comes back,
// written from the document, with no new line written.
TEST_F(EngineChatTest, ThePageComesBackAfterItsWebProcessEnds) {
  for (int i = 0; i < 5; ++i) Line("line " + std::to_string(i), 0xFFFFFFFFu);
  ASSERT_TRUE(Pump([&] { return LightAtBottom() > 20; }));
  WebKitWebView* page = Browser();
  ASSERT_NE(nullptr, page);
  webkit_web_view_terminate_web_process(page);
  g_object_unref(page);
  const uint64_t framesAtEnd = chat->Page()->FrameCount();
  EXPECT_TRUE(Pump([&] { return chat->Page()->FrameCount() > framesAtEnd && LightAtBottom() > 20; }))
      << "the chat's page stayed as its dead process left it";
  EXPECT_TRUE(chat->OnEngine());
}

// Three lines of nested FONTs in the page's own ground colour, then a line
// of the chat's own: that line is seen, and so is the hostile lines' text.
TEST_F(EngineChatTest, ThreeDarkFontLinesThenANormalLineIsSeen) {
  for (int i = 0; i < 3; ++i) {
    std::string dark;
    while (dark.size() + 20 <= 460) dark += "<FONT COLOR=#2e1c10>";
    dark += "dark" + std::to_string(i);
    ASSERT_LE(dark.size(), 480u);
    Line(dark, chat_colours::kLightText);
  }
  Line("hello", 0xFFFFFFFFu);
  const Color32 shown = chat->Document().Lines().back().items.back().colour;
  EXPECT_EQ(0xFFFFFFFFu, shown);
  EXPECT_TRUE(Pump([&] { return LightAtBottom() > 20; })) << "the normal line is not seen";
  for (size_t i = 1; i + 1 < chat->Document().Lines().size(); ++i)
    for (const MarkupItem& item : chat->Document().Lines()[i].items)
      EXPECT_GE(chat_colours::Contrast(item.colour, chat_colours::kChatPageColour), chat_colours::kLeastContrast);
}

// What each line of the page begins its rows with, the lines joined by "|":
// a character whose box lies lower than the one before it (a character at
// a row's start has a box at the end of the row above too: its last counts).
constexpr char kRowStartsScript[] =
    "(function(){var out=[],lines=document.body.children;"
    "for(var d=0;d<lines.length;d++){var w=document.createTreeWalker(lines[d],NodeFilter.SHOW_TEXT),n,top=null,s='';"
    "while((n=w.nextNode()))for(var i=0;i<n.data.length;i++){var r=document.createRange();"
    "r.setStart(n,i);r.setEnd(n,i+1);var q=r.getClientRects(),b=q[q.length-1];if(!b||!b.height)continue;"
    "if(top===null||b.top>top+4){s+=n.data[i];top=b.top;}}out.push(s);}return out.join('|');})()";

// The page wraps a line as Chinese text is set: a closing punctuation mark
// never begins a row (the character before it goes along), an opening one
// never ends a row; an ordinary character past the width begins the next,
// and a word longer than a row is broken inside.
TEST_F(EngineChatTest, AClosingMarkNeverBeginsARowOfThePage) {
  // Sixteen characters fill a row of the view 200 pixels wide: the case's
  // character comes seventeenth, an opening bracket sixteenth.
  struct Case {
    const char* tail;       // after fifteen characters
    const char* rowStarts;  // what the line's two rows begin with
  };
  const Case cases[] = {{"四中五", "一中"}, {"四，五", "一四"}, {"四。五", "一四"}, {"四、五", "一四"},
                        {"四！五", "一四"}, {"四？五", "一四"}, {"四）五", "一四"}, {"四》五", "一四"},
                        {"（四五", "一（"}};
  std::string wanted;
  for (const Case& c : cases) {
    std::string line;
    for (int i = 0; i < 15; ++i) line += "一";
    Line(line + c.tail, 0xFFFFFFFFu);
    wanted += std::string(wanted.empty() ? "" : "|") + platform::GbkToUtf8(c.rowStarts);
  }
  // A word longer than a row (33 plain characters fill one) still wraps.
  Line(std::string(40, 'x'), 0xFFFFFFFFu);
  wanted += "|xx";
  WebKitWebView* page = Browser();
  ASSERT_NE(nullptr, page);
  const std::string count = std::to_string(chat->Document().Lines().size());
  ASSERT_TRUE(Pump([&] { return engine_test::Evaluate(page, "document.body.childElementCount") == count; }));
  const std::string shown = engine_test::Evaluate(page, kRowStartsScript);
  g_object_unref(page);
  // The first line is the empty one before the first <BR>.
  ASSERT_EQ(0u, shown.find('|'));
  EXPECT_EQ(wanted, shown.substr(1));
}

TEST_F(EngineChatTest, TheBrowsersOperationsOnTheLockedPage) {
  Line("kept", 0xFFFFFFFFu);
  ASSERT_TRUE(Pump([&] { return LightAtBottom() > 20; }));
  // A locked page has no history, home or search page: done, page kept.
  EXPECT_EQ(1, chat->GoBack());
  EXPECT_EQ(1, chat->GoForward());
  EXPECT_EQ(1, chat->GoHome());
  EXPECT_EQ(1, chat->GoSearch());
  EXPECT_EQ(1, chat->Stop());
  EXPECT_EQ(1, chat->CloseDocument());
  EXPECT_EQ(2u, chat->Document().Lines().size());
  // The browser object is the page's web view.
  WebKitWebView* page = Browser();
  ASSERT_NE(nullptr, page);
  EXPECT_EQ("kept", engine_test::Evaluate(page, "document.body.lastElementChild.textContent"));
  // A refresh writes the page anew from the document.
  const uint64_t frames = chat->Page()->FrameCount();
  EXPECT_EQ(1, chat->Refresh2(3));
  EXPECT_TRUE(Pump([&] { return chat->Page()->FrameCount() > frames && LightAtBottom() > 20; }));
  // Keys reach the page; a mouse message is no key.
  platform::Message key{nullptr, platform::WM_KEYDOWN, 0x22, 0, 0};
  EXPECT_EQ(1, chat->TranslateAccelerator(&key));
  platform::Message mouse{nullptr, platform::WM_LBUTTONDOWN, 0, 0, 0};
  EXPECT_EQ(0, chat->TranslateAccelerator(&mouse));
  // Opening the document empties it, and the page with it.
  EXPECT_EQ(1, chat->OpenDocument());
  EXPECT_TRUE(chat->Document().Lines().empty());
  EXPECT_TRUE(Pump([&] { return engine_test::Evaluate(page, "document.body.childElementCount") == "0"; }));
  g_object_unref(page);

  // The flags: each kept as set; a change of the bars or full screen told.
  struct FlagCase {
    int32_t which;
    int answer;
    std::vector<std::string> events;  // of setting it on, then on again
  } const kFlags[] = {
      {-1, 0, {}}, {0, 1, {}}, {1, 1, {}}, {2, 1, {"menu bar on"}}, {3, 1, {"tool bar on"}},
      {4, 1, {"status bar on"}}, {5, 1, {}}, {6, 1, {"full screen on"}}, {7, 1, {}}, {8, 0, {}},
  };
  for (const FlagCase& c : kFlags) {
    sink.events.clear();
    int on = -1;
    EXPECT_EQ(c.answer, chat->SetBrowserFlag(c.which, 1)) << c.which;
    EXPECT_EQ(c.answer, chat->SetBrowserFlag(c.which, 1)) << c.which;
    EXPECT_EQ(c.answer, chat->GetBrowserFlag(c.which, &on)) << c.which;
    EXPECT_EQ(c.answer ? 1 : -1, on) << c.which;
    EXPECT_EQ(c.events, sink.events) << c.which;
  }
  sink.events.clear();
  EXPECT_EQ(1, chat->SetBrowserFlag(3, 0));
  EXPECT_EQ(std::vector<std::string>{"tool bar off"}, sink.events);
}

// Calls from another thread wait for the view's next frame and are carried
// out there; once the view is detached they fail at once.
TEST_F(EngineChatTest, CallsFromAnotherThreadRunAtTheNextFrameUntilDetach) {
  std::atomic<int> answer{-1};
  std::thread other([&] {
    int32_t w = 0, h = 0;
    answer = chat->WriteHtml("<BR>") + chat->WriteHtml("<FONT COLOR=\"#ffffff\">from afar</FONT>") +
             chat->SetScroll(0, -1) + chat->GetScrollSize(&w, &h) + chat->SetBrowserFlag(3, 1);
  });
  EXPECT_TRUE(Pump([&] { return answer.load() >= 0; }));
  other.join();
  EXPECT_EQ(5, answer.load());
  EXPECT_EQ("from afar", chat->Document().Lines().back().items.back().text);
  EXPECT_TRUE(Pump([&] { return LightAtBottom() > 20; })) << "the line from the other thread never showed";
  ASSERT_EQ(1, chat->Detach());
  answer = -1;
  std::thread late([&] { answer = chat->WriteHtml("late") + chat->Refresh(); });
  EXPECT_TRUE(Pump([&] { return answer.load() >= 0; }));  // frames run: nothing may be carried out
  late.join();
  EXPECT_EQ(0, answer.load());
  EXPECT_EQ("from afar", chat->Document().Lines().back().items.back().text);
  EXPECT_EQ(1, chat->WriteHtml("x"));  // the view's own thread keeps it
}

}  // namespace
