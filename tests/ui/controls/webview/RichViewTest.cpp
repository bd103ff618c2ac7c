// uiRichView: the fragments it writes, the navigations it lets through
// (about:blank empties it) and how it refuses the others, its line cap, the
// keys that scroll it once a click gave it the focus, and the wheel.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "framework/browser/RichTextView.h"
#include "tests/support/ControlFixture.h"
#include "platform/MessageBox.h"
#include "platform/WindowMessageCodes.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/uiRichView.h"

namespace {

class RichViewTest : public testing_support::ControlFixture {
 protected:
  void SetUp() override {
    ControlFixture::SetUp();
    view = new uiRichView;
    ASSERT_EQ(1, view->Create("chat", 200, 100, nullptr, 0));
    Add(view, 10, 20);
    host.Render();
  }
  const RichDocument& Document() const { return static_cast<RichTextView*>(view->View())->Document(); }
  // Lines enough to scroll the 100 pixels high chat by several pages.
  void WriteLines() {
    for (int i = 0; i < 30; ++i) {
      view->AppendLineBreak();
      view->AppendText(("line " + std::to_string(i)).c_str(), 0xFFFFFFFFu);
    }
  }
  uiRichView* view = nullptr;
};

TEST_F(RichViewTest, ColourIsWrittenAsSixLowerCaseHexDigits) {
  EXPECT_EQ("<FONT COLOR=\"#00ff00\">hi</FONT>", uiRichView::FormatFragment("hi", 0xFF00FF00u));
  EXPECT_EQ("<FONT COLOR=\"#0000ab\"></FONT>", uiRichView::FormatFragment(nullptr, 0x000000ABu));
  // No fixed buffer: a long text arrives whole.
  const std::string longText(3000, 'x');
  EXPECT_EQ(1, view->AppendText(longText.c_str(), 0xFF00FF00u));
  ASSERT_FALSE(Document().Lines().empty());
  const MarkupItem& item = Document().Lines().back().items.back();
  EXPECT_EQ(0xFF00FF00u, item.colour);
  EXPECT_EQ(longText, item.text);
}

TEST_F(RichViewTest, OnlyAboutBlankMayNavigateARefusedLinkShowsAMessageBox) {
  testing_support::LogCapture log;
  std::vector<platform::MessageBoxRequest> boxes;
  const platform::MessageBoxObserver before = platform::SetMessageBoxObserver([&](const platform::MessageBoxRequest& box) {
    boxes.push_back(box);
    return platform::kIdOk;
  });
  // The blank page is an empty one: the lines go with it.
  view->AppendText("before", 0xFFFFFFFFu);
  EXPECT_EQ(1, view->View()->Navigate("about:blank"));
  EXPECT_STREQ("about:blank", view->View()->GetLocationUrl());
  EXPECT_TRUE(boxes.empty());
  EXPECT_TRUE(Document().Lines().empty());
  view->AppendText("kept", 0xFFFFFFFFu);

  struct Case {
    const char* url;
    const char* scheme;
    const char* word;
  } const kCases[] = {
      {"about:blank#x", "about", "blank#x"},
      {"about:blank?q", "about", "blank?q"},
      {"FACE:12", "FACE", "12"},
      {"http://evil/ two words", "http", "//evil/"},
      {"nocolon", "nocolon", ""},
  };
  for (const Case& c : kCases) {
    boxes.clear();
    EXPECT_EQ(1, view->View()->Navigate(c.url)) << c.url;
    EXPECT_STREQ("about:blank", view->View()->GetLocationUrl()) << c.url;
    ASSERT_EQ(1u, boxes.size()) << c.url;
    EXPECT_EQ(c.scheme, boxes[0].caption) << c.url;
    EXPECT_EQ(c.word, boxes[0].text) << c.url;
    EXPECT_EQ(platform::kMbOk, boxes[0].flags) << c.url;
    ASSERT_EQ(1u, Document().Lines().size()) << c.url;  // a refused link keeps the lines
  }
  EXPECT_TRUE(log.Has("uiRichView: navigation refused (scheme \"FACE\", word \"12\")"));
  // Scheme and word are cut at their limits, never inside a GBK character.
  boxes.clear();
  std::string longScheme = "xy";
  for (int i = 0; i < 20; ++i) longScheme += "中";
  view->View()->Navigate((longScheme + ":" + std::string(300, 'w')).c_str());
  ASSERT_EQ(1u, boxes.size());
  EXPECT_EQ(30u, boxes[0].caption.size());  // 31 bytes would split a character
  EXPECT_EQ(255u, boxes[0].text.size());
  platform::SetMessageBoxObserver(before);
}

TEST_F(RichViewTest, ChatLinesKeepTheNewest500) {
  for (int i = 0; i < 520; ++i) {
    view->AppendLineBreak();
    view->AppendText(("line " + std::to_string(i)).c_str(), 0xFF102030u);
    view->ScrollToEnd();
  }
  ASSERT_EQ(500u, Document().Lines().size());
  EXPECT_EQ("line 20", Document().Lines().front().items.at(0).text);
  EXPECT_EQ("line 519", Document().Lines().back().items.at(0).text);
  view->OnRemoved(1);
  EXPECT_EQ(nullptr, view->View());
  EXPECT_EQ(0, view->AppendText("x", 0) + view->AppendLineBreak() + view->ScrollToEnd());
}

// A player clicks in the chat and presses keys: the click gives the chat
// the focus (before it, the keys are another control's), and the scroll keys
// move it by a line, by the view's height less a line, or to either end,
// never past them.
TEST_F(RichViewTest, AClickGivesTheChatTheKeysThatScrollIt) {
  WriteLines();
  auto* rich = static_cast<RichTextView*>(view->View());
  const int32_t end = Document().ContentHeight() - 100;
  ASSERT_GT(end, 200);
  auto* other = new GUI;
  ASSERT_EQ(1, other->Create("input", 50, 20, nullptr, 0));
  Add(other, 250, 20);
  other->SetShellRole(kRoleFocus);
  host.Key(platform::VK_NEXT);
  EXPECT_EQ(0, rich->ScrollY()) << "a key of another control's scrolled the chat";

  host.Click(60, 60);
  EXPECT_EQ(view, view->GetShellRole(kRoleFocus));
  const int32_t page = 100 - RichTextView::kLineStep;
  struct Case {
    uint32_t key;
    int32_t y;  // after the key
  } const kKeys[] = {
      {platform::VK_UP, 0},  // the top: nothing above
      {platform::VK_NEXT, page},
      {platform::VK_DOWN, page + RichTextView::kLineStep},
      {platform::VK_UP, page},
      {platform::VK_PRIOR, 0},
      {platform::VK_END, end},
      {platform::VK_DOWN, end},  // the end: nothing below
      {platform::VK_NEXT, end},
      {platform::VK_HOME, 0},
      {'A', 0},  // no scroll key
  };
  for (const Case& c : kKeys) {
    host.Key(c.key);
    EXPECT_EQ(c.y, rich->ScrollY()) << "key " << c.key;
  }
}

// A player turns the wheel over the chat, which has no focus: each notch
// scrolls it by the engine page's step, never past either end, and the
// chat draws itself again where it moved.
TEST_F(RichViewTest, TheWheelScrollsTheChatByTheEnginePagesStep) {
  WriteLines();
  auto* rich = static_cast<RichTextView*>(view->View());
  const int32_t end = Document().ContentHeight() - 100;
  const int32_t step = RichTextView::kWheelStep;
  ASSERT_EQ(40, step);
  const int32_t lastFull = end / step * step;  // the last notch down not cut at the end
  ASSERT_GT(lastFull, 2 * step);
  ASSERT_LT(lastFull, end);
  struct Case {
    int32_t notches;  // turned one at a time; positive scrolls up
    int32_t y;        // after them
  } const kTurns[] = {
      {1, 0},  // the top: nothing above
      {-1, step},
      {-1, 2 * step},
      {1, step},
      {1, 0},
      {-lastFull / step, lastFull},
      {-1, end},  // the rest to the end
      {-1, end},  // the end: nothing below
      {1, end - step},
  };
  for (const Case& c : kTurns) {
    const int32_t before = rich->ScrollY();
    rich->TakeChangedArea(nullptr);
    for (int i = 0; i < std::abs(c.notches); ++i) host.Wheel(60, 60, c.notches > 0 ? 120 : -120);
    EXPECT_EQ(c.y, rich->ScrollY()) << "turned " << c.notches;
    if (c.y != before) {
      EXPECT_TRUE(rich->TakeChangedArea(nullptr)) << "turned " << c.notches << ": not drawn again";
    }
  }
}

}  // namespace
