// The panels the game area keeps around the table on its own controls: the
// side panel with its three tabs, the history rows, the seats' name fields
// and the quick-phrase bubbles.
#include <algorithm>
#include <cinttypes>
#include <cstdio>

#include "engine/gui/uiTextCtrl.h"
#include "framework/room/ChatColours.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "table/game/GameTableClient.h"
#include "table/game/uiEmoteView.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiRichView.h"

namespace {
constexpr int32_t kPanelWidth = 233, kPanelHeight = 297;
// Lowered, the panel shows its tab strip and the first line of its page:
// the page starts below the tabs and keeps a margin at the panel's foot.
constexpr int32_t kLoweredHeight = 82, kPageTop = 36, kPageFoot = 4;
// The chat view fills the chat page, which ends where the input strip of
// the raised panel begins (its backing "BaseDi" at y 261).
constexpr int32_t kChatViewWidth = 225, kChatInputTop = 261;
constexpr int32_t kRowGap = 8;
constexpr uint32_t kBubbleCountdown = 10, kBubbleSeconds = 3;
enum Column { kName, kScore, kTotal };
constexpr int32_t kRowOneX[3] = {5, 90, 150};
constexpr int32_t kRowOneY = 20;

void ShowIf(GUI* control, int show)
{
    if (control != nullptr)
        control->Show(show);
}

void EnableTab(GUI* button, int on)
{
    if (button != nullptr && button->IsKindOf(&uiButton::kRuntimeClass))
        static_cast<uiButton*>(button)->SetEnabled(on);
}

uiTextCtrl* AsText(GUI* control)
{
    return control != nullptr && control->IsKindOf(&uiTextCtrl::kRuntimeClass) ? static_cast<uiTextCtrl*>(control)
                                                                                : nullptr;
}

std::string Decimal(int64_t value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%" PRId64, value);
    return text;
}

void SetTextOf(GUI* control, const std::string& text)
{
    if (uiTextCtrl* t = AsText(control)) {
        if (text.empty())
            t->ClearText();
        else
            t->SetText(text.c_str(), 0);
    }
}

bool HasName(GUI* control)
{
    uiTextCtrl* t = AsText(control);
    return t != nullptr && t->GetTextLength() > 0;
}
}  // namespace

uiTextCtrl* GameAreaGui::FindText(const char* keyword) const { return AsText(Find(keyword)); }

void GameAreaGui::ShowByKeyword(const char* keyword, int show)
{
    if (GameTableClient* client = GetTableClient(); client != nullptr && client->IsReady())
        client->Commands().ShowControl(keyword, show, 0);
    else
        ShowIf(Find(keyword), show);
}

// --- The side panel ---

GuiPoint GameAreaGui::SidePanelPlace(bool raised) const
{
    // At the bottom right of the area: (789, 410) raised and (789, 656)
    // lowered on a 1024 x 738 area, the same margins on any other size.
    const int32_t width = GetWidth() > 0 ? GetWidth() : kAreaWidth;
    const int32_t height = GetHeight() > 0 ? GetHeight() : kAreaHeight;
    return {width - 235, height - (raised ? 328 : 82)};
}

void GameAreaGui::ShowChatPanel(int on)
{
    ShowIf(chatPanel_, on);
    ShowIf(chatView_, on);
    if (chatView_ != nullptr && chatView_->IsVisible()) {
        chatView_->SetPos(0, 0);
        chatView_->SetSize(kChatViewWidth, chatPanel_ != nullptr ? chatPanel_->GetHeight() : 1);
    }
    for (GUI* control : {chatBox_, sendButton_, chatBack_, emotionButton_, phraseButton_})
        ShowIf(control, on);
}

int GameAreaGui::OnPrintChatLine(uint32_t colour, const char* text)
{
    if (auto* view = dynamic_cast<uiRichView*>(chatView_)) {
        view->AppendLineBreak();
        // The chat page is dark: the line's own colour unless it is too dark
        // to read there.
        view->AppendText(text != nullptr ? text : "", chat_colours::ReadableOnChatPage(colour));
        view->ScrollToEnd();
    }
    return 0;
}

void GameAreaGui::ShowUserPanel(int on) { ShowIf(userPanel_, on); }
void GameAreaGui::ShowHistoryPanel(int on) { ShowIf(historyPanel_, on); }

void GameAreaGui::SelectUserTab()
{
    RefreshUserPage();
    EnableTab(btnUserList_, 0);
    EnableTab(btnChatPanel_, 1);
    EnableTab(btnHistoryPanel_, 1);
    ShowUserPanel(1);
    ShowChatPanel(0);
    ShowHistoryPanel(0);
}

void GameAreaGui::SelectChatTab()
{
    EnableTab(btnUserList_, 1);
    EnableTab(btnChatPanel_, 0);
    EnableTab(btnHistoryPanel_, 1);
    ShowChatPanel(1);
    ShowUserPanel(0);
    ShowHistoryPanel(0);
}

void GameAreaGui::SelectHistoryTab()
{
    EnableTab(btnUserList_, 1);
    EnableTab(btnChatPanel_, 1);
    EnableTab(btnHistoryPanel_, 0);
    ShowHistoryPanel(1);
    ShowChatPanel(0);
    ShowUserPanel(0);
}

bool GameAreaGui::IsCurrentTab(GUI* button) const
{
    return button != nullptr && button->IsKindOf(&uiButton::kRuntimeClass) &&
           !static_cast<uiButton*>(button)->GetEnabled();
}

// The pages take the height the panel shows below its tabs; a line of the
// players or history page that does not fit waits hidden until the panel
// is raised, so nothing pokes out of the lowered panel or past the
// window's edge.
void GameAreaGui::FitSidePages()
{
    if (variousPanel_ == nullptr)
        return;
    const int32_t height = std::max(1, variousPanel_->GetHeight() - kPageTop - kPageFoot);
    for (GUI* page : {userPanel_, chatPanel_, historyPanel_})
        if (page != nullptr)
            page->SetSize(page->GetWidth(), page == chatPanel_ ? std::min(height, kChatInputTop - kPageTop) : height);
    for (GUI* page : {userPanel_, historyPanel_})
        if (page != nullptr)
            for (GUI* cell = page->GetNextChild(nullptr); cell != nullptr; cell = page->GetNextChild(cell))
                cell->Show(cell->GetY() + cell->GetHeight() <= height ? 1 : 0);
}

void GameAreaGui::PlaceSidePanel(bool raised)
{
    if (variousPanel_ == nullptr)
        return;
    variousPanel_->SetPosPt(SidePanelPlace(raised));
    variousPanel_->SetSize(kPanelWidth, raised ? kPanelHeight : kLoweredHeight);
    FitSidePages();
}

void GameAreaGui::ExpandSidePanel()
{
    PlaceSidePanel(true);
    ShowUserPanel(1);
    ShowChatPanel(0);
    ShowHistoryPanel(0);
    ShowIf(btnUp_, 0);
    ShowIf(btnDrop_, 1);
}

void GameAreaGui::CollapseSidePanel()
{
    PlaceSidePanel(false);
    ShowChatPanel(0);
    if (IsCurrentTab(btnUserList_)) {
        ShowUserPanel(1);
        ShowHistoryPanel(0);
    } else {
        ShowUserPanel(0);
        ShowHistoryPanel(IsCurrentTab(btnHistoryPanel_) ? 1 : 0);
    }
    ShowIf(btnDrop_, 0);
    ShowIf(btnUp_, 1);
}

void GameAreaGui::RaisePanel()
{
    PlaceSidePanel(true);
    ShowUserPanel(IsCurrentTab(btnUserList_) ? 1 : 0);
    ShowChatPanel(IsCurrentTab(btnChatPanel_) ? 1 : 0);
    ShowHistoryPanel(IsCurrentTab(btnHistoryPanel_) ? 1 : 0);
    ShowIf(btnUp_, 0);
    ShowIf(btnDrop_, 1);
}

void GameAreaGui::ShowNameField(int view, int show)
{
    if (view < 0 || view > 3)
        return;
    char keyword[16];
    std::snprintf(keyword, sizeof keyword, "NameField%d", view);
    ShowIf(Find(keyword), show);
}

// --- History rows ---

int GameAreaGui::HistoryLine(int view) const
{
    GUI* name = history_[kName][view];
    GUI* anchor = history_[kName][1];
    if (name == nullptr || anchor == nullptr || anchor->GetHeight() + kRowGap == 0)
        return 0;
    return (name->GetY() - anchor->GetY()) / (anchor->GetHeight() + kRowGap);
}

void GameAreaGui::PlaceHistoryRow(int view, int line)
{
    for (int column = 0; column < 3; ++column) {
        GUI* anchor = history_[column][1];
        GUI* cell = history_[column][view];
        if (anchor == nullptr || cell == nullptr)
            continue;
        cell->SetPos(anchor->GetX(), anchor->GetY() + line * anchor->GetHeight() + kRowGap * line);
    }
}

void GameAreaGui::SetHistoryRow(int view, int64_t hand, int64_t total)
{
    if (!IsTableReady() || view < 0 || view > 3 || host_ == nullptr)
        return;
    const auto player = host_->PlayerAtSeat(ToServerSeat(view));
    if (!player)
        return;
    SetTextOf(history_[kName][view], player->name);
    SetTextOf(history_[kScore][view], Decimal(hand));
    SetTextOf(history_[kTotal][view], Decimal(total));
    if (view == 1) {
        for (int column = 0; column < 3; ++column)
            if (history_[column][1] != nullptr)
                history_[column][1]->SetPos(kRowOneX[column], kRowOneY);
        return;
    }
    // The other rows stack below row 1: one line further for each of the two
    // other rows that already holds a name.
    static constexpr int kOthers[4][2] = {{2, 3}, {0, 0}, {3, 0}, {0, 2}};
    const int line = 1 + (HasName(history_[kName][kOthers[view][0]]) ? 1 : 0) +
                     (HasName(history_[kName][kOthers[view][1]]) ? 1 : 0);
    PlaceHistoryRow(view, line);
}

void GameAreaGui::RemoveHistoryRow(int view)
{
    if (view < 0 || view > 3 || history_[kName][view] == nullptr || history_[kScore][view] == nullptr ||
        history_[kTotal][view] == nullptr)
        return;
    if (host_ != nullptr && host_->PlayerAtSeat(ToServerSeat(view)))
        for (int column = 0; column < 3; ++column)
            SetTextOf(history_[column][view], "");
    const int removed = HistoryLine(view);
    int below = -1, twoBelow = -1;
    for (int other : {2, 3, 0}) {
        if (other == view)
            continue;
        if (HistoryLine(other) == removed + 1)
            below = other;
        else if (HistoryLine(other) == removed + 2)
            twoBelow = other;
    }
    if (below >= 0)
        PlaceHistoryRow(below, removed);
    if (twoBelow >= 0)
        PlaceHistoryRow(twoBelow, removed + 1);
}

void GameAreaGui::SetHistoryScores(int view, int64_t hand, int64_t total)
{
    if (view < 0 || view > 3 || history_[kScore][view] == nullptr || history_[kTotal][view] == nullptr)
        return;
    SetTextOf(history_[kScore][view], Decimal(hand));
    SetTextOf(history_[kTotal][view], Decimal(total));
}

// --- Players tab ---

void GameAreaGui::RefreshUserPage()
{
    for (int view = 0; view < 4; ++view)
        RefreshUserRow(view);
}

void GameAreaGui::RefreshUserRow(int view)
{
    if (view < 0 || view > 3)
        return;
    std::optional<TablePlayer> player;
    if (IsTableReady() && host_ != nullptr)
        player = host_->PlayerAtSeat(ToServerSeat(view));
    FillUserRow(view, player && player->state != kPlayerAway ? player : std::nullopt);
}

void GameAreaGui::FillUserRow(int view, const std::optional<TablePlayer>& player)
{
    if (view < 0 || view > 3)
        return;
    static constexpr const char* kSeatNames[4] = {"上家", "本家", "下家", "对家"};
    const std::string texts[3] = {player ? kSeatNames[view] : "", player ? player->name : "",
                                  player ? Decimal(player->score) : ""};
    for (int column = 0; column < 3; ++column) {
        // Only a changed text is set: the page is refreshed every frame it shows.
        uiTextCtrl* cell = AsText(userCells_[view][column]);
        if (cell != nullptr && texts[column] != cell->GetText())
            SetTextOf(cell, texts[column]);
    }
}

// --- Phrase bubbles ---

void GameAreaGui::ShowPhraseBubble(int view, const std::string& text)
{
    if (view < 0 || view > 3 || text.empty())
        return;
    GUI* bubble = phraseBubbles_[view];
    uiTextCtrl* label = AsText(phraseTexts_[view]);
    if (bubble != nullptr && label != nullptr) {
        label->ClearText();
        label->SetText(text.c_str(), 0);
        FitPhraseBubble(view);
        bubble->Show(1);
        label->Show(1);
    }
    PlacePhraseBubbles();
    if (services_ != nullptr)
        services_->SetCountdown(kBubbleCountdown + static_cast<uint32_t>(view), kBubbleSeconds);
}

// The text takes the size it needs (so that centring it centres the words)
// and the bubble leaves a margin of 20 around it; a layout pass puts both
// back to their layout sizes, so a resize fits them again.
void GameAreaGui::FitPhraseBubble(int view)
{
    GUI* bubble = phraseBubbles_[view];
    uiTextCtrl* label = AsText(phraseTexts_[view]);
    if (bubble == nullptr || label == nullptr)
        return;
    const int32_t width = std::max(1, label->GetMeasuredWidth()), height = std::max(1, label->GetMeasuredHeight());
    label->SetSize(width, height);
    bubble->SetSize(width + 40, height + 40);
}

void GameAreaGui::PlacePhraseBubbles()
{
    for (int n = 0; n < 4; ++n) {
        char keyword[32];
        std::snprintf(keyword, sizeof keyword, "KW_PLAYER_NAME_%d", n);
        GUI* name = Find(keyword);
        GUI* bubble = phraseBubbles_[n];
        if (name == nullptr || bubble == nullptr)
            continue;
        int32_t x = name->GetX() + name->GetWidth() + 5, y = name->GetY() - bubble->GetHeight() - 3;
        if (n == 1) {
            if (GUI* shown = Find("KW_SHOWING_MAH_1")) {
                x = shown->GetX() + shown->GetWidth() / 2;
                y = shown->GetY() + shown->GetHeight() / 2 - bubble->GetHeight() / 2;
            }
        } else if (n == 2) {
            x = name->GetX() - bubble->GetWidth() - 5;
        } else if (n == 3) {
            x = name->GetX() + name->GetWidth() / 2;
            y = name->GetY() + name->GetHeight() + 10;
        }
        bubble->SetPos(x, y);
        if (phraseTexts_[n] != nullptr)
            phraseTexts_[n]->CenterIn(bubble, 0, 0);
    }
}
