/*
 * Builds a phrase list inside a clipping area with a vertical scroll bar, and turns bar positions
 * into vertical list offsets. Wheel turns and bar notifications both end in FollowBar, which moves
 * the list through SetContentY. Phrase data stays in the list, and calls for it are passed on with
 * null checks. Creation runs crop, list, bar, since the later two need the crop.
 */
#include "table/game/uiEmoteView.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "ui/controls/DataNames.h"
#include "ui/controls/uiCrop.h"
#include "ui/controls/uiScrollBar.h"

namespace {
constexpr int32_t kRange = 100, kPage = 10, kLine = 10;
}

const RuntimeClass uiEmoteView::kRuntimeClass = {"uiEmoteView", sizeof(uiEmoteView), &GUI::kRuntimeClass};

const RuntimeClass* uiEmoteView::GetRuntimeClass() const { return &kRuntimeClass; }

int uiEmoteView::OnCreate(int32_t width, int32_t height)
{
    if (!GUI::OnCreate(width, height))
        return 0;
    crop_ = new (std::nothrow) uiCrop;
    // A failure in any step deletes the control and nulls its pointer, so the later null checks
    // stay valid.
    if (crop_ == nullptr || !crop_->Create("裁剪区域", kCropWidth, kCropHeight, this, 0) || !AddChild(crop_, 0, 0)) {
        delete crop_;
        crop_ = nullptr;
        return 0;
    }
    crop_->Enable(1);
    list_ = new (std::nothrow) uiEmote;
    if (list_ == nullptr || !list_->Create("俏皮话面板", 0, 0, crop_, 0) || !crop_->AddChild(list_, 0, 0)) {
        delete list_;
        list_ = nullptr;
        return 0;
    }
    list_->Enable(1);
    ScrollBarCreateInfo info;
    info.vertical = 1;
    std::strncpy(info.image, kResChatScrollBarMaxV, sizeof info.image - 1);
    bar_ = new (std::nothrow) uiScrollBar;
    if (bar_ == nullptr || !bar_->CreateFromImage("纵向滚动", info, crop_->GetHeight(), this) || !AddChild(bar_, 0, 0)) {
        delete bar_;
        bar_ = nullptr;
        return 0;
    }
    bar_->SetRange(kRange, kPage, kLine);
    static_cast<GUI*>(bar_)->SetPos(crop_->GetWidth() - bar_->GetWidth(), 0);
    return 1;
}

void uiEmoteView::FollowBar()
{
    if (list_ == nullptr || crop_ == nullptr || bar_ == nullptr)
        return;
    // The result is truncated toward zero: a list 428 high, a crop of 128 and the bar at 50 give
    // -0.005 * 50 * 200 = -50.
    const double y = -0.5 * 0.01 * bar_->GetPos() * (list_->GetHeight() - crop_->GetHeight() - 100);
    SetContentY(0, static_cast<int32_t>(y));
}

void uiEmoteView::OnMouseWheel(int32_t, int32_t, int up)
{
    if (bar_ == nullptr)
        return;
    // Wheel up lowers the position by one page step; FollowBar is then called directly, without
    // relying on a bar notification.
    bar_->SetPos(bar_->GetPos() + (up ? -bar_->GetPageStep() : bar_->GetPageStep()));
    FollowBar();
}

int uiEmoteView::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam)
{
    // The null test keeps a null sender from matching a bar that was not created.
    if (sender == bar_ && bar_ != nullptr && code == kNotifyScrollV) {
        FollowBar();
        return 0;
    }
    return GUI::OnChildNotify(sender, code, wparam, lparam);
}

void uiEmoteView::SetContentY(int32_t, int32_t y)
{
    if (list_ != nullptr)
        list_->SetPos(0, y);
}

void uiEmoteView::Clear()
{
    if (list_ != nullptr)
        list_->Clear();
}

int uiEmoteView::AddPhrase(const PhraseRecord& record) { return list_ != nullptr ? list_->Add(record) : 0; }

void uiEmoteView::UpdateScrollRange()
{
    if (bar_ != nullptr && list_ != nullptr && crop_ != nullptr)
        bar_->SetRange(std::max(0, list_->GetHeight() - crop_->GetHeight()), bar_->GetPageStep(),
                       bar_->GetLineStep());
}

int32_t uiEmoteView::GetPhraseVolume(int32_t index, int male) const
{
    return list_ != nullptr ? list_->Volume(index, male != 0) : 0;
}

void uiEmoteView::GetPhraseSound(std::string& out, int32_t index, int male) const
{
    // The output is overwritten even without a list, so no earlier text survives.
    out = list_ != nullptr ? list_->Sound(index, male != 0) : std::string();
}

void uiEmoteView::GetPhraseContents(std::string& out, int32_t index) const
{
    out = list_ != nullptr ? list_->Contents(index) : std::string();
}
