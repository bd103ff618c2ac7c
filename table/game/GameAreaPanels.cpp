// The panels the game area keeps around the table on its own controls: the
// side panel with its three tabs, the history rows, the seats' name fields
// and the quick-phrase bubbles.
#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <utility>
#include <vector>

#include "engine/gui/uiTextCtrl.h"
#include "framework/browser/ChatColours.h"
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
// Raised, its top goes 328 above the area's foot, but never above the
// foot of the right seat's tile column at its longest (four kongs and the
// tiles left, 374 pixels below the column's top, and a gap; its discards
// end above that), nor above the foot of the settlement centred on the
// area where the two would cross: the panel lies below the right seat's
// tiles and clear of the settlement. The trust button, which lies over the
// foot of that column, goes above the raised panel (a gap clear of it), and
// the panel's top leaves it the room below the column.
constexpr int32_t kRaisedFromFoot = 328, kRightColumnRoom = 378, kTrustGap = 4;
// The chat view fills the chat page, which ends where the input strip
// along the raised panel's foot begins (its backing "BaseDi", 36 high).
constexpr int32_t kChatViewWidth = 225, kChatInputHeight = 36;
constexpr int32_t kRowGap = 8;
constexpr uint32_t kBubbleCountdown = 10, kBubbleSeconds = 3;
constexpr int32_t kBubbleMargin = 12;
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

void GameAreaGui::OpenBox(const char* keyword)
{
    ShowByKeyword(keyword, 1);
    if (GUI* box = Find(keyword))
        box->BringToFront();
}

// A box the player opened is what the player looks at: the settlement, the
// tournament's panels, the trust panel and whatever else the table brings
// to the front of the game view later must not cover it. Once a shown
// control lies in front of an open box, the open boxes come to the front
// again, in the order they lay.
void GameAreaGui::KeepBoxesInFront()
{
    // The boxes all lie in the game view.
    const auto open = std::find_if(boxes_.begin(), boxes_.end(), [](const GUI* box) {
        return box != nullptr && box->IsVisible() && box->GetParent() != nullptr;
    });
    if (open == boxes_.end())
        return;
    GUI* view = (*open)->GetParent();
    std::vector<GUI*> shown;
    bool covered = false;
    for (int i = 0; i < view->GetChildCount(); ++i) {
        GUI* child = view->GetChildAt(i);
        if (!child->IsVisible())
            continue;
        if (std::find(boxes_.begin(), boxes_.end(), child) != boxes_.end())
            shown.push_back(child);
        else
            covered = covered || !shown.empty();
    }
    if (covered)
        for (GUI* box : shown)
            box->BringToFront();
}

// --- The side panel ---

GuiPoint GameAreaGui::SidePanelPlace(bool raised) const
{
    // At the bottom right of the area, 2 from its right edge: lowered on
    // its foot, raised as high as the right seat's tiles leave room for.
    const int32_t width = GetWidth() > 0 ? GetWidth() : kAreaWidth;
    const int32_t height = GetHeight() > 0 ? GetHeight() : kAreaHeight;
    if (!raised)
        return {width - 235, height - kLoweredHeight};
    int32_t top = height - kRaisedFromFoot;
    if (GUI* right = FindIn("GV", "KW_PLAYER_MAH_2"))
        top = std::max(top, right->GetY() + kRightColumnRoom +
                                (trustButton_ != nullptr ? trustButton_->GetHeight() + kTrustGap : 0));
    const GuiPoint settlement = EndPanelSize();
    if ((width + settlement.x) / 2 > width - 235)
        top = std::max(top, EndPanelCeiling() + settlement.y + kBubbleGap);
    return {width - 235, std::min(top, height - kLoweredHeight)};
}

int32_t GameAreaGui::SidePanelHeight(bool raised) const
{
    const int32_t height = GetHeight() > 0 ? GetHeight() : kAreaHeight;
    return raised ? std::min(kPanelHeight, height - SidePanelPlace(true).y) : kLoweredHeight;
}

// The chat input strip lies along the panel's foot: its backing (which
// holds the input box's frame at 4,5, 100 x 26), the input box inside the
// frame's 4-pixel rim, and the emotion, phrase and send buttons.
void GameAreaGui::PlaceChatInput(int32_t panelHeight)
{
    const int32_t top = panelHeight - kChatInputHeight;
    const std::pair<GUI*, GuiPoint> parts[] = {{chatBack_, {0, 0}},      {chatBox_, {10, 12}},
                                               {emotionButton_, {106, 3}}, {phraseButton_, {148, 3}},
                                               {sendButton_, {190, 3}}};
    for (const auto& [part, at] : parts)
        if (part != nullptr && part->GetParent() == variousPanel_)
            part->SetPos(at.x, top + at.y);
}

void GameAreaGui::ShowChatPanel(int on)
{
    ShowIf(chatPanel_, on);
    ShowIf(chatView_, on);
    if (chatView_ != nullptr && chatView_->IsVisible()) {
        chatView_->SetPos(0, 0);
        chatView_->SetSize(kChatViewWidth, chatPanel_ != nullptr ? chatPanel_->GetHeight() : 1);
        if (auto* view = dynamic_cast<uiRichView*>(chatView_))
            view->ScrollToEnd();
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
    const int32_t chatHeight = std::max(1, variousPanel_->GetHeight() - kChatInputHeight - kPageTop);
    for (GUI* page : {userPanel_, chatPanel_, historyPanel_})
        if (page != nullptr)
            page->SetSize(page->GetWidth(), page == chatPanel_ ? std::min(height, chatHeight) : height);
    // The chat page's dark backing covers the page, whatever its height.
    if (chatPanel_ != nullptr)
        if (GUI* back = Find("ChatPageBack"); back != nullptr && back->GetParent() == chatPanel_)
            back->SetSize(chatPanel_->GetWidth(), chatPanel_->GetHeight());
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
    variousPanel_->SetSize(kPanelWidth, SidePanelHeight(raised));
    PlaceChatInput(variousPanel_->GetHeight());
    FitSidePages();
    PlaceTrustButton();
    // The chat view follows its page's height, the newest line at its foot.
    if (chatView_ != nullptr && chatView_->IsVisible() && chatPanel_ != nullptr) {
        chatView_->SetSize(kChatViewWidth, chatPanel_->GetHeight());
        if (auto* view = dynamic_cast<uiRichView*>(chatView_))
            view->ScrollToEnd();
    }
}

// The trust button keeps its layout place above the lowered panel and goes
// above the raised one, so a player on the chat page can still take trust.
void GameAreaGui::PlaceTrustButton()
{
    if (trustButton_ == nullptr || variousPanel_ == nullptr || host_ == nullptr)
        return;
    host_->LayoutControl("GV", "KW_BTN_TRUST");
    const int32_t top = variousPanel_->GetWindowY() - kTrustGap - trustButton_->GetHeight();
    if (trustButton_->GetWindowY() > top)
        trustButton_->SetWindowPos(trustButton_->GetWindowX(), top);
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

// The text takes the size it needs (a long phrase wraps at the text's line
// limit, so that centring it centres the words) and the bubble leaves a
// margin of 12 around it; a layout pass puts both back to their layout
// sizes, so a resize fits them again.
void GameAreaGui::FitPhraseBubble(int view)
{
    GUI* bubble = phraseBubbles_[view];
    uiTextCtrl* label = AsText(phraseTexts_[view]);
    if (bubble == nullptr || label == nullptr)
        return;
    const int32_t width = std::max(1, label->GetMeasuredWidth()), height = std::max(1, label->GetMeasuredHeight());
    label->SetSize(width, height);
    bubble->SetSize(width + 2 * kBubbleMargin, height + 2 * kBubbleMargin);
}

// The bubbles keep clear of every seat's tiles, names and winds, of the
// clock, of each other and of the settlement: the left, top and right
// seats' in a row above the settlement's highest place (the left one after
// the left seat's wind, the top one centred, the right one before the
// right seat's wind), the own one beside the own name, or above the
// buttons over the own row while they show (the claim buttons, 取消托管). A bubble is at
// most its text's line limit and the margins wide.
void GameAreaGui::PlacePhraseBubbles()
{
    const int32_t width = GetWidth() > 0 ? GetWidth() : kAreaWidth;
    const int32_t rowFoot = BubbleRowFoot();
    for (int n = 0; n < 4; ++n) {
        char keyword[32];
        std::snprintf(keyword, sizeof keyword, "KW_PLAYER_NAME_%d", n);
        GUI* name = Find(keyword);
        GUI* bubble = phraseBubbles_[n];
        if (name == nullptr || bubble == nullptr)
            continue;
        int32_t x = 0, y = rowFoot - bubble->GetHeight();
        switch (n) {
        case 0: x = NameEdge(0, true) + kBubbleGap; break;
        case 1:
            x = NameEdge(1, true) + 2 * kBubbleGap;
            y = std::min(name->GetY() + name->GetHeight() + 6, RowButtonsTop(x, x + bubble->GetWidth())) -
                bubble->GetHeight();
            break;
        case 2: x = NameEdge(2, false) - kBubbleGap - bubble->GetWidth(); break;
        default: x = (width - bubble->GetWidth()) / 2; break;
        }
        bubble->SetPos(x, y);
        if (phraseTexts_[n] != nullptr)
            phraseTexts_[n]->CenterIn(bubble, 0, 0);
    }
}

// While the buttons over the own row show (the claim buttons in the action
// panel's place, 取消托管 in trust): the top a bubble spanning x from left
// to right stays above (a gap clear of them); no limit while they are
// hidden or when the bubble lies beside them.
int32_t GameAreaGui::RowButtonsTop(int32_t left, int32_t right) const
{
    int32_t top = INT32_MAX;
    for (GUI* buttons : rowButtons_)
        if (buttons != nullptr && buttons->IsVisible() && right > buttons->GetX() &&
            left < buttons->GetX() + buttons->GetWidth())
            top = std::min(top, buttons->GetY() - kBubbleGap);
    return top;
}

// The own bubble lies above the buttons over the own row while they show (a
// phrase over 碰 or 取消托管 hid it) and beside the own name otherwise,
// clear of the settlement's place: it follows the buttons when they come or
// go.
void GameAreaGui::KeepOwnBubbleOffRowButtons()
{
    unsigned shown = 0;
    for (size_t i = 0; i < rowButtons_.size(); ++i)
        if (rowButtons_[i] != nullptr && rowButtons_[i]->IsVisible())
            shown |= 1u << i;
    if (shown == rowButtonsSeen_)
        return;
    rowButtonsSeen_ = shown;
    if (phraseBubbles_[1] != nullptr && phraseBubbles_[1]->IsVisible())
        PlacePhraseBubbles();
}

// The foot of the row the left, top and right seats' bubbles (and the win
// seal) lie in: above the settlement's place and above the top seat's
// discards, whose rows rise 18 above their control's place.
int32_t GameAreaGui::BubbleRowFoot() const
{
    static constexpr int32_t kDiscardRowRise = 18;
    int32_t foot = EndPanelCeiling();
    if (GUI* discards = FindIn("GV", "KW_OUT_MAH_3"))
        foot = std::min(foot, discards->GetY() - kDiscardRowRise);
    return foot - kBubbleGap;
}

int32_t GameAreaGui::NameEdge(int view, bool right) const
{
    char keyword[32];
    std::snprintf(keyword, sizeof keyword, "KW_PLAYER_NAME_%d", view);
    GUI* name = Find(keyword);
    std::snprintf(keyword, sizeof keyword, "KW_MEN_FENG_%d", view);
    GUI* wind = Find(keyword);
    int32_t edge = right ? 0 : (GetWidth() > 0 ? GetWidth() : kAreaWidth);
    for (GUI* part : {name, wind})
        if (part != nullptr)
            edge = right ? std::max(edge, part->GetX() + part->GetWidth()) : std::min(edge, part->GetX());
    return edge;
}

int32_t GameAreaGui::BubbleMaxWidth(int view) const
{
    uiTextCtrl* label = view >= 0 && view < 4 ? AsText(phraseTexts_[view]) : nullptr;
    return (label != nullptr ? label->GetLineLimit() : 0) + 2 * kBubbleMargin;
}
