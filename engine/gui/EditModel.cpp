/*
 * Holds the edit control's text in text_ and, in password mode, a mask in display_ with one
 * passwordChar_ for each character. Edits change text_ first and then the mask by the number that
 * really changed, so an index means the same character in both. Shown picks which of the two is
 * read. The blink functions only keep a deadline and a shown flag for the caller to act on.
 */
#include "engine/gui/EditModel.h"

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/gui/DbcsChars.h"
#include "platform/Clock.h"

int32_t EditModel::GetLength() const { return Shown(1).GetCount(); }

const char* EditModel::GetTextData(int display) const { return Shown(display).Data(); }

const char* EditModel::CharPtr(int32_t index, int display) const { return Shown(display).CharAt(index); }

const char* EditModel::GetSelection(int32_t* chars, size_t* bytes) const {
  // Wide arithmetic: the setters store any value the control gives them.
  const int64_t span = std::abs(int64_t{caret_} - int64_t{anchor_});
  const int32_t n = span > INT32_MAX ? INT32_MAX : static_cast<int32_t>(span);
  if (chars) *chars = n;
  // *bytes is left unwritten for an empty selection, while *chars has already been set to 0.
  if (n == 0) return nullptr;
  const char* first = text_.CharAt(caret_ < anchor_ ? caret_ : anchor_);
  if (bytes) *bytes = DbcsByteLength(first, n);
  return first;
}

int EditModel::GetCharX(int32_t index, int rightEdge, int32_t* x) const {
  return GetCharPosX(font_, Shown(1).Data(), index, rightEdge, x);
}

int EditModel::CharFromX(int32_t x, int32_t* index, int32_t* pastMiddle) const {
  return GetCharAtX(font_, Shown(1).Data(), x, index, pastMiddle);
}

int32_t EditModel::InsertText(int32_t position, const char* text, int32_t n) {
  if (!text) return 0;
  // A single-line text: every one-byte CR and LF goes, while a double-byte
  // character whose trail byte has one of those values stays whole.
  std::string filtered;
  // Filtering comes before n is applied, so n counts kept characters: n = 2 on "a\r\nb" inserts
  // "ab".
  for (const char* p = text; *p;) {
    const char* next = NextDbcsChar(p);
    if (next - p == 2 || (*p != '\r' && *p != '\n')) filtered.append(p, next);
    p = next;
  }
  int32_t inserted = text_.Insert(position, filtered.c_str(), n);
  if (inserted > 0) {
    // The limit is set on text_ alone, so the mask has to take the number text_ accepted. If it
    // can't follow exactly, it is built again from the count.
    if (encrypt_ && display_.InsertFill(position, passwordChar_, inserted) != inserted) RebuildMask();
    modified_ = 1;
  }
  return inserted;
}

int32_t EditModel::DeleteChar(int32_t index) {
  if (!text_.DeleteAt(index)) return 0;
  if (encrypt_) display_.DeleteAt(index);
  modified_ = 1;
  return 1;
}

int32_t EditModel::DeleteChars(int32_t index, int32_t n) {
  const int32_t removed = text_.DeleteRange(index, n);
  if (removed == 0) return 0;
  if (encrypt_) display_.DeleteRange(index, removed);
  modified_ = 1;
  return removed;
}

void EditModel::ClearText() {
  text_.Clear();
  if (encrypt_) display_.Clear();
  modified_ = 1;
}

void EditModel::RebuildMask() {
  display_.Clear();
  // The test is needed because InsertFill takes a count of 0 as one and would mask an empty text
  // with one character.
  if (text_.GetCount() > 0) display_.InsertFill(-1, passwordChar_, text_.GetCount());
}

char EditModel::SetPasswordChar(char ch) {
  auto value = static_cast<signed char>(ch);
  // Bytes from 0x80 up are negative as signed char, so the first comparison catches them too.
  if (value <= 32 || value > 126) ch = '*';
  char old = passwordChar_;
  passwordChar_ = ch;
  if (encrypt_) RebuildMask();
  return old;
}

int EditModel::SetEncrypt(int on) {
  int old = encrypt_;
  encrypt_ = on;
  // encrypt_ is already set here, so SetPasswordChar also builds the mask from the current text.
  if (on) SetPasswordChar(passwordChar_ ? passwordChar_ : '*');
  return old;
}

void EditModel::Destroy() {
  display_.Release();
  text_.Release();
}

int EditModel::IsBlinkDue() const { return IsBlinkDue(platform::TickCount()); }

// Compared as a signed difference, so that the 32-bit tick wrapping after
// about 49.7 days does not stop the caret.
int EditModel::IsBlinkDue(uint32_t now) const {
  // With the deadline at 100 after a wrap and now at 0xFFFFFFF0, the difference is -116, so the
  // blink is not yet due.
  return nextBlink_ == 0 || static_cast<int32_t>(now - nextBlink_) >= 0 ? 1 : 0;
}

void EditModel::ToggleCaret() { ToggleCaret(platform::TickCount()); }

void EditModel::ToggleCaret(uint32_t now) {
  nextBlink_ = now + kBlinkPeriodMs;
  if (nextBlink_ == 0) nextBlink_ = 1;  // 0 means "due at once"
  caretShown_ = !caretShown_;
}

// Hidden and due at once, so the next toggle shows the caret.
int EditModel::ResetCaretBlink() {
  nextBlink_ = 0;
  caretShown_ = 0;
  return 1;
}
