// The edit model: CR/LF filtering, the maximum length, the password mask,
// selection, character positions and the caret blink across the tick wrap.
#include <gtest/gtest.h>

#include <string>

#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/EditModel.h"

namespace {

TEST(EditModel, InsertDropsSingleByteLineBreaks) {
  EditModel model;
  EXPECT_EQ(model.InsertText(-1, "ab\r\ncd", 0), 4);
  EXPECT_STREQ(model.GetTextData(0), "abcd");
  EXPECT_EQ(model.IsModified(), 1);
  // A lead byte takes any non-zero byte after it, a line feed included:
  // such a pair is one character and stays whole.
  EditModel pairs;
  EXPECT_EQ(pairs.InsertText(-1, "\x81\x0A" "x\n", 0), 2);
  EXPECT_STREQ(pairs.GetTextData(0), "\x81\x0A" "x");
}

TEST(EditModel, MaximumLength) {
  EditModel model;
  model.SetLineLimit(10);
  model.InsertText(-1, "12345678", 0);
  model.SetModified(0);
  EXPECT_EQ(model.InsertText(-1, "麻将abc", 0), 2);
  EXPECT_STREQ(model.GetTextData(0), "12345678麻将");
  EXPECT_EQ(model.IsModified(), 1);
  model.SetModified(0);
  EXPECT_EQ(model.InsertText(0, "x", 0), 0);
  EXPECT_EQ(model.IsModified(), 0);
  EXPECT_EQ(model.GetLength(), 10);
}

TEST(EditModel, PasswordMaskFollowsTheText) {
  EditModel model;
  model.InsertText(-1, "ab", 0);
  EXPECT_EQ(model.SetEncrypt(1), 0);
  EXPECT_EQ(model.GetPasswordChar(), '*');
  EXPECT_STREQ(model.GetTextData(1), "**");  // rebuilt for the text already held
  EXPECT_EQ(model.InsertText(1, "麻c将", 0), 3);
  EXPECT_STREQ(model.GetTextData(1), "*****");
  EXPECT_STREQ(model.GetTextData(0), "a麻c将b");
  EXPECT_EQ(model.GetLength(), 5);
  EXPECT_STREQ(model.CharPtr(3, 0), "将b");
  EXPECT_STREQ(model.CharPtr(3, 1), "**");

  EXPECT_EQ(model.SetPasswordChar('#'), '*');
  EXPECT_STREQ(model.GetTextData(1), "#####");
  model.DeleteChar(1);
  EXPECT_STREQ(model.GetTextData(1), "####");
  EXPECT_STREQ(model.GetTextData(0), "ac将b");
  model.SetEncrypt(0);
  EXPECT_STREQ(model.GetTextData(1), "ac将b");  // the display text is no longer read
  EXPECT_EQ(model.GetLength(), 4);
  model.InsertText(-1, "z", 0);
  model.SetEncrypt(1);
  EXPECT_STREQ(model.GetTextData(1), "#####");  // the mask is kept and rebuilt
}

TEST(EditModel, PasswordCharOutsidePrintableAsciiBecomesStar) {
  struct Row {
    char in;
    char stored;
  } rows[] = {{' ', '*'}, {static_cast<char>(200), '*'}, {'\x7F', '*'}, {'!', '!'}, {'~', '~'}, {'\0', '*'}};
  for (const Row& r : rows) {
    EditModel model;
    model.SetPasswordChar(r.in);
    EXPECT_EQ(model.GetPasswordChar(), r.stored) << int(r.in);
  }
}

TEST(EditModel, SelectionSpansCharacters) {
  EditModel model;
  model.InsertText(-1, "ab麻将cd", 0);
  int32_t chars = -1;
  size_t bytes = 99;
  EXPECT_EQ(model.GetSelection(&chars, &bytes), nullptr);
  EXPECT_EQ(chars, 0);
  EXPECT_EQ(bytes, 99u);
  model.SetCaretPos(5);
  model.SetSelectionAnchor(2);
  EXPECT_EQ(model.HasSelection(), 1);
  const char* first = model.GetSelection(&chars, &bytes);
  EXPECT_EQ(chars, 3);
  EXPECT_EQ(bytes, 5u);
  EXPECT_EQ(std::string(first, bytes), "麻将c");
  // The anchor may lie after the caret; the selection never comes from the mask.
  model.SetCaretPos(1);
  model.SetSelectionAnchor(3);
  model.SetEncrypt(1);
  first = model.GetSelection(&chars, &bytes);
  EXPECT_EQ(std::string(first, bytes), "b麻");
  model.ClearSelection();
  EXPECT_EQ(model.HasSelection(), 0);
  EXPECT_EQ(model.GetSelectionAnchor(), 1);
}

TEST(EditModel, ClearAndDeleteMarkModifiedOnlyOnChange) {
  EditModel model;
  model.InsertText(-1, "ab", 0);
  model.SetCaretPos(2);
  model.SetModified(0);
  EXPECT_EQ(model.DeleteChar(5), 0);
  EXPECT_EQ(model.IsModified(), 0);
  EXPECT_EQ(model.DeleteChar(0), 1);
  EXPECT_EQ(model.IsModified(), 1);
  model.ClearText();
  EXPECT_EQ(model.GetLength(), 0);
  EXPECT_EQ(model.GetCaretPos(), 2);  // the control moves the caret
  model.Destroy();
  EXPECT_STREQ(model.GetTextData(0), "");
  EXPECT_EQ(model.InsertText(-1, "x", 0), 1);  // usable again
}

TEST(EditModel, CharacterPositionsFollowTheShownText) {
  ASSERT_NE(StartGraphics(), 0);
  FontHandle font = CreateXFont("宋体", 12, 0, 0);  // narrow 6, wide 12
  ASSERT_NE(font, 0u);
  EditModel model;
  int32_t x = -1;
  EXPECT_EQ(model.GetCharX(0, 0, &x), 0);  // no font yet
  model.SetFont(font);
  model.InsertText(-1, "a麻b", 0);
  struct Row {
    int32_t index;
    int right;
    int32_t x;
  } rows[] = {{0, 0, 0}, {1, 0, 6}, {1, 1, 18}, {2, 0, 18}, {3, 0, 24}};
  for (const Row& r : rows) {
    EXPECT_EQ(model.GetCharX(r.index, r.right, &x), 1);
    EXPECT_EQ(x, r.x) << r.index;
  }
  int32_t index = -1, past = -1;
  EXPECT_EQ(model.CharFromX(13, &index, &past), 1);
  EXPECT_EQ(index, 1);
  EXPECT_EQ(past, 1);
  model.SetEncrypt(1);  // the mask is narrow: "***"
  EXPECT_EQ(model.GetCharX(2, 0, &x), 1);
  EXPECT_EQ(x, 12);
  DestroyXFont(font);
}

TEST(EditModel, CaretBlinks) {
  EditModel model;
  EXPECT_EQ(model.IsBlinkDue(12345), 1);  // never toggled: due at once
  model.ToggleCaret(1000);
  EXPECT_EQ(model.IsCaretShown(), 1);
  model.ToggleCaret(1200);
  EXPECT_EQ(model.IsCaretShown(), 0);  // twice: phase unchanged
  EXPECT_EQ(model.GetNextBlink(), 1700u);
  EXPECT_EQ(model.IsBlinkDue(1699), 0);
  EXPECT_EQ(model.IsBlinkDue(1700), 1);
  model.ToggleCaret(1700);
  EXPECT_EQ(model.ResetCaretBlink(), 1);
  EXPECT_EQ(model.IsCaretShown(), 0);
  EXPECT_EQ(model.IsBlinkDue(0x90000000u), 1);  // reset: due at once, at any tick
}

TEST(EditModel, CaretBlinkSurvivesTheTickWrap) {
  EditModel model;
  struct Row {
    uint32_t toggledAt;
    uint32_t notYet;
    uint32_t due;
  } rows[] = {
      {0xFFFFFF00u, 0xFFFFFFFFu, 0x000000F4u},  // next blink wraps past zero
      {0xFFFFFE0Cu, 0xFFFFFFFFu, 0x00000001u},  // next blink would be 0
      {0x7FFFFF00u, 0x7FFFFFFFu, 0x800000F4u},  // crossing the sign bit
  };
  for (const Row& r : rows) {
    model.ToggleCaret(r.toggledAt);
    EXPECT_EQ(model.IsBlinkDue(r.toggledAt), 0) << std::hex << r.toggledAt;
    EXPECT_EQ(model.IsBlinkDue(r.notYet), 0) << std::hex << r.toggledAt;
    EXPECT_EQ(model.IsBlinkDue(r.due), 1) << std::hex << r.toggledAt;
  }
}

}  // namespace
