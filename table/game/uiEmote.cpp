/*
 * A list of phrases drawn as text items with a background and a highlight bar. Add and Clear
 * change the items and call Layout, which places them and sizes the control. Mouse notifications
 * from an item move the bar and are passed to the view two levels up. The texts, ids, sounds and
 * volumes sit in parallel vectors that share one index.
 */
#include "table/game/uiEmote.h"

#include <algorithm>
#include <new>

#include "engine/gui/uiStyleCtrl.h"
#include "engine/gui/uiTextCtrl.h"
#include "ui/controls/DataNames.h"

namespace {
constexpr uint32_t kEnter = 33, kLeave = 35, kLeftButton = 36;
constexpr int32_t kItemX = 4;

// On failure the skin is deleted here, so the caller gets either a child already in the list or
// null with nothing to free.
uiStyleCtrl* MakeSkin(GUI* list, const char* animation)
{
    auto* skin = new (std::nothrow) uiStyleCtrl;
    if (skin == nullptr)
        return nullptr;
    if (!skin->CreateAnimated("背景", animation, 0, 0, list, 0) || !list->AddChild(skin, 0, 0)) {
        delete skin;
        return nullptr;
    }
    return skin;
}
}  // namespace

const RuntimeClass uiEmote::kRuntimeClass = {"uiEmote", sizeof(uiEmote), &GUI::kRuntimeClass};

const RuntimeClass* uiEmote::GetRuntimeClass() const { return &kRuntimeClass; }

GUI* uiEmote::Bar() const { return bar_; }

GUI* uiEmote::Item(int32_t index) const { return Valid(index) ? items_[static_cast<size_t>(index)] : nullptr; }

int uiEmote::OnCreate(int32_t width, int32_t height)
{
    if (!GUI::OnCreate(width, height))
        return 0;
    if ((back_ = MakeSkin(this, kResMenuHintBack)) == nullptr || (bar_ = MakeSkin(this, kResMenuHintSelect)) == nullptr)
        return 0;
    // Neither skin is in items_, so IndexOf answers -1 for them and their notifications go on to
    // the base class.
    back_->Enable(0);
    bar_->Enable(0);
    bar_->Show(0);
    return 1;
}

void uiEmote::OnSize(int32_t width, int32_t height)
{
    GUI::OnSize(width, height);
    // The null check lets a resize arrive before OnCreate has made the skin.
    if (back_ != nullptr)
        back_->SetSize(width, height);
}

void uiEmote::OnMouseLeave()
{
    GUI::OnMouseLeave();
    if (bar_ != nullptr)
        bar_->Show(0);
}

int uiEmote::Add(const PhraseRecord& record)
{
    auto* text = new (std::nothrow) uiTextCtrl;
    if (text == nullptr)
        return 0;
    if (!text->Create("文本", 1, 1, this, 0) || !InsertChild(text, 0, 0, bar_, 0)) {
        delete text;
        return 0;
    }
    // The vectors grow only once the text is a child, so a failed Add leaves them the same length.
    // A new per-phrase vector must be filled here and emptied in Clear.
    items_.push_back(text);
    cmdids_.push_back(record.cmdid);
    contents_.push_back(record.contents);
    speakm_.push_back(record.speakm);
    speakw_.push_back(record.speakw);
    // Negative volumes are stored as 0.
    mvol_.push_back(std::max(0, record.mvol));
    wvol_.push_back(std::max(0, record.wvol));
    text->SetTextColor(static_cast<uint32_t>(record.textColour));
    text->SetLayout(-1, -1);
    text->SetText(record.contents.c_str(), 0);
    Layout();
    return 1;
}

void uiEmote::Clear()
{
    // The children are removed while items_ still holds their pointers; the Layout below then
    // shrinks the empty control to 0 by 0.
    for (uiTextCtrl* item : items_)
        RemoveChild(item, 1);
    items_.clear();
    cmdids_.clear();
    contents_.clear();
    speakm_.clear();
    speakw_.clear();
    mvol_.clear();
    wvol_.clear();
    Layout();
}

void uiEmote::Layout()
{
    const int32_t n = static_cast<int32_t>(items_.size());
    // Stacked items lie spacing_ apart from kItemTop down; with noStacking_ they all share the
    // first position.
    for (int32_t i = 0; i < n; ++i)
        items_[i]->SetPos(kItemX, noStacking_ ? kItemTop : kItemTop + spacing_ * i);
    if (n == 0 || noStacking_)
        SetSize(0, 0);
    else
        SetSize(kWidth, n * items_[0]->GetHeight() + (n - 1) * spacing_);
    // Read after SetSize so the new width counts. The 8 is kItemX on both sides, and a width of 0
    // would give -8 without the max.
    const int32_t width = std::max(0, GetWidth() - 8);
    if (bar_ != nullptr)
        bar_->SetSize(width, kItemHeight);
    for (uiTextCtrl* item : items_)
        item->SetSize(width, kItemHeight);
    // The bar goes back to the first item after each change; n > 0 guards items_[0].
    if (bar_ != nullptr && n > 0)
        bar_->MoveTo(kItemX, items_[0]->GetY() + 4, 5, 0);
}

int32_t uiEmote::IndexOf(const GUI* item) const
{
    for (size_t i = 0; i < items_.size(); ++i)
        if (items_[i] == item)
            return static_cast<int32_t>(i);
    return -1;
}

// The view is the parent's parent. Without one the message is dropped silently.
void uiEmote::TellView(int32_t type, int32_t value)
{
    GUI* crop = GetParent();
    GUI* view = crop != nullptr ? crop->GetParent() : nullptr;
    if (view != nullptr)
        view->SendNotify(kNotifyPhraseMenu, static_cast<uintptr_t>(type), value);
}

int uiEmote::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam)
{
    const int32_t index = IndexOf(sender);
    if (index < 0)
        return GUI::OnChildNotify(sender, code, wparam, lparam);
    // The view is told the phrase's cmdid, not its place in the list: type 3 on entering an item,
    // type 2 on a click.
    if (code == kEnter) {
        bar_->MoveTo(kItemX, sender->GetY() - 1, 3, 0);
        bar_->Show(1);
        TellView(3, cmdids_[index]);
    } else if (code == kLeave) {
        bar_->Show(0);
    } else if (code == kLeftButton && wparam == 1) {
        TellView(2, cmdids_[index]);
        // Type 0 follows the choice and carries no id, so the view has the phrase before this
        // second message arrives.
        TellView(0, 0);
    }
    return 0;
}

// The index is the place in the list, not a cmdid; one out of range gives an empty name.
std::string uiEmote::Sound(int32_t index, bool male) const
{
    if (!Valid(index))
        return {};
    return male ? speakm_[static_cast<size_t>(index)] : speakw_[static_cast<size_t>(index)];
}

int32_t uiEmote::Volume(int32_t index, bool male) const
{
    if (!Valid(index))
        return 0;
    return male ? mvol_[static_cast<size_t>(index)] : wvol_[static_cast<size_t>(index)];
}

std::string uiEmote::Contents(int32_t index) const
{
    return Valid(index) ? contents_[static_cast<size_t>(index)] : std::string();
}

// The answer for a bad index is -1 because 0 can be a real id, that of the first phrase when ids
// match places.
int32_t uiEmote::CmdId(int32_t index) const { return Valid(index) ? cmdids_[static_cast<size_t>(index)] : -1; }
