/*
 * Builds the settlement display once and refills it for each result. OnCreate makes the text
 * controls hidden; ShowResult stores the result, then FillByKind and FillTable write the texts and
 * Place sets positions. Place must come last, because it reads the widths and heights of controls
 * that already hold their texts. ShowResult does not clear lines left by an earlier result, so
 * HideAll belongs before it when the panel is reused.
 */
#include "table/game/EndPanel.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <new>

#include "engine/gui/uiTextCtrl.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/PlayerMahUI.h"
#include "ui/controls/uiButton.h"

namespace {
constexpr int32_t kLeftCode = 36;
constexpr int32_t kLine0X = 33, kLine0Y = 75;
constexpr int32_t kNameX = 13, kScoreX = 450, kHeaderY = 195;
constexpr uint32_t kFontFlags = 0x10000002;

// The end kinds the display fills.
constexpr uint8_t kRanAway = 0, kDrawn = 5;
bool IsWin(uint8_t kind) { return kind >= 1 && kind <= 3; }

void ShowText(uiTextCtrl* text, const std::string& value)
{
    text->SetText(value.c_str(), 0);
    text->Show(1);
}
}  // namespace

const RuntimeClass EndPanel::kRuntimeClass = {"EndPanel", sizeof(EndPanel), &GUI::kRuntimeClass};

const RuntimeClass* EndPanel::GetRuntimeClass() const { return &kRuntimeClass; }

// Only the font is released here; it is 0 when OnCreate never got as far as creating it.
EndPanel::~EndPanel()
{
    if (font_ != 0)
        DestroyXFont(font_);
}

uiTextCtrl* EndPanel::Cell(int seat, int column) const
{
    return seat >= 0 && seat < 4 && column >= 0 && column < 3 ? table_[seat][column] : nullptr;
}

// Answers a hidden, disabled text control attached to the panel, or null. A control that fails to
// be created or attached is deleted here, so the caller has nothing to release.
uiTextCtrl* EndPanel::AddText(const char* caption)
{
    auto* text = new (std::nothrow) uiTextCtrl;
    if (text == nullptr)
        return nullptr;
    if (!text->Create(caption, 1, 1, this, 0) || !AddChild(text, 0, 0)) {
        delete text;
        return nullptr;
    }
    text->SetFont(font_);
    text->SetTextColor(kTextColour);
    text->SetAutoSize(1);
    text->Enable(0);
    text->Show(0);
    return text;
}

GUI* EndPanel::AddAnimated(const char* caption, const char* animation)
{
    auto* back = new (std::nothrow) GUI;
    if (back == nullptr)
        return nullptr;
    if (!back->CreateAnimated(caption, animation, 0, 0, this, 0) || !AddChild(back, 0, 0)) {
        delete back;
        return nullptr;
    }
    back->Enable(0);
    back->Show(0);
    return back;
}

int EndPanel::OnCreate(int32_t width, int32_t height)
{
    if (!GUI::OnCreate(width, height))
        return 0;
    font_ = CreateXFont("黑体", 14, kFontFlags, 0);
    // The font is created before the first AddText, which hands it to every text control. Each
    // failure below answers 0 at once, and the controls made so far stay attached.
    if ((detailedBack_ = AddAnimated("详细背景", kResEndPanelBack)) == nullptr)
        return 0;
    // The panel takes the size of its detailed background, whatever width and height were passed
    // in.
    SetSize(detailedBack_->GetWidth(), detailedBack_->GetHeight());
    if ((simpleBack_ = AddAnimated("简单背景", kResEndPanelBackLimit)) == nullptr)
        return 0;
    tiles_ = new (std::nothrow) PlayerMahUI;
    if (tiles_ == nullptr || !tiles_->Create("玩家的牌", 1, 1, this, 0) || !AddChild(tiles_, 0, 0)) {
        delete tiles_;
        tiles_ = nullptr;
        return 0;
    }
    tiles_->Enable(0);
    tiles_->Show(0);
    for (int s = 0; s < 4; ++s) {
        if ((seatNames_[s] = AddText("姓名")) == nullptr)
            return 0;
        for (auto& cell : seatCells_[s])
            if ((cell = AddText("姓名")) == nullptr)
                return 0;
    }
    for (auto& line : lines_)
        if ((line = AddText("姓名")) == nullptr)
            return 0;
    for (auto& header : headers_)
        if ((header = AddText("姓名")) == nullptr)
            return 0;
    for (auto& row : table_)
        for (auto& cell : row)
            if ((cell = AddText("姓名")) == nullptr)
                return 0;
    for (auto& fan : fans_)
        if ((fan = AddText("番种")) == nullptr)
            return 0;
    ok_ = new (std::nothrow) uiButton;
    if (ok_ == nullptr || !ok_->Create("确定", kResEndButtonOk, this) || !AddChild(ok_, 229, 310)) {
        delete ok_;
        ok_ = nullptr;
        return 0;
    }
    ok_->Enable(0);
    ok_->Show(0);
    return 1;
}

int EndPanel::OnChildNotify(GUI* sender, uint32_t code, uintptr_t, intptr_t)
{
    // The null test keeps a notification without a sender from matching a button that does not
    // exist yet.
    if (sender == ok_ && ok_ != nullptr && code == kLeftCode)
        Show(0);
    return 0;
}

void EndPanel::HideAll()
{
    // Hides the children one by one; the panel's own visibility is left as it is.
    ForEachChild([](GUI* child) { child->Show(0); });
}

void EndPanel::ShowResult(EndResult result)
{
    // The parameter is moved from here, so everything below reads the stored copy through r. It is
    // stored before the creation test, so Result() answers it even when there are no controls to
    // fill.
    result_ = std::move(result);
    const EndResult& r = result_;
    if (detailedBack_ == nullptr)
        return;   // never created: nothing to fill
    detailedBack_->Show(1);
    ok_->Show(0);
    detailedBack_->SetAnimationAlpha(255, 0, 0);
    FillByKind(r);
    headers_[0]->SetText("玩家", 0);
    headers_[0]->Show(1);
    headers_[2]->SetText("得分", 0);
    headers_[2]->Show(1);
    FillTable(r);
    Place(r);
}

void EndPanel::FillByKind(const EndResult& r)
{
    if (r.kind == kDrawn) {
        ShowText(lines_[0], "荒庄");
        ShowText(lines_[2], "庄家:" + r.NameOf(r.dealer));
        return;
    }
    if (r.kind == kRanAway) {
        for (int s = 0; s < 4; ++s) {
            if (s == r.specialSeat)
                ShowText(lines_[0], r.specialText + ":逃跑了");
            else
                seatNames_[s]->SetText(r.names[s].c_str(), 0);
        }
        return;
    }
    if (!IsWin(r.kind))
        return;
    for (int s = 0; s < 4; ++s) {
        if (s == r.winner)
            ShowText(lines_[0], "胡牌:" + r.names[s]);
        else
            seatNames_[s]->SetText(r.names[s].c_str(), 0);
    }
    // Names beyond the 255 fan controls are dropped: with 300 names, the first 255 are written.
    // Place applies the same limit when it shows them.
    const size_t fans = std::min<size_t>(r.fanNames.size(), kFanLines);
    for (size_t i = 0; i < fans; ++i)
        fans_[i]->SetText(r.fanNames[i].c_str(), 0);
    if (r.kind == 2)
        ShowText(lines_[1], "放炮:" + r.NameOf(r.winSource));
    else if (r.kind == 3)
        ShowText(lines_[1], "抢杠:" + r.NameOf(r.winSource));
    // A liable value of 0 means seat 0, and it is also the field's default, so a result with
    // nobody liable has to carry a value outside 0-3.
    if (r.liable >= 0 && r.liable < 4)
        ShowText(lines_[4], "承包:" + r.names[r.liable]);
}

void EndPanel::FillTable(const EndResult& r)
{
    for (int s = 0; s < 4; ++s) {
        // The player who ran away is listed under specialText instead of the name stored for the
        // seat.
        const bool special = r.kind == kRanAway && s == r.specialSeat;
        ShowText(table_[s][0], special ? r.specialText : r.names[s]);
        table_[s][1]->SetText(r.values[s] > 0 ? "<增>" : "", 0);
        table_[s][1]->Show(1);
        // The longest 64-bit value, sign included, takes 20 characters plus the terminator, so 32
        // is enough.
        char score[32];
        std::snprintf(score, sizeof score, "%" PRId64, r.scores[s]);
        ShowText(table_[s][2], r.scores[s] != 0 ? score : "0");
    }
}

void EndPanel::Place(const EndResult& r)
{
    uiTextCtrl* line0 = lines_[0];
    line0->SetPos(kLine0X, kLine0Y);
    if (r.kind != kDrawn && r.kind != kRanAway) {
        const size_t fans = std::min<size_t>(r.fanNames.size(), kFanLines);
        int32_t x = line0->GetX() + line0->GetWidth() + 5;
        for (size_t i = 0; i < fans; ++i) {
            fans_[i]->SetPos(x, line0->GetY());
            fans_[i]->Show(1);
            x += fans_[i]->GetWidth() + 10;
        }
    }
    if (r.kind != kDrawn) {
        const int16_t skip = r.kind == kRanAway ? r.specialSeat : r.winner;
        int k = 0;
        for (int s = 0; s < 4; ++s) {
            if (s == skip)
                continue;
            seatNames_[s]->SetPos(line0->GetX() + 20, line0->GetY() + line0->GetHeight() + 10 + 20 * k);
            ++k;
        }
    } else {
        const int32_t x = (detailedBack_->GetWidth() - line0->GetWidth()) / 2;
        line0->SetPos(x, 85);
        lines_[2]->SetPos(x, line0->GetHeight() + 100);
    }
    if (r.kind == 2 || r.kind == 3)
        lines_[1]->SetPos(33, 120);
    lines_[4]->SetPos(33, 138);
    headers_[0]->SetPos(kNameX, kHeaderY);
    headers_[2]->SetPos(kScoreX, kHeaderY);
    for (int s = 0; s < 4; ++s) {
        const int32_t y = kTableY + kRowStep * s;
        table_[s][0]->SetPos(kNameX, y);
        // The gain mark follows the name's width, so its x differs from row to row, while names
        // and scores keep fixed columns. Rows run from y 215 for seat 0 to 269 for seat 3.
        table_[s][1]->SetPos(kNameX + table_[s][0]->GetWidth() + 3, y);
        table_[s][2]->SetPos(kScoreX, y);
    }
}
