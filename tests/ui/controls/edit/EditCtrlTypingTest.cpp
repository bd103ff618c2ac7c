// uiEditCtrl's characters: double-byte characters composed from their bytes
// (the GBK extension too), input-method characters and the composition
// window, control codes, the clipboard, LineLimit and password mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/InputMethod.h"
#include "platform/Window.h"
#include "tests/ui/controls/edit/EditFixture.h"

namespace edit_test {
namespace {

using namespace platform;
using EditTyping = EditFixture;

// A pending lead byte takes any trail byte 0x40-0xFE but 0x7F; any other
// code drops it and is handled alone.
TEST_F(EditTyping, ALeadByteTakesEveryGbkTrailByteAndNothingElse) {
  struct Row {
    unsigned char trail;
    std::string want;
  };
  const std::vector<Row> rows = {
      {0x40, "\x81\x40"}, {0x7E, "\x81\x7E"}, {0x80, "\x81\x80"}, {0xFE, "\x81\xFE"},
      {0x3F, "?"},        {0x7F, ""},         {0x20, " "},
  };
  for (const Row& r : rows) {
    Fill("", 0);
    host.Char(0x81);
    EXPECT_EQ("", Text()) << "a lead byte waits for its trail";
    host.Char(r.trail);
    EXPECT_EQ(r.want, Text()) << std::hex << int{r.trail};
    EXPECT_EQ(r.want.empty() ? 0 : 1, edit->GetLength());
  }
  // 0xFF after a lead byte: both gone; 0x80 alone is the one-byte euro. A
  // control code drops the lead too.
  Fill("", 0);
  Chars("\x81\xFF" "a\x80");
  EXPECT_EQ("a\x80", Text());
  EXPECT_EQ(2, edit->GetLength());
  Fill("a", 1);
  Chars("\xB0");
  Stroke(VK_HOME);
  host.Char(1);  // Ctrl+A
  host.Char(0xA1);
  EXPECT_EQ("a", Text()) << "0xA1 alone is a new lead byte, never a stray half";
}

TEST_F(EditTyping, ADoubleByteCharacterIsOneCharacterEverywhere) {
  // "丂" (0x81 0x40) lies in the GBK extension: its trail byte is ASCII '@'.
  Fill("", 0);
  Chars("a\x81\x40\xD6\xD0" "b");
  EXPECT_EQ("a\x81\x40\xD6\xD0" "b", Text());
  EXPECT_EQ(4, edit->GetLength());
  Stroke(VK_LEFT);
  Stroke(VK_LEFT);
  EXPECT_EQ(2, Caret()) << "stepped over 中 as one";
  Stroke(VK_LEFT, true);
  char buffer[8] = {};
  EXPECT_EQ(1, edit->GetSelectedText(buffer, sizeof buffer));
  EXPECT_EQ(std::string("\x81\x40"), buffer);
  // A buffer with room for one byte only gets nothing rather than a half.
  EXPECT_EQ(0, edit->GetSelectedText(buffer, 2));
  EXPECT_EQ(std::string(), buffer);
  host.Char(8);
  EXPECT_EQ("a\xD6\xD0" "b", Text());
  Stroke(VK_DELETE);
  EXPECT_EQ("ab", Text());
  // The input method hands over whole codes.
  host.Ime(WM_IME_CHAR, 0xB0A1);
  EXPECT_EQ("a\xB0\xA1" "b", Text());
  host.Ime(WM_IME_CHAR, 0x0141);  // no GBK character: nothing
  EXPECT_EQ("a\xB0\xA1" "b", Text());
}

TEST_F(EditTyping, ControlCodesThirtyAndThirtyOneAreTypedAndDeleteOnlyClears) {
  Fill("abc", 3);
  host.Char(30);
  host.Char(31);
  EXPECT_EQ("abc\x1E\x1F", Text());
  host.Char(127);
  EXPECT_EQ("abc\x1E\x1F", Text());
  edit->Model().SetSelectionAnchor(1);
  host.Char(127);
  EXPECT_EQ("a", Text());
  host.Char(2);  // other control codes are ignored
  EXPECT_EQ("a", Text());
}

TEST_F(EditTyping, InsertionsStopAtLineLimit) {
  edit->SetLineLimit(4);
  Fill("abc", 3);
  host.Char('d');
  EXPECT_EQ("abcd", Text());
  ClearRecords();
  host.Char('e');
  EXPECT_EQ("abcd", Text());
  EXPECT_EQ(4, Caret());
  SetClipboardText("xy");
  Stroke('V', false, true);
  EXPECT_EQ("abcd", Text());
  // A paste that does not fit is cut; line breaks never arrive.
  edit->SetLineLimit(6);
  Fill("ab", 2);
  SetClipboardText("1\r\n2\n3456");
  Stroke('V', false, true);
  EXPECT_EQ("ab1234", Text());
  edit->SetLineLimit(0);
  Fill("", 0);
  Stroke(VK_INSERT, true);
  EXPECT_EQ("123456", Text());
}

TEST_F(EditTyping, CopyCutPasteAndSelectAll) {
  Fill("hello", 0);
  host.Char(1);
  EXPECT_EQ(0, Anchor());
  EXPECT_EQ(5, Caret());
  Stroke('C', false, true);
  EXPECT_EQ("hello", GetClipboardText());
  Fill("abcd", 1);
  edit->Model().SetSelectionAnchor(3);
  Stroke('X', false, true);
  EXPECT_EQ("ad", Text());
  EXPECT_EQ("bc", GetClipboardText());
  // Ctrl+Insert copies, also with Shift held.
  Fill("wxyz", 0);
  edit->Model().SetSelectionAnchor(2);
  Stroke(VK_INSERT, /*shift=*/true, /*ctrl=*/true);
  EXPECT_EQ("wx", GetClipboardText());
  EXPECT_EQ("wxyz", Text());
  // Shift+Insert replaces the selection with the clipboard's text.
  Stroke(VK_INSERT, true);
  EXPECT_EQ("wxyz", Text());
  EXPECT_EQ(2, Caret());
  // Chinese crosses the clipboard as GBK both ways.
  Fill("\xD6\xD0\xCE\xC4", 0);
  host.Char(1);
  Stroke('C', false, true);
  EXPECT_EQ("\xD6\xD0\xCE\xC4", GetClipboardText());
}

TEST_F(EditTyping, PasswordModeDrawsAndMeasuresTheMaskAndKeepsItsSecret) {
  auto* plain = MakeEdit(120);
  ASSERT_EQ(1, gate->AddChild(plain, kX, kY + 40));
  plain->SetText("****", 0, 0);
  edit->SetEncrypt(1);
  Fill("\xD6\xD0" "ab\xCE\xC4", 4);
  EXPECT_EQ("\xD6\xD0" "ab\xCE\xC4", Text());
  EXPECT_STREQ("****", edit->Model().GetTextData(1));
  int32_t x = 0;
  ASSERT_EQ(1, edit->Model().GetCharX(4, 0, &x));
  EXPECT_EQ(4 * AveWidth(), x) << "measured on the mask";
  SetClipboardText("kept");
  host.Char(1);
  Stroke('C', false, true);
  Stroke('X', false, true);
  Stroke(VK_INSERT, false, true);
  EXPECT_EQ("kept", GetClipboardText());
  EXPECT_EQ("\xD6\xD0" "ab\xCE\xC4", Text());
  // Drawn as the plain edit draws "****" (selection gone, no caret).
  edit->Model().ClearSelection();
  host.Click(kX + 100, kY + 80);  // neither edit holds the focus now
  host.RunFrames(2);
  const int32_t h = edit->GetHeight();
  int inked = 0;
  for (int32_t yy = 0; yy < h; ++yy)
    for (int32_t xx = 0; xx < 4 * AveWidth(); ++xx) {
      const uint32_t masked = host.PixelAt(kX + xx, kY + yy);
      ASSERT_EQ(host.PixelAt(kX + xx, kY + 40 + yy), masked) << xx << "," << yy;
      inked += masked != SceneHost::kGround;
    }
  EXPECT_GT(inked, 0);
}

TEST_F(EditTyping, TheCompositionWindowFollowsTheCaret) {
  ASSERT_EQ(1, LoadImeModule());
  Fill("abcd", 2);
  host.RunFrame();
  host.Ime(WM_IME_COMPOSITION);
  int32_t x = 0, y = 0;
  ASSERT_TRUE(HeadlessGetImePoint(host.Window(), &x, &y));
  EXPECT_EQ(kX + 2 * AveWidth(), x);
  EXPECT_EQ(kY, y);
  host.Char('z');
  host.RunFrame();
  host.Ime(WM_IME_COMPOSITION);
  ASSERT_TRUE(HeadlessGetImePoint(host.Window(), &x, &y));
  EXPECT_EQ(kX + 3 * AveWidth(), x);
}

TEST_F(EditTyping, TheCaretBlinksEveryHalfSecondWhileFocused) {
  Fill("ab", 1);
  host.RunFrame(1);
  const int32_t cx = kX + AveWidth();
  EXPECT_EQ(0xFF000000u, host.PixelAt(cx, kY + 3));
  host.RunFrame(499);
  EXPECT_EQ(0xFF000000u, host.PixelAt(cx, kY + 3));
  host.RunFrame(2);
  host.RunFrame(1);
  EXPECT_NE(0xFF000000u, host.PixelAt(cx, kY + 3));
}

}  // namespace
}  // namespace edit_test
