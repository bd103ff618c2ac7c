// uiBlogEdit through real input: the counter and the 140-character limit,
// both layouts, the screenshot option from the box and from its label, the
// drag band, the send rule, send and close, the keyboard focus and the
// scaled preview.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/uiTextCtrl.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "tests/support/ControlFixture.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiBlogEdit.h"
#include "ui/controls/uiBlogInput.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiEditCtrl.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiPushButton.h"

namespace {

// Works the blog editor as a user would, with clicks, typed characters and frames sent through the
// host, and then reads the state of its children. A recording subclass keeps what would be sent as
// path and text pairs, while notifications are counted by the fixture. Opening the editor sets the
// path, the attach state and whether the screenshot option is offered, and these decide the layout
// and the send rule. Tests run a frame after input before they look at the result.
struct Post {
  std::string path, text;
};

class RecordingBlog : public uiBlogEdit {
 public:
  // Both strings are copied into the record, so a test can still compare them after the editor has
  // emptied its input and path.
  void Send(const char* path, const char* text) override { posts.push_back({path, text}); }
  std::vector<Post> posts;
};

class BlogEditTest : public testing_support::ControlFixture {
 protected:
  // The editor is created 578 wide, and one test puts a second edit at y 440, below it; the larger
  // window has room for both.
  BlogEditTest() : ControlFixture(640, 480) {}
  void SetUp() override {
    ControlFixture::SetUp();
    blog = new RecordingBlog;
    ASSERT_EQ(1, blog->Create("blog", 578, 190, nullptr, 0));
    Add(blog, 0, 0);
    host.RunFrame();
    // Whatever creation and the first frame recorded is dropped, so the counts in the tests start
    // at zero.
    ClearRecords();
  }
  static std::string Picture() {
    const char* dir = std::getenv("VM_DATA_DIR");
    // The fallback matters because a null from getenv must not reach std::string.
    return std::string(dir ? dir : ".") + "/Faces/0.png";
  }
  // The digits the counter shows, from its sprites' frames.
  std::string Counter() const {
    // Hidden sprites are skipped, so the result has no padding: one visible sprite on frame 1
    // gives "1". The frame index is the digit itself.
    std::string out;
    for (int i = 0; i < uiNumber::kSpriteCount; ++i) {
      GUI* s = blog->GetCounter()->GetSprite(i);
      if (s && s->IsVisible()) out += static_cast<char>('0' + s->GetCurrentFrameIndex());
    }
    return out;
  }
  // The position is read at the moment of the click, because a change of layout moves the
  // children. The offset only has to land inside the control.
  void Click(GUI* g, int32_t dx = 2, int32_t dy = 2) {
    host.Click(g->GetWindowX() + dx, g->GetWindowY() + dy);
    host.RunFrame();
  }
  // Empties the whole queue and does not stop at the first match, so each call answers only for
  // what was posted since the call before.
  bool DragPosted() {
    platform::Message m;
    bool dragged = false;
    while (platform::PeekMessage(&m, host.Window(), true)) dragged |= m.message == platform::WM_NCLBUTTONDOWN;
    return dragged;
  }

  RecordingBlog* blog = nullptr;
};

TEST_F(BlogEditTest, TheCounterReachesZeroAndThe141stCharacterIsRefused) {
  blog->Open("", 0, 0);
  host.RunFrame();
  EXPECT_EQ("140", Counter());
  // 139 of 140 characters leave 1. The Chinese character then counts as one, although it takes two
  // bytes, and brings the counter to 0; after that both a one-byte and a two-byte character are
  // refused.
  for (int i = 0; i < 139; ++i) host.Char(i % 2 ? 'a' : 'b');
  host.RunFrame();
  EXPECT_EQ("1", Counter());
  host.Type(u8"中");
  host.RunFrame();
  EXPECT_EQ("0", Counter());
  host.Char('z');
  host.Type(u8"文");
  host.RunFrame();
  EXPECT_EQ(140, blog->GetInput()->GetLength());
  EXPECT_EQ("0", Counter());
  EXPECT_EQ(0, CountNotes(uiEditCtrl::kNotifyTextChanged)) << "the blog input stays quiet";
}

TEST_F(BlogEditTest, BothLayoutsPlaceTheChildren) {
  struct Want {
    GUI* child;
    int32_t x, y;  // relative to the editor
  };
  blog->Open("", 1, 1);  // attach without a path: still the small layout
  ASSERT_FALSE(blog->HasPreviewLayout());
  // The layout sets the editor's size, so W and H have to be read again after an Open that changes
  // it; the rows below are worked out from them.
  int32_t W = blog->GetWidth(), H = blog->GetHeight();
  EXPECT_EQ(blog->GetSmallBack()->GetWidth(), W);
  EXPECT_EQ(blog->GetSmallBack()->GetHeight(), H);
  auto check = [&](const std::vector<Want>& rows) {
    for (const Want& w : rows) {
      EXPECT_EQ(w.x, w.child->GetX()) << w.child->GetCaption();
      EXPECT_EQ(w.y, w.child->GetY()) << w.child->GetCaption();
    }
  };
  // Right-hand children are placed from W and lower ones from H, so they follow the background's
  // size. The preview is centred as a 310 wide control, although its picture is scaled to 230.
  check({{blog->GetPreview(), W / 2 - 310 / 2, 67},
         {blog->GetSendButton(), W - blog->GetSendButton()->GetWidth() - 30, H - 44},
         {blog->GetCloseButton(), W - blog->GetCloseButton()->GetWidth() - 10, 8},
         {blog->GetInput(), 25, H - 103},
         {blog->GetCounter(), W - 117, H - 139},
         {blog->GetScreenshotBox(), 30, H - 34},
         {blog->GetLabel(), 50, H - 34},
         {blog->GetWarning(), 150, H - 34}});
  EXPECT_EQ(525, blog->GetInput()->GetWidth());
  const CursorHandle hand = platform::LoadSystemCursor(platform::kCursorHand);
  EXPECT_EQ(hand, blog->GetSendButton()->GetCursor());
  EXPECT_EQ(hand, blog->GetCloseButton()->GetCursor());
  EXPECT_FALSE(blog->GetPreview()->IsVisible());

  // With a path as well as attach and offer, the large layout applies.
  blog->Open(Picture().c_str(), 1, 1);
  ASSERT_TRUE(blog->HasPreviewLayout());
  W = blog->GetWidth();
  H = blog->GetHeight();
  EXPECT_EQ(blog->GetLargeBack()->GetHeight(), H);
  // The input starts further in and is narrower here: 44 + 490 ends at 534, where the small
  // layout's 25 + 525 ends at 550.
  check({{blog->GetPreview(), W / 2 - 310 / 2, 35},
         {blog->GetSendButton(), W - blog->GetSendButton()->GetWidth() - 30, H - 66},
         {blog->GetCloseButton(), W - blog->GetCloseButton()->GetWidth() - 10, 8},
         {blog->GetInput(), 44, H - 120},
         {blog->GetCounter(), W - 80, H - 98},
         {blog->GetScreenshotBox(), 30, H - 48},
         {blog->GetLabel(), 50, H - 48},
         {blog->GetWarning(), 150, H - 48}});
  EXPECT_EQ(490, blog->GetInput()->GetWidth());
  EXPECT_TRUE(blog->GetPreview()->IsVisible());
  // The preview is scaled into 230 x 170.
  EXPECT_EQ(uiBlogEdit::kPreviewW, GetTextureWidth(blog->GetPreview()->GetTexture(), 1));
  EXPECT_EQ(uiBlogEdit::kPreviewH, GetTextureHeight(blog->GetPreview()->GetTexture()));

  // Without the offer, box, label and warning are hidden.
  blog->Open(Picture().c_str(), 0, 0);
  // The path alone does not bring up the preview layout; attach is off here.
  EXPECT_FALSE(blog->HasPreviewLayout());
  EXPECT_FALSE(blog->GetScreenshotBox()->IsVisible());
  EXPECT_FALSE(blog->GetLabel()->IsVisible());
  EXPECT_FALSE(blog->GetWarning()->IsVisible());
}

TEST_F(BlogEditTest, TheLabelTogglesTheBoxAsAClickOnTheBoxDoes) {
  blog->Open(Picture().c_str(), 0, 1);
  host.RunFrame();
  ASSERT_FALSE(blog->HasPreviewLayout());
  // The option is offered but off at first. One click on the label has to move the box, the attach
  // state and the layout together and report once, just as the click on the box does on the way
  // back.
  Click(blog->GetLabel());
  EXPECT_EQ(1, blog->GetScreenshotBox()->GetChecked());
  EXPECT_EQ(1, blog->GetAttach());
  EXPECT_TRUE(blog->HasPreviewLayout());
  EXPECT_EQ(1, CountNotes(uiBlogEdit::kNotifyOptionChanged));
  Click(blog->GetScreenshotBox());
  EXPECT_EQ(0, blog->GetScreenshotBox()->GetChecked());
  EXPECT_EQ(0, blog->GetAttach());
  EXPECT_FALSE(blog->HasPreviewLayout());
  // The count is a total, one for each toggle; a label click that reported for itself and again
  // for the box would make it larger.
  EXPECT_EQ(2, CountNotes(uiBlogEdit::kNotifyOptionChanged));
}

TEST_F(BlogEditTest, APressInTheTopSixtyPixelsDragsTheWindow) {
  blog->Open("", 0, 0);
  host.RunFrame();
  // The answer is thrown away on purpose: the call clears messages left from opening, which could
  // otherwise pass for a drag.
  DragPosted();
  // The editor lies at 0, 0 in the window, so window and editor rows agree: 59 is the last row of
  // the band and 60 the first below it.
  host.Click(300, 59);
  EXPECT_TRUE(DragPosted());
  host.Click(300, 60);
  EXPECT_FALSE(DragPosted());
}

TEST_F(BlogEditTest, SendIsEnabledByTextOrByAnOfferedCheckedBox) {
  struct Row {
    int offer, checked;
    const char* text;
    int enabled;
  };
  // Text always enables sending. Without text the box must be both offered and checked, so {0, 1,
  // ""} stays disabled while {1, 1, ""} is enabled, even though the path is empty.
  const std::vector<Row> rows = {
      {0, 0, "", 0}, {0, 0, "a", 1}, {1, 0, "", 0}, {1, 1, "", 1}, {0, 1, "", 0}, {1, 1, "a", 1},
  };
  for (const Row& r : rows) {
    // Open takes the checked state before the offer, the reverse of the order in Row.
    blog->Open("", r.checked, r.offer);
    blog->GetInput()->SetText(r.text, 0, 0);
    host.RunFrame();
    EXPECT_EQ(r.enabled, blog->GetSendButton()->GetEnabled()) << r.offer << r.checked << r.text;
  }
}

TEST_F(BlogEditTest, SendAndCloseEmptyTheInputAndReport) {
  blog->Open("/tmp/shot.png", 1, 1);
  host.RunFrame();
  host.Type(u8"你好");
  host.RunFrame();
  Click(blog->GetSendButton());
  ASSERT_EQ(1u, blog->posts.size());
  EXPECT_EQ("/tmp/shot.png", blog->posts[0].path);
  // Typing goes in as UTF-8, but the post carries two bytes for each character in the GBK code, so
  // whoever implements Send must not treat the text as UTF-8.
  EXPECT_EQ("\xC4\xE3\xBA\xC3", blog->posts[0].text);
  EXPECT_EQ(0, blog->GetInput()->GetLength());
  // The path is emptied along with the text, so neither is left over for a later post.
  EXPECT_EQ("", blog->GetScreenshotPath());
  EXPECT_EQ(1, CountNotes(uiBlogEdit::kNotifyDone));
  // Without attach the post goes without the path.
  blog->Open("/tmp/shot.png", 0, 1);
  host.RunFrame();
  host.Type(u8"x");
  host.RunFrame();
  Click(blog->GetSendButton());
  ASSERT_EQ(2u, blog->posts.size());
  // The box was offered but not checked, so the path given to Open is left out and only the text
  // goes.
  EXPECT_EQ("", blog->posts[1].path);
  host.Type(u8"y");
  host.RunFrame();
  Click(blog->GetCloseButton());
  EXPECT_EQ(2u, blog->posts.size());
  EXPECT_EQ(0, blog->GetInput()->GetLength());
  // Two sends and one close make three. The notification says that the editor is finished, not
  // that something was posted; closing drops the typed "y" without a post.
  EXPECT_EQ(3, CountNotes(uiBlogEdit::kNotifyDone));
}

TEST_F(BlogEditTest, AHiddenEditorNeverTakesTheFocusFromAnotherEdit) {
  auto* chat = new uiEditCtrl;
  ASSERT_EQ(1, chat->Create("chat", 100, 16, nullptr, 0));
  Add(chat, 20, 440);
  // The editor is hidden before the chat input is clicked, so any character missing from the chat
  // would mean that a hidden editor had taken the focus during the frames.
  blog->Show(0);
  host.RunFrame();
  host.Click(22, 442);
  host.RunFrames(3);
  host.Char('c');
  EXPECT_STREQ("c", chat->GetText());
  // Shown: the editor takes the focus once.
  blog->Open("", 0, 0);
  blog->Show(1);
  host.RunFrame();
  host.Char('b');
  EXPECT_EQ(1, blog->GetInput()->GetLength());
  // The chat input clicked takes it back and keeps it while the editor ticks.
  host.Click(90, 442);
  // Several frames pass so that an editor claiming the focus on each tick, and not just once when
  // shown, would catch the "d".
  host.RunFrames(5);
  host.Char('d');
  EXPECT_STREQ("cd", chat->GetText());
  // A press on the editor gives the focus back to its input.
  host.Click(300, 130);
  host.RunFrame();
  host.Char('e');
  // The two are "b" and "e"; the "c" and "d" went to the chat input.
  EXPECT_EQ(2, blog->GetInput()->GetLength());
}

}  // namespace
