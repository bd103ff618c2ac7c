// uiEditCtrl's keys, focus, selection and scroll through the headless
// window's real routing: caret keys at the ends, Shift selections, Delete
// and Backspace, Enter/Tab/Esc notifications, keys taken by the parent,
// read-only, focus notifications and the selection on losing the press.
#include <gtest/gtest.h>

#include <vector>

#include "tests/ui/controls/edit/EditFixture.h"

namespace edit_test {
namespace {

using namespace platform;
using Edit = EditFixture;

TEST_F(Edit, CaretKeysAtTheEndsClearTheSelectionWithoutMoving) {
  struct Row {
    uint32_t vk;
    int32_t caret, anchor, wantCaret;
  };
  const std::vector<Row> rows = {
      {VK_LEFT, 0, 3, 0},  {VK_RIGHT, 5, 2, 5}, {VK_LEFT, 1, 3, 0}, {VK_RIGHT, 4, 2, 5},
      {VK_HOME, 3, 5, 0},  {VK_END, 2, 0, 5},
  };
  for (const Row& r : rows) {
    Fill("abcde", r.caret);
    edit->Model().SetSelectionAnchor(r.anchor);
    host.RunFrame();
    Stroke(r.vk);
    EXPECT_EQ(r.wantCaret, Caret()) << r.vk << " from " << r.caret;
    EXPECT_EQ(r.wantCaret, Anchor()) << r.vk << " from " << r.caret;
    EXPECT_EQ(0u, edit->Model().GetNextBlink()) << "the caret shows at once";
  }
}

TEST_F(Edit, ShiftEndSelectsToTheEndAndDeleteRemovesIt) {
  Fill("abcdef", 2);
  Stroke(VK_END, /*shift=*/true);
  EXPECT_EQ(6, Caret());
  EXPECT_EQ(2, Anchor());
  Stroke(VK_DELETE);
  EXPECT_EQ("ab", Text());
  EXPECT_EQ(2, Caret());
  EXPECT_EQ(std::vector<uintptr_t>{1}, NoteParams(uiEditCtrl::kNotifyTextChanged));
  // Shift+Left extends from the anchor; Delete without a selection takes
  // the character at the caret, and nothing at the end.
  Fill("abcdef", 4);
  Stroke(VK_LEFT, true);
  Stroke(VK_LEFT, true);
  EXPECT_EQ(2, Caret());
  EXPECT_EQ(4, Anchor());
  Fill("abc", 1);
  Stroke(VK_DELETE);
  EXPECT_EQ("ac", Text());
  Fill("abc", 3);
  Stroke(VK_DELETE);
  EXPECT_EQ("abc", Text());
  EXPECT_EQ(0, CountNotes(uiEditCtrl::kNotifyTextChanged));
}

TEST_F(Edit, BackspaceOutOfViewKeepsTwoCharactersBeforeTheCaret) {
  const std::string forty(40, 'x');
  Fill(forty, 40);
  const int32_t first = First();
  ASSERT_GT(first, 5) << "the view scrolled to keep the end in sight";
  // Caret on the first visible character: Backspace goes out of view.
  edit->SetCaret(first, 0);
  edit->Model().ClearSelection();
  host.Char(8);
  EXPECT_EQ(first - 1, Caret());
  EXPECT_EQ(first - 3, First());
  EXPECT_EQ(39u, Text().size());
  // Near the start there is no room for two: the view starts at 0.
  edit->Model().SetFirstVisible(2);
  edit->SetCaret(2, 0);
  edit->Model().ClearSelection();
  host.Char(8);
  EXPECT_EQ(1, Caret());
  EXPECT_EQ(0, First());
  // Right past the view's right edge scrolls just enough.
  Fill(forty, 0);
  const int32_t visible = edit->GetWidth() / AveWidth();
  // The caret shows the character after it: the last index whose
  // character still fits keeps the view.
  for (int i = 0; i < visible - 1; ++i) Stroke(VK_RIGHT);
  EXPECT_EQ(0, First());
  Stroke(VK_RIGHT);
  EXPECT_EQ(1, First());
}

TEST_F(Edit, EnterTabAndEscNotifyAndInsertNothing) {
  Fill("ab", 2);
  Stroke(VK_RETURN);
  Stroke(VK_TAB);
  Stroke(VK_ESCAPE);
  EXPECT_EQ("ab", Text());
  EXPECT_EQ(1, CountNotes(uiEditCtrl::kNotifyEnter));
  EXPECT_EQ(1, CountNotes(uiEditCtrl::kNotifyTab));
  EXPECT_EQ(1, CountNotes(uiEditCtrl::kNotifyEscape));
  EXPECT_EQ((std::vector<uintptr_t>{uiEditCtrl::kKeyEnter, uiEditCtrl::kKeyTab, uiEditCtrl::kKeyEscape}),
            NoteParams(uiEditCtrl::kNotifyAskKey));
}

TEST_F(Edit, AParentThatAnswersTakesTheKeyOrCharacter) {
  Fill("ab", 2);
  gate->takeCode = uiEditCtrl::kNotifyAskKey;
  gate->takeAny = false;
  gate->takeParam = uiEditCtrl::kKeyEnter;
  Stroke(VK_RETURN);
  EXPECT_EQ(0, CountNotes(uiEditCtrl::kNotifyEnter));
  Stroke(VK_TAB);  // another key id still goes through
  EXPECT_EQ(1, CountNotes(uiEditCtrl::kNotifyTab));
  gate->takeParam = uiEditCtrl::kKeyBackspace;
  host.Char(8);
  EXPECT_EQ("ab", Text());
  gate->takeCode = uiEditCtrl::kNotifyAskChar;
  gate->takeParam = 'z';
  host.Char('z');
  host.Char('y');
  EXPECT_EQ("aby", Text());
  EXPECT_EQ((std::vector<uintptr_t>{'z', 'y'}), NoteParams(uiEditCtrl::kNotifyAskChar));
}

TEST_F(Edit, ReadOnlyRefusesEveryChangeButMovesAndCopies) {
  Fill("abc", 1);
  edit->SetReadOnly(1);
  edit->Model().SetSelectionAnchor(3);
  host.Char('z');
  host.Char(8);
  Stroke(VK_DELETE);
  Stroke('V', false, true);
  Stroke('X', false, true);
  Stroke(VK_INSERT, true);
  EXPECT_EQ("abc", Text());
  EXPECT_EQ(0, CountNotes(uiEditCtrl::kNotifyTextChanged));
  // Refused without asking the parent.
  for (uintptr_t id : NoteParams(uiEditCtrl::kNotifyAskKey))
    EXPECT_TRUE(id != uiEditCtrl::kKeyBackspace && id != uiEditCtrl::kKeyDelete && id != uiEditCtrl::kKeyPaste &&
                id != uiEditCtrl::kKeyCut && id != uiEditCtrl::kKeyShiftInsert)
        << id;
  EXPECT_EQ(0, CountNotes(uiEditCtrl::kNotifyAskChar));
  Stroke('C', false, true);
  EXPECT_EQ("bc", GetClipboardText());
  Stroke(VK_HOME);
  EXPECT_EQ(0, Caret());
}

TEST_F(Edit, FocusChangesNotifyAndTheSelectionCollapsesOnLosingThePress) {
  auto* other = MakeEdit(60);
  ASSERT_EQ(1, gate->AddChild(other, kX, kY + 40));
  host.RunFrame();
  Fill("abcdef", 1);
  edit->Model().SetSelectionAnchor(4);
  host.Click(kX + 2, kY + 41);  // the other edit takes the press and the focus
  EXPECT_EQ(1, edit->Model().GetCaretPos());
  EXPECT_EQ(1, Anchor()) << "collapsed to its start";
  EXPECT_EQ(0, edit->Model().IsCaretOn());
  std::vector<NotifyRecord> focus = Notes(uiEditCtrl::kNotifyFocus);
  ASSERT_EQ(2u, focus.size());
  EXPECT_EQ(edit, focus[0].sender);
  EXPECT_EQ(0u, focus[0].wparam);
  EXPECT_EQ(other, focus[1].sender);
  EXPECT_EQ(1u, focus[1].wparam);
  // With NoHideSel the selection stays.
  host.Click(kX + 1, kY + 1);
  edit->SetNoHideSel(1);
  edit->Model().SetSelectionAnchor(4);
  host.Click(kX + 2, kY + 41);
  EXPECT_EQ(4, Anchor());
  // Keys now go to the other edit.
  host.Char('q');
  EXPECT_STREQ("q", other->GetText());
  EXPECT_EQ("abcdef", Text());
}

TEST_F(Edit, AClickPlacesTheCaretAtTheNearerEdgeAndADragSelects) {
  Fill("abcdef", 0);
  const int32_t w = AveWidth();
  host.Click(kX + 2 * w + w / 2 + 1, kY + 2);  // right half of 'c'
  EXPECT_EQ(3, Caret());
  host.Click(kX + 2 * w + 1, kY + 2);  // left half of 'c'
  EXPECT_EQ(2, Caret());
  host.Click(kX + 150, kY + 2);  // past the text
  EXPECT_EQ(6, Caret());
  host.Press(kX + 1, kY + 2);
  host.Move(kX + 4 * w + 1, kY + 2);
  host.Release(kX + 4 * w + 1, kY + 2);
  EXPECT_EQ(4, Caret());
  EXPECT_EQ(0, Anchor());
}

}  // namespace
}  // namespace edit_test
