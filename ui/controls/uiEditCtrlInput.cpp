// The edit control's input and drawing: editing keys, control and typed
// characters (double-byte characters composed from their two bytes), the
// mouse, the keyboard focus, the input method and the draw with selection
// band and blinking caret.
#include <algorithm>

#include "engine/graphics/Surface.h"
#include "engine/gui/EditModel.h"
#include "engine/gui/InputMethod.h"
#include "platform/KeyState.h"
#include "platform/WindowMessageCodes.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

// Lead bytes run from 0x81 to 0xFE, so 0x80 and 0xFF never start a pair.
bool IsLeadByte(std::uint32_t code)
{
    return code >= 0x81 && code <= 0xFE;
}

// The trail range overlaps ASCII: 0x41, the letter A, is a valid trail byte. Only a pending lead
// byte tells the two readings apart.
bool IsTrailByte(std::uint32_t code)
{
    return code >= 0x40 && code <= 0xFE && code != 0x7F;
}

} // namespace

// Ends a caret move made by key or mouse press. Without Shift the selection is dropped; with Shift
// it stays, so the move extends it. The blink restarts at the new place.
void uiEditCtrl::AfterCaretMove()
{
    if (!platform::IsKeyHeld(platform::VK_SHIFT))
        Model().ClearSelection();
    Model().ResetCaretBlink();
    Invalidate(nullptr, 0);
}

void uiEditCtrl::OnKeyDown(uintptr_t wparam, intptr_t)
{
    using namespace platform;
    EditModel& m = Model();
    switch (wparam) {
    case VK_TAB:
        // A nonzero result from OnKey means the key was handled there, and the default action is
        // skipped. The other keys follow the same pattern.
        if (!OnKey(kKeyTab))
            SendNotify(kNotifyTab, 0, 0);
        return;
    case VK_ESCAPE:
        if (!OnKey(kKeyEscape))
            SendNotify(kNotifyEscape, 0, 0);
        return;
    case VK_END:
    case VK_HOME:
    case VK_LEFT:
    case VK_RIGHT: {
        const std::int32_t id = wparam == VK_END ? kKeyEnd : wparam == VK_HOME ? kKeyHome
                                : wparam == VK_LEFT                            ? kKeyLeft
                                                                               : kKeyRight;
        if (OnKey(id))
            return;
        const std::int32_t caret = m.GetCaretPos();
        if (wparam == VK_END)
            SetCaret(m.GetLength(), 0);
        else if (wparam == VK_HOME)
            SetCaret(0, 0);
        else if (wparam == VK_LEFT && caret > 0)
            SetCaret(caret - 1, 2);
        else if (wparam == VK_RIGHT && caret < m.GetLength())
            SetCaret(caret + 1, 0);
        // Runs even when the caret could not move, so Left at position 0 without Shift still drops
        // the selection.
        AfterCaretMove();
        return;
    }
    case VK_UP:
        // Up and Down have no default action here, so the result of OnKey is ignored.
        OnKey(kKeyUp);
        return;
    case VK_DOWN:
        OnKey(kKeyDown);
        return;
    case VK_INSERT:
        // Control is tested before Shift, so Ctrl+Shift+Insert copies rather than pastes.
        if (IsKeyHeld(VK_CONTROL)) {
            if (!OnKey(kKeyCtrlInsert))
                Copy(0);
        } else if (IsKeyHeld(VK_SHIFT)) {
            if (m.IsReadOnly() || OnKey(kKeyShiftInsert))
                return;
            Paste(0);
            // The same change as Ctrl+V, so the parent hears of it the same way.
            OnTextChanged();
        } else {
            OnKey(kKeyInsert);
        }
        return;
    case VK_DELETE:
        // The read-only test comes first, so OnKey is not asked about an edit that cannot happen.
        if (m.IsReadOnly() || OnKey(kKeyDelete))
            return;
        if (m.HasSelection()) {
            DeleteSelection();
            // The parent hears of a change only when a selection was removed or DeleteChar reports
            // success.
            OnTextChanged();
        } else if (m.DeleteChar(m.GetCaretPos())) {
            OnTextChanged();
        }
        return;
    default:
        return;
    }
}

void uiEditCtrl::OnChar(uintptr_t wparam, intptr_t)
{
    const auto code = static_cast<std::uint32_t>(wparam);
    // Codes 1 to 29 are taken as control characters; 0 and everything from 30 up go to TypeChar.
    if (code < 1 || code > 29) {
        TypeChar(code);
        return;
    }
    // A control character ends any character being composed.
    EditModel& m = Model();
    m.PendingChar()[0] = 0;
    // Ctrl with a letter arrives as the letter's place in the alphabet: A is 1, C is 3, V is 22, X
    // is 24. Backspace is 8 and Enter is 13.
    switch (code) {
    case 1:
        if (OnKey(kKeySelectAll))
            return;
        // The selection spans from anchor 0 to the caret at the end. AfterCaretMove is not called
        // here, because without Shift it would clear that selection at once.
        m.SetSelectionAnchor(0);
        SetCaret(m.GetLength(), 0);
        return;
    case 3:
        // Copying has no read-only test, unlike paste and cut, since it leaves the text alone.
        if (!OnKey(kKeyCopy))
            Copy(0);
        return;
    case 8:
        if (m.IsReadOnly() || OnKey(kKeyBackspace))
            return;
        if (m.HasSelection()) {
            DeleteSelection();
            OnTextChanged();
        } else if (m.GetCaretPos() > 0) {
            // Backspace is a step left followed by a delete at the caret. The position is read
            // again after SetCaret, so the delete uses the place where the caret really landed.
            SetCaret(m.GetCaretPos() - 1, 2);
            m.ClearSelection();
            m.DeleteChar(m.GetCaretPos());
            OnTextChanged();
        }
        return;
    case 13:
        if (!OnKey(kKeyEnter))
            SendNotify(kNotifyEnter, 0, 0);
        return;
    case 22:
        if (m.IsReadOnly() || OnKey(kKeyPaste))
            return;
        Paste(0);
        OnTextChanged();
        return;
    case 24:
        if (m.IsReadOnly() || OnKey(kKeyCut))
            return;
        Copy(1);
        OnTextChanged();
        return;
    default:
        return;
    }
}

// A typed character: one byte (below 127, or 0x80), a double-byte
// character from two messages (lead byte, then trail byte), or a whole
// double-byte code from the input method. A pending lead byte takes any trail byte 0x40-0xFE but
// 0x7F; anything else drops it and is handled alone, so no lone lead byte
// and no stray half of a character ever reaches the text.
void uiEditCtrl::TypeChar(std::uint32_t code)
{
    EditModel& m = Model();
    char* pending = m.PendingChar();
    // Dropping the pending lead byte here keeps it from pairing with a byte typed after the
    // control becomes writable again.
    if (m.IsReadOnly()) {
        pending[0] = 0;
        return;
    }
    // Plain char may be signed, so the byte is widened as unsigned; otherwise 0xD6 would turn
    // negative and spoil the code computed below.
    const auto lead = static_cast<unsigned char>(pending[0]);
    char bytes[3] = {};
    std::uint32_t hookCode = code;
    // Tested before the plain-byte case, because a trail byte may look like ASCII. With 0xD6
    // pending, code 0xD0 gives the bytes D6 D0 and hookCode 0xD6D0.
    if (lead != 0 && pending[1] == 0 && IsTrailByte(code)) {
        bytes[0] = static_cast<char>(lead);
        bytes[1] = static_cast<char>(code);
        hookCode = lead * 256u + code;
    } else if (code < 127 || code == 0x80) {
        // 0x80 is GBK's one-byte euro sign, not a lead byte.
        bytes[0] = static_cast<char>(code);
    } else if (IsLeadByte(code)) {
        pending[0] = static_cast<char>(code);
        pending[1] = 0;
        return;
    } else if (code > 255 && code <= 0xFFFF && IsLeadByte(code >> 8) && IsTrailByte(code & 0xFF)) {
        bytes[0] = static_cast<char>(code >> 8);
        bytes[1] = static_cast<char>(code & 0xFF);
    }
    // 127, 255 and codes that are no GBK character leave bytes empty:
    // nothing is inserted, but a selection is still replaced by nothing.
    pending[0] = pending[1] = pending[2] = 0;
    // The hook sees the complete character before the text changes. If it takes the character, the
    // selection survives, and the pending bytes are already cleared.
    if (OnCharHook(hookCode))
        return;
    if (m.HasSelection())
        DeleteSelection();
    InsertAtCaret(bytes, 0, 0);
    OnTextChanged();
}

// Turns an x inside the control into the nearest caret position. Adding the first visible
// character's offset undoes the scrolling: with offset 30, x 12 is looked up at 42. On failure it
// returns 0 and leaves index unset.
int uiEditCtrl::IndexAtX(std::int32_t x, std::int32_t* index) const
{
    EditModel& m = Model();
    std::int32_t under = 0, pastMiddle = 0;
    if (!m.CharFromX(x + CharX(m.GetFirstVisible(), 0), &under, &pastMiddle))
        return 0;
    const std::int32_t length = m.GetLength();
    under = std::clamp(under, 0, length);
    // Past a character's middle the caret goes after it, so 2 becomes 3, but at length 5 an index
    // of 5 stays 5.
    if (pastMiddle && under < length)
        ++under;
    *index = under;
    return 1;
}

void uiEditCtrl::OnLButton(std::int32_t x, std::int32_t, std::int32_t action)
{
    if (action != kMouseDown)
        return;
    // As in OnDraw, the font is ensured before text positions are asked for.
    EnsureFont();
    std::int32_t index = 0;
    if (!IndexAtX(x, &index))
        return;
    SetCaret(index, 0);
    AfterCaretMove();
}

void uiEditCtrl::OnMouseMove(std::int32_t, std::int32_t)
{
    // Only a drag that began on this control moves the caret. AfterCaretMove is left out, since
    // without Shift it would clear the selection being dragged.
    if (GetPressedGui() != this)
        return;
    std::int32_t index = 0;
    if (IndexAtX(GetMouseX() - GetWindowX(), &index))
        SetCaret(index, 0);
}

void uiEditCtrl::OnStateChange(std::int32_t role, int on)
{
    EditModel& m = Model();
    if (role == kRoleActive) {
        if (on) {
            SetShellRole(kRoleFocus);
        } else {
            // Give up the focus only when this control holds it.
            if (GetShellRole(kRoleFocus) == this)
                ClearShellRole(kRoleFocus);
            // Unless the model asks to keep it visible, the selection collapses when the control
            // stops being active.
            if (!m.GetNoHideSel())
                CollapseSelection();
        }
    } else if (role == kRoleFocus) {
        if (on) {
            m.SetCaretOn(1);
            m.ResetCaretBlink();
        } else {
            m.SetCaretOn(0);
            Invalidate(nullptr, 0);
        }
        SendNotify(kNotifyFocus, on ? 1 : 0, 0);
    }
    GUI::OnStateChange(role, on);
}

int uiEditCtrl::OnImeMessage(std::uint32_t message, uintptr_t wparam, intptr_t lparam)
{
    if (message == platform::WM_IME_CHAR) {
        // A finished character takes the same path as typed ones; a code above 255 is split into
        // its two bytes by TypeChar.
        OnChar(wparam, lparam);
    } else if (message == platform::WM_IME_COMPOSITION) {
        const FontHandle font = Model().GetFont();
        // The caret x is the one OnDraw last stored, so the composition window follows the drawn
        // caret.
        SetImeCompositionWindow(GetHwnd(), Model().GetCaretX(), GetWindowY(), font ? GetFontLogFont(font) : nullptr);
    }
    return 0;
}

int uiEditCtrl::OnDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height)
{
    ISurface* surface = GetSurface();
    Rect visible;
    if (!surface || !ClipToVisible(MakeRect(x, y, width, height), &visible, 0))
        return 1;
    EnsureFont();
    EditModel& m = Model();
    const FontHandle previous = surface->SetFont(m.GetFont());
    const std::int32_t first = m.GetFirstVisible();
    const std::int32_t caret = m.GetCaretPos();
    const std::int32_t anchor = m.GetSelectionAnchor();
    // CharX offsets count from the start of the text, so the drawn place is offset - fx + x. With
    // fx 30, x 100 and a caret offset of 54, the caret is drawn at 124.
    const std::int32_t fx = CharX(first, 0);
    const std::int32_t cl = CharX(caret, 0);
    const std::int32_t al = m.HasSelection() ? CharX(anchor, 0) : cl;
    if (const char* shown = m.CharPtr(first, 1))
        surface->DrawText(&visible, x, y, 0, 0, m.GetTextColor(), 0, shown, 0);
    if (m.HasSelection()) {
        // The band may start left of the view: an anchor offset of 10 in that example gives 80 to
        // 124, and the intersection cuts it to the visible part.
        const Rect band = IntersectRect(
            MakeRect(std::min(cl, al) + x - fx, y, std::max(cl, al) - std::min(cl, al), height), visible);
        if (!band.IsEmpty()) {
            // The fill covers text already drawn, so the selected characters are drawn again on
            // top in their own colour.
            surface->FillRect(&band, band.left, band.top, band.right - band.left, band.bottom - band.top,
                              m.GetSelBackColor(), m.GetSelBackColor());
            const std::int32_t lo = std::max(first, std::min(caret, anchor));
            const std::int32_t hi = std::max(caret, anchor);
            // A selection wholly before the first visible character gives hi <= lo and is skipped.
            // A count of 0 must not reach DrawText, since the full draw above passes 0 for the
            // whole line.
            if (const char* selected = m.CharPtr(lo, 1); selected && hi > lo)
                surface->DrawText(&band, std::max(std::min(cl, al), fx) + x - fx, y, 0, 0, m.GetSelectColor(), 0,
                                  selected, hi - lo);
        }
    }
    // Blinking is driven by drawing: each toggle invalidates the control so that another draw
    // follows.
    if (m.IsCaretOn() && m.IsBlinkDue()) {
        m.ToggleCaret();
        Invalidate(nullptr, 0);
    } else if (!m.IsCaretOn() && m.IsCaretShown()) {
        m.ResetCaretBlink();
        Invalidate(nullptr, 0);
    }
    if (m.IsCaretShown()) {
        const std::int32_t caretX = cl - fx + x;
        m.SetCaretX(caretX);
        surface->DrawLine(&visible, caretX, y, caretX, y + height - 1, m.GetCaretColor());
    }
    // The surface gets back the font it had before this draw.
    surface->SetFont(previous);
    return 1;
}
