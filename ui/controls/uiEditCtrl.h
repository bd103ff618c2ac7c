#pragma once
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/gui/GUI.h"

class EditModel;

// The single-line text input. It draws its own text, selection and blinking
// caret, edits narrow GBK text in which a double-byte character counts as
// one character, scrolls horizontally to keep the caret in view, masks its
// text in password mode and exchanges text with the clipboard. All text
// state lives in an EditModel kept in the class-data slot.
//
// Before every editing key and every typed character it asks a hook (OnKey,
// OnCharHook) whose default asks the parent (533, 534): a non-zero answer
// takes the key away from the control.
class uiEditCtrl : public GUI {
public:
    static const RuntimeClass kRuntimeClass;

    // Notifications to the parent or listener.
    enum Notify : std::uint32_t {
        kNotifyFocus = 529,        // wparam 1 gained, 0 lost
        kNotifyTab = 530,
        kNotifyEnter = 531,
        kNotifyEscape = 532,
        kNotifyAskKey = 533,       // wparam the key id
        kNotifyAskChar = 534,      // wparam the character code
        kNotifyTextChanged = 535,  // wparam the Modified flag
    };
    // Key ids, the argument of OnKey.
    enum KeyId : std::int32_t {
        kKeyTab = 1, kKeyEnter = 2, kKeyEscape = 3, kKeyBackspace = 4, kKeyEnd = 5, kKeyHome = 6, kKeyLeft = 7,
        kKeyUp = 8, kKeyRight = 9, kKeyDown = 10, kKeyInsert = 11, kKeyDelete = 12, kKeySelectAll = 13,
        kKeyCopy = 14, kKeyPaste = 15, kKeyCut = 16, kKeyCtrlInsert = 17, kKeyShiftInsert = 18,
    };

    uiEditCtrl();
    ~uiEditCtrl() override;
    const RuntimeClass* GetRuntimeClass() const override;
    int OnDraw(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) override;
    void OnStateChange(std::int32_t role, int on) override;
    void OnMouseMove(std::int32_t x, std::int32_t y) override;
    void OnLButton(std::int32_t x, std::int32_t y, std::int32_t action) override;
    void OnKeyDown(uintptr_t wparam, intptr_t lparam) override;
    void OnChar(uintptr_t wparam, intptr_t lparam) override;
    int OnImeMessage(std::uint32_t message, uintptr_t wparam, intptr_t lparam) override;

    // Hooks: non-zero means the key or character is taken.
    virtual int OnKey(std::int32_t id);
    virtual int OnCharHook(std::uint32_t code);
    virtual void OnTextChanged();

    // The plain text (never the mask) and its length in characters.
    const char* GetText() const;
    std::int32_t GetLength() const;
    std::int32_t SetText(const char* text, std::int32_t count, int select);
    // Empties the text; answers the old selection anchor.
    std::int32_t Clear();
    std::int32_t InsertAtCaret(const char* text, std::int32_t count, int select);
    std::int32_t ReplaceSelection(const char* text, std::int32_t count, int select);
    std::int32_t DeleteSelection();
    std::int32_t CollapseSelection();
    std::int32_t GetSelectedText(char* buffer, std::size_t size) const;
    std::int32_t Copy(int cut);
    int Paste(int select);
    // 1, or 0 for an index outside 0 ... length. Left margin: characters to
    // keep in view before the caret when it scrolls the view left.
    int SetCaret(std::int32_t index, std::int32_t leftMargin);
    FontHandle SetFont(FontHandle font, int resize);
    std::int32_t SetLineLimit(std::int32_t limit);
    char SetPasswordChar(char ch);
    int SetEncrypt(int on);
    void SetModified(int on);
    int SetReadOnly(int on);
    int SetNoHideSel(int on);
    Color32 SetCaretColor(Color32 colour);
    Color32 SetTextColor(Color32 colour);
    Color32 SetSelectColor(Color32 colour);
    Color32 SetSelBackColor(Color32 colour);

    EditModel& Model() const { return *static_cast<EditModel*>(GetClassData()); }

private:
    // Gives the model the surface's default font when it has none yet.
    void EnsureFont();
    // Pixel x of a character's left (or right) edge; 0 when unmeasurable.
    std::int32_t CharX(std::int32_t index, int rightEdge) const;
    // The caret index nearest to pixel x of the control (scroll included).
    int IndexAtX(std::int32_t x, std::int32_t* index) const;
    // After a caret key or a click: the selection goes unless Shift is held,
    // and the caret shows at once.
    void AfterCaretMove();
    void TypeChar(std::uint32_t code);
};
