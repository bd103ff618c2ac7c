// The edit control's text operations: caret placement and horizontal
// scroll, insertion and deletion, the selection, the clipboard and the
// setters. Keys, characters, mouse, focus and drawing are in
// uiEditCtrlInput.cpp.
#include "ui/controls/uiEditCtrl.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/graphics/Surface.h"
#include "engine/gui/EditModel.h"
#include "platform/Clipboard.h"

const RuntimeClass uiEditCtrl::kRuntimeClass = {"uiEditCtrl", sizeof(uiEditCtrl), &GUI::kRuntimeClass};

uiEditCtrl::uiEditCtrl()
{
    // The control owns the model; the destructor takes it back out of the slot and deletes it.
    SetClassData(new EditModel);
}

uiEditCtrl::~uiEditCtrl()
{
    auto* model = static_cast<EditModel*>(GetClassData());
    // The slot is emptied first, so the base destructor finds no pointer to a deleted model there.
    SetClassData(nullptr);
    if (model) {
        model->Destroy();
        delete model;
    }
}

const RuntimeClass* uiEditCtrl::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

int uiEditCtrl::OnKey(std::int32_t id)
{
    return SendNotify(kNotifyAskKey, static_cast<uintptr_t>(id), 0);
}

int uiEditCtrl::OnCharHook(std::uint32_t code)
{
    return SendNotify(kNotifyAskChar, code, 0);
}

// SetText, InsertAtCaret and the other operations here do not call this themselves, so they send
// no 535 of their own.
void uiEditCtrl::OnTextChanged()
{
    Model().ResetCaretBlink();
    Invalidate(nullptr, 0);
    SendNotify(kNotifyTextChanged, static_cast<uintptr_t>(Model().IsModified()), 0);
}

const char* uiEditCtrl::GetText() const
{
    return Model().GetTextData(0);
}

std::int32_t uiEditCtrl::GetLength() const
{
    return Model().GetLength();
}

std::int32_t uiEditCtrl::SetText(const char* text, std::int32_t count, int select)
{
    // Runs before the text is checked, so a null or empty text still empties the control and
    // answers 0.
    Clear();
    return InsertAtCaret(text, count, select);
}

std::int32_t uiEditCtrl::Clear()
{
    EditModel& m = Model();
    const std::int32_t oldAnchor = m.GetSelectionAnchor();
    m.ClearText();
    m.SetFirstVisible(0);
    // Index 0 is within range for a text of any length, so this call cannot be refused.
    SetCaret(0, 0);
    m.SetSelectionAnchor(0);
    return oldAnchor;
}

std::int32_t uiEditCtrl::InsertAtCaret(const char* text, std::int32_t count, int select)
{
    if (!text || !*text)
        return 0;
    EditModel& m = Model();
    const std::int32_t oldCaret = m.GetCaretPos();
    const std::int32_t inserted = m.InsertText(oldCaret, text, count);
    // When nothing went in, the caret and the anchor stay where they were.
    if (inserted <= 0)
        return 0;
    SetCaret(oldCaret + inserted, 0);
    // Follows SetCaret because it reads the new caret. With the caret at 3 and 4 characters
    // inserted, the caret is at 7; select puts the anchor at 3, which selects the new run, and
    // otherwise it joins the caret at 7.
    m.SetSelectionAnchor(select ? oldCaret : m.GetCaretPos());
    return inserted;
}

std::int32_t uiEditCtrl::ReplaceSelection(const char* text, std::int32_t count, int select)
{
    // Checked before the deletion, so an empty replacement leaves the selected text in place.
    if (!text || !*text)
        return 0;
    DeleteSelection();
    return InsertAtCaret(text, count, select);
}

std::int32_t uiEditCtrl::DeleteSelection()
{
    EditModel& m = Model();
    // Both ends are read before the caret moves. Caret 7 and anchor 3 give lo 3 and hi 7: the
    // caret goes to 3 and 4 characters are deleted. With caret and anchor equal, the count is 0.
    const std::int32_t lo = std::min(m.GetCaretPos(), m.GetSelectionAnchor());
    const std::int32_t hi = std::max(m.GetCaretPos(), m.GetSelectionAnchor());
    SetCaret(lo, 0);
    m.ClearSelection();
    // One move for the whole selection: a select-all over a long text must
    // not cost one shift of the rest per character.
    return m.DeleteChars(lo, hi - lo);
}

// Drops the selection but keeps its text: the caret goes to the left end, and the answer is how
// many characters were selected.
std::int32_t uiEditCtrl::CollapseSelection()
{
    EditModel& m = Model();
    const std::int32_t lo = std::min(m.GetCaretPos(), m.GetSelectionAnchor());
    const std::int32_t length = std::max(m.GetCaretPos(), m.GetSelectionAnchor()) - lo;
    SetCaret(lo, 0);
    m.ClearSelection();
    return length;
}

std::int32_t uiEditCtrl::GetSelectedText(char* buffer, std::size_t size) const
{
    std::int32_t chars = 0;
    std::size_t bytes = 0;
    const char* first = Model().GetSelection(&chars, &bytes);
    if (!buffer || size == 0 || !first)
        return 0;
    // Never split a double-byte character at the buffer's end.
    std::size_t n = 0;
    std::int32_t copied = 0;
    while (n < bytes) {
        const std::size_t step = (static_cast<unsigned char>(first[n]) >= 0x81 && n + 1 < bytes) ? 2 : 1;
        // One byte is kept for the terminator; size is at least 1 here, so size - 1 cannot wrap.
        // With size 4 and two double-byte characters, the first fits (2 <= 3) and the second does
        // not (4 > 3), so 2 bytes are copied and the answer is 1.
        if (n + step > size - 1)
            break;
        n += step;
        ++copied;
    }
    std::memcpy(buffer, first, n);
    buffer[n] = '\0';
    return copied;
}

std::int32_t uiEditCtrl::Copy(int cut)
{
    EditModel& m = Model();
    // The mask stands for a secret: password text never leaves the control.
    if (!m.HasSelection() || m.IsEncrypt())
        return 0;
    std::size_t bytes = 0;
    std::int32_t chars = 0;
    const char* first = m.GetSelection(&chars, &bytes);
    if (!first || !platform::SetClipboardText(std::string(first, bytes)))
        return 0;
    // Reached only once the clipboard has taken the text, so a failed cut loses nothing.
    if (cut)
        DeleteSelection();
    return chars;
}

int uiEditCtrl::Paste(int select)
{
    const std::string text = platform::GetClipboardText();
    // An empty clipboard leaves the selection and the text alone.
    if (!text.empty())
        ReplaceSelection(text.c_str(), 0, select);
    return 0;
}

void uiEditCtrl::EnsureFont()
{
    EditModel& m = Model();
    // A font already set is kept. Without a surface or a default font nothing changes, and the
    // next SetCaret tries again.
    if (m.GetFont())
        return;
    ISurface* surface = GetSurface();
    if (!surface || !surface->GetDefaultFont())
        return;
    m.SetFont(surface->GetDefaultFont());
    Invalidate(nullptr, 0);
    SetSize(GetWidth(), GetFontHeight(m.GetFont()));
}

std::int32_t uiEditCtrl::CharX(std::int32_t index, int rightEdge) const
{
    std::int32_t x = 0;
    return Model().GetCharX(index, rightEdge, &x) ? x : 0;
}

int uiEditCtrl::SetCaret(std::int32_t index, std::int32_t leftMargin)
{
    // The measuring below works on the model's font, so one is set first if possible.
    EnsureFont();
    EditModel& m = Model();
    const std::int32_t length = m.GetLength();
    if (index < 0 || index > length)
        return 0;
    m.SetCaretPos(index);
    // After a deletion the view may start past the new end; it is pulled back before its x is
    // measured.
    if (m.GetFirstVisible() > length)
        m.SetFirstVisible(length);
    // These are x positions in the text, not in the control: the view's left edge, then the left
    // and right edges of the character at the caret. At the end of the text there is no such
    // character, so cr equals cl.
    const std::int32_t fx = CharX(m.GetFirstVisible(), 0);
    const std::int32_t cl = CharX(index, 0);
    const std::int32_t cr = index < length ? CharX(index, 1) : cl;
    if (cl < fx) {
        std::int32_t first = index;
        // Scrolling left to index 10 with margin 3 starts the view at 7; index 2 with margin 3
        // starts it at 0.
        if (leftMargin > 0)
            first = index > leftMargin ? index - leftMargin : 0;
        m.SetFirstVisible(first);
    } else if (cr > fx + GetWidth()) {
        // The first character that starts at or after x keeps the caret's
        // right edge inside the control.
        const std::int32_t x = cr - GetWidth();
        std::int32_t under = 0, pastMiddle = 0;
        if (m.CharFromX(x, &under, &pastMiddle)) {
            under = std::clamp(under, 0, length);
            // With characters 8 wide, a control 100 wide and the caret at index 20, cr is 168 and
            // x is 68. Character 8 starts at 64, left of x, so the view starts at 9, at x 72, and
            // reaches 172, past the caret's 168.
            if (under < length && CharX(under, 0) < x)
                ++under;
            // A character wider than the control would put the start after the caret; the minimum
            // stops at the caret itself.
            m.SetFirstVisible(std::min(under, index));
        }
    }
    Invalidate(nullptr, 0);
    return 1;
}

FontHandle uiEditCtrl::SetFont(FontHandle font, int resize)
{
    EditModel& m = Model();
    // A null font asks for the surface's default.
    if (!font) {
        ISurface* surface = GetSurface();
        font = surface ? surface->GetDefaultFont() : 0;
    }
    const FontHandle old = m.SetFont(font);
    // The index stays the same, but the new font changes the widths, so the scroll position is
    // worked out again.
    SetCaret(m.GetCaretPos(), 0);
    if (resize) {
        Invalidate(nullptr, 0);
        SetSize(GetWidth(), GetFontHeight(font));
    }
    return old;
}

std::int32_t uiEditCtrl::SetLineLimit(std::int32_t limit)
{
    return Model().SetLineLimit(limit);
}

char uiEditCtrl::SetPasswordChar(char ch)
{
    // The repaint is requested first because the return passes on the model's answer; the setters
    // below do the same.
    Invalidate(nullptr, 0);
    return Model().SetPasswordChar(ch);
}

int uiEditCtrl::SetEncrypt(int on)
{
    Invalidate(nullptr, 0);
    return Model().SetEncrypt(on);
}

// Unlike its neighbours this asks for no repaint; OnTextChanged sends the flag along with 535.
void uiEditCtrl::SetModified(int on)
{
    Model().SetModified(on);
}

int uiEditCtrl::SetReadOnly(int on)
{
    Invalidate(nullptr, 0);
    return Model().SetReadOnly(on);
}

int uiEditCtrl::SetNoHideSel(int on)
{
    Invalidate(nullptr, 0);
    return Model().SetNoHideSel(on);
}

Color32 uiEditCtrl::SetCaretColor(Color32 colour)
{
    Invalidate(nullptr, 0);
    return Model().SetCaretColor(colour);
}

Color32 uiEditCtrl::SetTextColor(Color32 colour)
{
    Invalidate(nullptr, 0);
    return Model().SetTextColor(colour);
}

Color32 uiEditCtrl::SetSelectColor(Color32 colour)
{
    Invalidate(nullptr, 0);
    return Model().SetSelectColor(colour);
}

// Changes a colour only, so neither the caret nor the scroll position needs recomputing.
Color32 uiEditCtrl::SetSelBackColor(Color32 colour)
{
    Invalidate(nullptr, 0);
    return Model().SetSelBackColor(colour);
}
