/*
 * Turns mouse, key and character messages into changes of the edit model and paints the outcome.
 * Clicks, arrow keys and edits end in MoveCaret, which clamps the position, drops the selection,
 * scrolls, places the composition window and asks for a redraw. The horizontal scroll is kept as
 * the index of the first shown character, and the caret's x is stored relative to the control's
 * left edge, so drawing and the composition window share one value. Half of a double-byte
 * character waits in the model's pending buffer between two calls of OnChar.
 */
#include "tools/engine_demo/DemoEditBox.h"

#include <cstring>

#include "engine/graphics/Surface.h"
#include "engine/gui/InputMethod.h"
#include "platform/TextCodec.h"
#include "platform/WindowMessageCodes.h"

DemoEditBox::DemoEditBox() = default;

DemoEditBox::~DemoEditBox() { model_.Destroy(); }

void DemoEditBox::TypeText(const char* gbk) {
  for (const char* p = gbk; p && *p; ++p) OnChar(static_cast<unsigned char>(*p), 1);
}

void DemoEditBox::OnStateChange(int32_t role, int on) {
  if (role == kRoleFocus) {
    // The caret must be on before PlaceComposition runs, because that does nothing while it is
    // off.
    model_.SetCaretOn(on);
    model_.ResetCaretBlink();
    if (on) PlaceComposition();
    Invalidate(nullptr, 0);
  }
  GUI::OnStateChange(role, on);
}

void DemoEditBox::OnLButton(int32_t x, int32_t y, int32_t action) {
  if (action == kMouseDown) {
    SetShellRole(kRoleFocus);
    int32_t index = 0, pastMiddle = 0;
    int32_t left = 0;
    model_.GetCharX(model_.GetFirstVisible(), 0, &left);
    // Adding the first shown character's x turns the click into a text position: a click at 24
    // with 100 scrolled away looks up 120. A click past a character's middle puts the caret behind
    // it.
    if (model_.CharFromX(x - kPadding + left, &index, &pastMiddle))
      MoveCaret(index < 0 ? 0 : index + (pastMiddle && index < model_.GetLength() ? 1 : 0));
  }
  GUI::OnLButton(x, y, action);
}

void DemoEditBox::OnKeyDown(uintptr_t key, intptr_t) {
  const int32_t caret = model_.GetCaretPos();
  switch (key) {
    case platform::VK_LEFT: MoveCaret(caret - 1); break;
    case platform::VK_RIGHT: MoveCaret(caret + 1); break;
    case platform::VK_HOME: MoveCaret(0); break;
    case platform::VK_END: MoveCaret(model_.GetLength()); break;
    case platform::VK_DELETE:
      if (!model_.IsReadOnly() && model_.DeleteChar(caret)) MoveCaret(caret);
      break;
    default: break;
  }
}

void DemoEditBox::OnChar(uintptr_t code, intptr_t) {
  if (model_.IsReadOnly()) return;
  const unsigned char byte = static_cast<unsigned char>(code);
  char* pending = model_.PendingChar();
  if (byte == platform::VK_BACK) {
    // A lead byte still waiting is dropped too, so it can't join the next byte typed. Backspace is
    // below 0x20 and has to be handled before the control characters are turned away.
    pending[0] = 0;
    const int32_t caret = model_.GetCaretPos();
    if (caret > 0 && model_.DeleteChar(caret - 1)) MoveCaret(caret - 1);
    return;
  }
  if (byte == platform::VK_RETURN && onEnter_) onEnter_();
  if (byte < 0x20) return;  // enter, tab, escape: not text
  // A lead byte waits for its trail byte; together they are one character.
  if (pending[0]) {
    // This comes before the lead byte test because a trail byte can lie in the lead range as well:
    // in B6 AB the second byte would otherwise start a new character.
    pending[1] = static_cast<char>(byte);
    pending[2] = 0;
    InsertAtCaret(pending);
    pending[0] = 0;
    return;
  }
  if (platform::IsGbkLeadByte(byte)) {
    pending[0] = static_cast<char>(byte);
    return;
  }
  const char one[2] = {static_cast<char>(byte), 0};
  InsertAtCaret(one);
}

void DemoEditBox::InsertAtCaret(const char* text) {
  // The caret moves by the count the model reports, so a refused insertion leaves it where it was.
  const int32_t inserted = model_.InsertText(model_.GetCaretPos(), text, 0);
  if (inserted > 0) MoveCaret(model_.GetCaretPos() + inserted);
}

// Callers may pass a position one outside the text, such as -1 for left at the start.
// ScrollToCaret stores the caret's x that PlaceComposition reads, so it goes first.
void DemoEditBox::MoveCaret(int32_t position) {
  if (position < 0) position = 0;
  if (position > model_.GetLength()) position = model_.GetLength();
  model_.SetCaretPos(position);
  model_.ClearSelection();
  model_.ResetCaretBlink();
  ScrollToCaret();
  PlaceComposition();
  Invalidate(nullptr, 0);
}

// Keeps the caret inside the box by moving the first shown character.
void DemoEditBox::ScrollToCaret() {
  const int32_t room = GetWidth() - 2 * kPadding;
  const int32_t caret = model_.GetCaretPos();
  if (caret < model_.GetFirstVisible()) model_.SetFirstVisible(caret);
  int32_t left = 0, right = 0;
  // Drops one character at a time from the left until the caret fits. The loop ends at the latest
  // when the first shown character is the caret's, even in a box with no room.
  while (model_.GetFirstVisible() < caret) {
    model_.GetCharX(model_.GetFirstVisible(), 0, &left);
    model_.GetCharX(caret, 0, &right);
    if (right - left <= room) break;
    model_.SetFirstVisible(model_.GetFirstVisible() + 1);
  }
  model_.GetCharX(model_.GetFirstVisible(), 0, &left);
  model_.GetCharX(caret, 0, &right);
  model_.SetCaretX(kPadding + right - left);
}

void DemoEditBox::PlaceComposition() {
  if (model_.IsCaretOn() && GetShell())
    SetImeCompositionWindow(GetHwnd(), GetWindowX() + model_.GetCaretX(), GetWindowY() + kPadding,
                            GetFontLogFont(model_.GetFont()));
}

int DemoEditBox::OnTick(float elapsed) {
  if (model_.IsCaretOn() && model_.IsBlinkDue()) {
    model_.ToggleCaret();
    Invalidate(nullptr, 0);
  }
  return GUI::OnTick(elapsed);
}

int DemoEditBox::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* surface = GetSurface();
  Rect clip;
  if (!surface || !ClipToVisible(MakeRect(x, y, width, height), &clip, 0)) return 1;
  if (model_.GetFont() == 0) model_.SetFont(surface->GetDefaultFont());
  surface->FillRect(&clip, x, y, width, height, 0xFF6E5418, 0xFFFFF8E8);
  // Clipping to the padding keeps long text off the border at both sides.
  const Rect inner = IntersectRect(clip, MakeRect(x + kPadding, y, width - 2 * kPadding, height));
  const int32_t textY = y + (height - GetFontHeight(model_.GetFont())) / 2;
  // The surface's font is put back after drawing, so this control's choice does not carry over to
  // whatever is drawn next.
  const FontHandle previous = surface->SetFont(model_.GetFont());
  surface->DrawText(&inner, x + kPadding, textY, 0, 0, model_.GetTextColor(), 0,
                    model_.CharPtr(model_.GetFirstVisible(), 1), 0);
  if (model_.IsCaretOn() && model_.IsCaretShown())
    surface->FillRect(&inner, x + model_.GetCaretX(), textY, 1, GetFontHeight(model_.GetFont()), 0,
                      model_.GetCaretColor());
  surface->SetFont(previous);
  return 1;
}
