#pragma once
// The text model behind the single-line edit control: the text, the masked
// display text of password mode, caret, selection, horizontal scroll, caret
// blink, colours and edit flags, and the character-level edits. It draws
// nothing and handles no message; the edit control reads and changes it.
// Positions and lengths count characters (a double-byte character is one).
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/DbcsText.h"

class EditModel {
 public:
  static constexpr uint32_t kBlinkPeriodMs = 500;

  EditModel() = default;
  EditModel(const EditModel&) = delete;
  EditModel& operator=(const EditModel&) = delete;

  // The one or two bytes of a character being typed, and a terminator.
  char* PendingChar() { return pending_; }

  FontHandle GetFont() const { return font_; }
  FontHandle SetFont(FontHandle font) { return Swap(font_, font); }
  int32_t SetCaretX(int32_t x) { return Swap(caretX_, x); }
  int32_t GetCaretX() const { return caretX_; }
  int32_t GetCaretPos() const { return caret_; }
  int32_t SetCaretPos(int32_t pos) { return Swap(caret_, pos); }
  int32_t GetSelectionAnchor() const { return anchor_; }
  int32_t SetSelectionAnchor(int32_t pos) { return Swap(anchor_, pos); }
  int32_t GetFirstVisible() const { return firstVisible_; }
  int32_t SetFirstVisible(int32_t index) { return Swap(firstVisible_, index); }
  int IsModified() const { return modified_; }
  int SetModified(int on) { return modified_ = on; }  // answers the new value
  int IsReadOnly() const { return readOnly_; }
  int SetReadOnly(int on) { return Swap(readOnly_, on); }
  int GetNoHideSel() const { return noHideSel_; }
  int SetNoHideSel(int on) { return Swap(noHideSel_, on); }
  int IsCaretOn() const { return caretOn_; }
  void SetCaretOn(int on) { caretOn_ = on; }
  int IsCaretShown() const { return caretShown_; }
  char GetPasswordChar() const { return passwordChar_; }
  int IsEncrypt() const { return encrypt_; }
  Color32 GetCaretColor() const { return caretColor_; }
  Color32 SetCaretColor(Color32 c) { return Swap(caretColor_, c); }
  Color32 GetTextColor() const { return textColor_; }
  Color32 SetTextColor(Color32 c) { return Swap(textColor_, c); }
  Color32 GetSelectColor() const { return selectColor_; }
  Color32 SetSelectColor(Color32 c) { return Swap(selectColor_, c); }
  Color32 GetSelBackColor() const { return selBackColor_; }
  Color32 SetSelBackColor(Color32 c) { return Swap(selBackColor_, c); }

  // The maximum length in characters (0 = none); answers the previous one.
  int32_t GetLineLimit() const { return text_.GetLimit(); }
  int32_t SetLineLimit(int32_t limit) { return text_.SetLimit(limit); }

  // Character count of what is shown: the display text in password mode.
  int32_t GetLength() const;
  // The display text in password mode when display is set, else the text.
  const char* GetTextData(int display) const;
  const char* CharPtr(int32_t index, int display) const;

  int HasSelection() const { return caret_ != anchor_ ? 1 : 0; }
  void ClearSelection() { anchor_ = caret_; }
  // The first selected character of the text (never the display text) and
  // the selection's length in characters and bytes; null when it is empty.
  const char* GetSelection(int32_t* chars, size_t* bytes) const;

  // Pixel x of a character of what is shown (its right edge when asked),
  // measured with the model's font; 0 without a font.
  int GetCharX(int32_t index, int rightEdge, int32_t* x) const;
  // The character under pixel x of what is shown, and whether x lies in its
  // right half; 0 without a font.
  int CharFromX(int32_t x, int32_t* index, int32_t* pastMiddle) const;

  // Inserts the first n characters (0 = all) of text at position (-1 = the
  // end), carriage returns and line feeds dropped, as the limit allows;
  // answers the number inserted. Caret and selection are not moved.
  int32_t InsertText(int32_t position, const char* text, int32_t n);
  // Removes the character at index; 1 when one was removed.
  int32_t DeleteChar(int32_t index);
  // Removes up to n characters from index on at once; answers the number
  // removed.
  int32_t DeleteChars(int32_t index, int32_t n);
  // Empties the text; caret and selection are not touched.
  void ClearText();
  // Only printable ASCII (33 to 126) is kept; anything else becomes "*".
  char SetPasswordChar(char ch);
  int SetEncrypt(int on);
  void Destroy();

  // Caret blink on the wrapping millisecond tick count.
  int IsBlinkDue() const;
  int IsBlinkDue(uint32_t now) const;
  void ToggleCaret();
  void ToggleCaret(uint32_t now);
  int ResetCaretBlink();
  uint32_t GetNextBlink() const { return nextBlink_; }

 private:
  template <typename T>
  static T Swap(T& field, T value) {
    T old = field;
    field = value;
    return old;
  }
  const DbcsText& Shown(int display) const { return encrypt_ && display ? display_ : text_; }
  void RebuildMask();

  char pending_[3] = {};
  DbcsText text_;
  DbcsText display_;
  FontHandle font_ = 0;
  int32_t caretX_ = 0;
  int32_t caret_ = 0;
  int32_t anchor_ = 0;
  int32_t firstVisible_ = 0;
  char passwordChar_ = 0;
  int encrypt_ = 0;
  int modified_ = 0;
  int readOnly_ = 0;
  int noHideSel_ = 0;
  int caretOn_ = 0;
  int caretShown_ = 0;
  uint32_t nextBlink_ = 0;  // 0 = due at once
  Color32 caretColor_ = 0xFF000000;
  Color32 textColor_ = 0xFF000000;
  Color32 selectColor_ = 0xFFFFFFFF;
  Color32 selBackColor_ = 0xFF0A246A;
};
