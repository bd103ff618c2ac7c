// uiRichView: the fragments it writes, the navigations it lets through and
// how it refuses the others, and its line cap.
#include <gtest/gtest.h>

#include <string>

#include "framework/browser/RichTextView.h"
#include "tests/support/ControlFixture.h"
#include "platform/MessageBox.h"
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
  EXPECT_EQ(1, view->View()->Navigate("about:blank"));
  EXPECT_STREQ("about:blank", view->View()->GetLocationUrl());
  EXPECT_TRUE(boxes.empty());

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

}  // namespace
