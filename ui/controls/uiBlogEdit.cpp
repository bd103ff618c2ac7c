// The blog editor: building its children, the two layouts, the counter, the
// send rule, the window drag and the keyboard focus of its input.
#include "ui/controls/uiBlogEdit.h"

#include "engine/gui/uiTextCtrl.h"
#include "platform/Window.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/ZoomBackUI.h"
#include "ui/controls/uiBlogInput.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiPushButton.h"

const RuntimeClass uiBlogEdit::kRuntimeClass = {"uiBlogEdit", sizeof(uiBlogEdit), &GUI::kRuntimeClass};

namespace {

// Adds a created child at (x, y) and shows it; a child that could not be
// created or added is deleted and null answered.
template <typename T>
T* Adopt(GUI* parent, T* child, int created, std::int32_t x = 0, std::int32_t y = 0)
{
    // The caller's create call is an argument, so it has already run when Adopt starts; its result
    // arrives in created. On success the child belongs to the parent and the pointer is only a
    // reference to it.
    if (!created || !parent->AddChild(child, x, y)) {
        delete child;
        return nullptr;
    }
    child->Show(1);
    return child;
}

} // namespace

uiBlogEdit::~uiBlogEdit()
{
    // Still 0 when OnCreate never ran. The children are not deleted here, as they were handed over
    // with AddChild.
    if (font_)
        DestroyXFont(font_);
}

const RuntimeClass* uiBlogEdit::GetRuntimeClass() const
{
    return &kRuntimeClass;
}

// Each step that fails returns 0 at once and leaves built_ false, with the later child pointers
// still null. The other methods therefore test built_ before they touch a child. The backgrounds
// are added first, so that the later children lie over them.
int uiBlogEdit::OnCreate(std::int32_t width, std::int32_t height)
{
    GUI::OnCreate(width, height);
    font_ = CreateXFont("宋体", 12, 0, 0);

    auto* large = new GUI;
    if (!(largeBack_ = Adopt(this, large, large->CreateAnimated("编辑背景", kResBlogBackLarge, 0, 0, this, 0))))
        return 0;
    largeBack_->Enable(0);
    auto* small = new GUI;
    if (!(smallBack_ = Adopt(this, small, small->CreateAnimated("编辑背景", kResBlogBackSmall, 0, 0, this, 0))))
        return 0;
    smallBack_->Enable(0);

    auto* label = new uiTextCtrl;
    if (!(label_ = Adopt(this, label, label->Create("提示信息", 120, 16, this, 0))))
        return 0;
    label_->SetFont(font_);
    label_->SetTextColor(0xFF2D2D2D);
    label_->SetLayout(-1, -1);
    label_->SetEndEllipsis(1);
    label_->SetLineLimit(400);
    label_->SetText("同时发送游戏截图", 0);

    auto* warning = new uiTextCtrl;
    if (!(warning_ = Adopt(this, warning, warning->Create("提示信息", 400, 35, this, 0))))
        return 0;
    warning_->Enable(0);
    warning_->SetFont(font_);
    warning_->SetTextColor(0xFFFF0000);
    warning_->SetLayout(-1, -1);
    // Automatic sizing goes off before the size is set, so the text set afterwards leaves the box
    // at 400 by 35.
    warning_->SetAutoSize(0);
    warning_->SetEndEllipsis(1);
    warning_->SetLineLimit(400);
    warning_->SetSize(400, 35);
    warning_->SetText("(温馨提示:发送截图有可能泄漏您的游戏数据)", 0);

    const CursorHandle hand = platform::LoadSystemCursor(platform::kCursorHand);
    auto* send = new uiButton;
    if (!(send_ = Adopt(this, send, send->Create("发送按钮", kResBlogSend, this))))
        return 0;
    send_->SetCursor(hand);
    auto* close = new uiButton;
    if (!(close_ = Adopt(this, close, close->Create("关闭按钮", kResBlogClose, this))))
        return 0;
    close_->SetCursor(hand);

    auto* input = new uiBlogInput;
    if (!(input_ = Adopt(this, input, input->Create("输入框", 525, 13, this, 0))))
        return 0;
    input_->SetText("", 0, 0);
    input_->SetTextColor(0xFF141414);
    // The same limit that OnTick subtracts the text length from: 140 - 15 typed characters shows
    // 125 left.
    input_->SetLineLimit(kMaxChars);

    auto* preview = new ZoomBackUI;
    if (!(preview_ = Adopt(this, preview, preview->Create("缩放", 310, 230, this, 0))))
        return 0;
    preview_->Enable(0);
    // A first place only; once built_ is set, OnSize moves the preview to the height its layout
    // asks for.
    preview_->SetPos(GetWidth() / 2 - preview_->GetWidth() / 2, 40);

    auto* counter = new uiNumber;
    if (!(counter_ = Adopt(this, counter, counter->Create("剩余字数", 40, 14, this, 0))) ||
        !counter_->CreateDigits(kResBlogWordCount))
        return 0;
    counter_->SetAlign(1);
    counter_->SetNumber(kMaxChars, 0, 0);

    auto* box = new uiPushButton;
    if (!(box_ = Adopt(this, box, box->Create("声音", kResBlogCheckBox, this), 14, 49)))
        return 0;
    box_->SetChecked(0);
    // Set last, since it vouches for every child pointer above.
    built_ = true;
    return 1;
}

// The values are stored even before the children exist, but then Refresh answers 0 and nothing is
// shown.
int uiBlogEdit::Open(const char* screenshotPath, int attach, int offerScreenshot)
{
    path_ = screenshotPath ? screenshotPath : "";
    attach_ = attach;
    offer_ = offerScreenshot;
    if (built_)
        box_->SetChecked(attach ? 1 : 0);
    return Refresh();
}

int uiBlogEdit::Refresh()
{
    if (!built_)
        return 0;
    // Shows the full 140 until the next OnTick writes what the input really leaves.
    counter_->SetNumber(kMaxChars, 0, 0);
    input_->SetNoHideSel(1);
    // Both a path and the option are needed, so unticking the box returns to the small background
    // while the path is kept for ticking it again.
    const bool withPreview = !path_.empty() && attach_;
    // An empty path keeps the image shown before.
    if (!path_.empty())
        preview_->SetImage(path_.c_str(), kPreviewW, kPreviewH);
    preview_->Show(withPreview);
    largeBack_->Show(withPreview);
    smallBack_->Show(!withPreview);
    box_->Show(offer_ ? 1 : 0);
    label_->Show(offer_ ? 1 : 0);
    warning_->Show(offer_ ? 1 : 0);
    GUI* back = withPreview ? largeBack_ : smallBack_;
    // The backgrounds must be shown or hidden before this: OnSize asks HasPreviewLayout, which
    // reads their visibility, to choose where the children go.
    SetSize(back->GetWidth(), back->GetHeight());
    return 1;
}

bool uiBlogEdit::HasPreviewLayout() const
{
    // Read from what is on screen, not from path_ and attach_: sending clears the path without a
    // Refresh, and the layout stays as it was. After OnCreate both backgrounds are visible, which
    // counts as no preview until Refresh hides one.
    return built_ && largeBack_->IsVisible() && !smallBack_->IsVisible();
}

namespace {

// Where the children go in one layout: offsets from the editor's top (y),
// bottom (H - ...) or right edge (W - ...).
struct BlogLayout {
    // The Up values run from the bottom edge to a child's top, and counterLeft runs from the right
    // edge to the counter's left side.
    std::int32_t previewY, sendUp, inputX, inputUp, inputW, counterLeft, counterUp, optionUp;
};
constexpr BlogLayout kWithPreview = {35, 66, 44, 120, 490, 80, 98, 48};
constexpr BlogLayout kWithoutPreview = {67, 44, 25, 103, 525, 117, 139, 34};

} // namespace

void uiBlogEdit::OnSize(std::int32_t width, std::int32_t height)
{
    GUI::OnSize(width, height);
    // A size change can arrive while OnCreate is still making children, when some pointers are
    // null.
    if (!built_)
        return;
    const std::int32_t w = width, h = height;
    // With the preview and a size of 600 by 400, the input lands at (44, 280), the counter at
    // (520, 302) and the send button at y 334.
    const BlogLayout& l = HasPreviewLayout() ? kWithPreview : kWithoutPreview;
    largeBack_->SetPos(0, 0);
    smallBack_->SetPos(0, 0);
    preview_->SetPos(w / 2 - preview_->GetWidth() / 2, l.previewY);
    send_->SetPos(w - send_->GetWidth() - 30, h - l.sendUp);
    close_->SetPos(w - close_->GetWidth() - 10, 8);
    input_->SetPos(l.inputX, h - l.inputUp);
    input_->SetSize(l.inputW, 13);
    counter_->SetPos(w - l.counterLeft, h - l.counterUp);
    box_->SetPos(30, h - l.optionUp);
    label_->SetPos(50, h - l.optionUp);
    warning_->SetPos(150, h - l.optionUp);
}

bool uiBlogEdit::IsShownOnScreen() const
{
    // Without a shell there is no focus to take, so the editor counts as not shown even when its
    // own flag and those of its ancestors are set.
    if (!GetShell())
        return false;
    for (const GUI* g = this; g; g = g->GetParent())
        if (!g->IsVisible())
            return false;
    return true;
}

void uiBlogEdit::FocusInput()
{
    // Nothing is done when the input already holds the focus, so repeated calls do not set the
    // role again.
    if (built_ && IsShownOnScreen() && GetShellRole(kRoleFocus) != input_)
        input_->SetShellRole(kRoleFocus);
}

int uiBlogEdit::OnTick(float elapsed)
{
    GUI::OnTick(elapsed);
    if (!built_)
        return 1;
    // The length is polled on each tick, so the counter follows the text without a notification
    // from the input.
    counter_->SetNumber(kMaxChars - input_->GetLength(), 0, 0);
    // The focus is taken when the editor comes into sight and after it (or
    // a child) was pressed, never on every tick: a hidden editor is ticked
    // too, and it must not keep the focus from another input.
    const bool shown = IsShownOnScreen();
    if (shown && (!wasShown_ || pressed_))
        FocusInput();
    // Both flags are updated even while the editor is hidden: coming back into sight then counts
    // as a change, and an old press is not carried over.
    wasShown_ = shown;
    pressed_ = false;
    // Text alone is enough, and so is a ticked box while it is visible. A box that is ticked but
    // hidden does not count, so with empty text the button is then disabled.
    const int canSend = (box_->IsVisible() && box_->GetChecked()) || input_->GetLength() > 0 ? 1 : 0;
    if (send_->GetEnabled() != canSend)
        send_->SetEnabled(canSend);
    return 1;
}

void uiBlogEdit::OnLButton(std::int32_t x, std::int32_t y, std::int32_t action)
{
    if (action != kMouseDown) {
        GUI::OnLButton(x, y, action);
        return;
    }
    // Only recorded here; OnTick acts on it. A press is not passed to the default handler, unlike
    // the other actions. With a band of 60, a press at y 59 drags the window and one at y 60 does
    // not.
    pressed_ = true;
    if (y < kDragBand)
        DragWindow();
}

int uiBlogEdit::OnChildNotify(GUI* sender, std::uint32_t code, uintptr_t wparam, intptr_t)
{
    if (!sender || !built_)
        return 0;
    // A press on a child moves the focus away from the input (the press
    // makes the child the last pressed GUI); the next tick gives it back.
    if (code == kNotifyLButton && wparam == kMouseDown && sender != input_)
        pressed_ = true;
    if (code == kNotifyClick && (sender == send_ || sender == close_)) {
        // Send must run before the clearing below, because it is given pointers into path_ and the
        // input's text. Closing skips Send but clears the post and notifies in the same way.
        if (sender == send_)
            Send(attach_ ? path_.c_str() : "", input_->GetText());
        input_->SetText("", 0, 0);
        path_.clear();
        // Sent last, so a listener that calls Open from here does not have its new path cleared
        // afterwards.
        SendNotify(kNotifyDone, 0, 0);
    } else if (code == kNotifyCheckChange && sender == box_) {
        // The box has already changed its own state here, so it is only read; a click on the label
        // has to flip the box itself first.
        attach_ = box_->GetChecked();
        Refresh();
        SendNotify(kNotifyOptionChanged, 0, 0);
    } else if (code == kNotifyLButton && wparam == kMouseClick && sender == label_) {
        box_->SetChecked(box_->GetChecked() ? 0 : 1);
        attach_ = box_->GetChecked();
        Refresh();
        SendNotify(kNotifyOptionChanged, 0, 0);
    }
    return 0;
}
