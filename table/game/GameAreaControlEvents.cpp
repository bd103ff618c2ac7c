// The game area's dispatch of the framework's control events and of the
// ends of its countdowns.
#include <algorithm>
#include <cstring>
#include <string>

#include "mahjong/rules/table/MahTableState.h"
#include "platform/Window.h"
#include "table/game/EndPanel.h"
#include "table/game/GameAreaGui.h"
#include "table/game/GameAreaServices.h"
#include "table/game/GameTableClient.h"
#include "table/game/uiEmoteView.h"
#include "ui/controls/mahjong/CombMahListUI.h"
#include "ui/controls/mahjong/HandMahUI.h"
#include "ui/controls/uiButton.h"
#include "ui/controls/uiEditCtrl.h"

namespace {
constexpr uint32_t kMouseEnter = 33, kMouseLeave = 35, kLeftButton = 36, kRightButton = 37;
constexpr uint32_t kAnimationEnd = 224, kClick = 544, kEnter = 531;
constexpr uint32_t kEndCountdown = 18, kPiaoCountdown = 19, kBubbleCountdown = 10;
constexpr uint32_t kFirstCloseStage = 1, kLastCloseStage = 101;

bool Is(const std::string& keyword, const char* name) { return keyword == name; }

// The meld choice a list row reported. The event carries the row record's
// address in 32 bits only, so the record is found again among the list's
// own records by those bits.
const CombMahData* ReportedChoice(GUI* list, int32_t lparam)
{
    if (list == nullptr || !list->IsKindOf(&CombMahListUI::kRuntimeClass))
        return nullptr;
    auto* choices = static_cast<CombMahListUI*>(list);
    for (size_t i = 0; const CombMahData* record = choices->Record(i); ++i)
        if (static_cast<uint32_t>(reinterpret_cast<uintptr_t>(record)) == static_cast<uint32_t>(lparam))
            return record;
    return nullptr;
}
}  // namespace

int GameAreaGui::OnControlEvent(uint32_t code, int32_t wparam, int32_t lparam, const char*, int32_t,
                                const char* keywordText)
{
    const std::string keyword = keywordText != nullptr ? keywordText : "";
    GameTableClient* client = GetTableClient();
    if (code == kMouseEnter) {
        if (Is(keyword, "KW_BTN_START_GAME") || Is(keyword, "KW_BTN_EMOTION") || Is(keyword, "SpeakMenu")) {
            if (GUI* control = Find(keyword.c_str()))
                control->SetCursor(platform::LoadSystemCursor(platform::kCursorHand));
        } else if (client != nullptr) {
            if (Is(keyword, "KW_ACT_BTN_CHOW")) client->OnChowEnter();
            else if (Is(keyword, "KW_ACT_BTN_PUNG")) client->OnPungEnter();
            else if (Is(keyword, "KW_ACT_BTN_KONG")) client->OnKongEnter();
            else if (Is(keyword, "KW_ACT_BTN_HU")) client->OnWinEnter();
            else if (Is(keyword, "KW_ACT_BTN_WAIT")) client->OnWaitEnter();
        }
        return 0;
    }
    // The chat page's own input box: its line goes through the framework's
    // chat input, which the framework's send (its Enter or a send button)
    // takes next.
    if ((code == kEnter && Is(keyword, "ChatBox")) || (code == kClick && Is(keyword, "KW_CHAT_PANEL_BTN_SEND")))
        HandOverChatBoxLine();
    // A claim animation's last frame is empty: once played it goes, so that
    // nothing is left lying over the middle of the table.
    if (code == kAnimationEnd)
        if (GUI* sender = Find(keyword.c_str()); sender != nullptr &&
            std::find(animations_.begin(), animations_.end(), sender) != animations_.end())
            sender->Show(0);
    if (client == nullptr && code != kClick)
        return 0;
    switch (code) {
    case kMouseLeave:
        if (Is(keyword, "KW_ACT_BTN_CHOW")) client->OnChowLeave();
        else if (Is(keyword, "KW_ACT_BTN_PUNG")) client->OnPungLeave();
        else if (Is(keyword, "KW_ACT_BTN_KONG")) client->OnKongLeave();
        else if (Is(keyword, "KW_ACT_BTN_HU")) client->OnWinLeave();
        else if (Is(keyword, "KW_ACT_BTN_WAIT")) client->OnWaitLeave();
        return 0;
    case kLeftButton:
    case kRightButton:
        if (Is(keyword, "KW_TRUST_PANEL"))
            client->SendTrust(0);
        return 0;
    case kAnimationEnd:
        if (client->IsAwaitedAnimation(keyword))
            client->SendContinue();
        return 0;
    case kNotifyMeldChoice:
        if (Is(keyword, "KW_COMB_LIST"))
            if (const CombMahData* choice = ReportedChoice(Find("KW_COMB_LIST"), lparam))
                client->OnMeldChoiceEvent(wparam, *choice);
        return 0;
    case kNotifyTilePressed: {
        const auto tile = static_cast<uint8_t>(lparam);
        if (Is(keyword, "KW_PLAYER_MAH_1")) client->OnOwnTileClicked(tile);
        else if (Is(keyword, "KW_TO_SPECF_MAH")) client->OnPickerTileClicked(tile);
        else if (Is(keyword, "KW_SPECF_MAH")) client->OnPickedTileClicked(tile);
        return 0;
    }
    case kClick:
        return HandleClick(keyword);
    default:
        return 0;
    }
}

void GameAreaGui::HandOverChatBoxLine()
{
    auto* box = dynamic_cast<uiEditCtrl*>(chatBox_);
    if (box == nullptr || !box->IsVisible() || services_ == nullptr)
        return;
    const char* line = box->GetText();
    if (line == nullptr || *line == 0)
        return;
    services_->SetChatInput(line);
    box->Clear();
}

int GameAreaGui::HandleClick(const std::string& keyword)
{
    GameTableClient* client = GetTableClient();
    if (Is(keyword, "TitleBarBtnSetup")) {
        OpenSettingsBox();
    } else if (Is(keyword, "SetBtnOk")) {
        AcceptSettingsBox();
    } else if (Is(keyword, "SetBtnCancel")) {
        CancelSettingsBox();
    } else if (Is(keyword, "KW_TITLE_BAR_BTN_CLOSE")) {
        const uint32_t stage = IsTableReady() ? client->GetTableState()->GetMakeHandStage() : 0;
        const auto own = GetOwnPlayer();
        if (stage >= kFirstCloseStage && stage <= kLastCloseStage && own && own->state != kPlayerAway)
            OpenBox("MSGBOX");
        else if (services_ != nullptr)
            services_->CloseClient(0);
        return 1;
    } else if (Is(keyword, "MG_OK")) {
        ShowByKeyword("MSGBOX", 0);
        if (services_ != nullptr)
            services_->CloseClient(0);
        return 1;
    } else if (Is(keyword, "MG_CL")) {
        ShowByKeyword("MSGBOX", 0);
        return 1;
    } else if (Is(keyword, "TitleBarBtnShot")) {
        TakeScreenshot();
    } else if (Is(keyword, "SpeakMenu")) {
        TogglePhraseMenu();
        return 1;
    } else if (Is(keyword, "BtnUserList") || Is(keyword, "BtnChatPanel") || Is(keyword, "BtnHistoryPanel")) {
        if (btnUp_ != nullptr && btnUp_->IsVisible())
            ExpandSidePanel();
        if (Is(keyword, "BtnUserList")) SelectUserTab();
        else if (Is(keyword, "BtnChatPanel")) SelectChatTab();
        else SelectHistoryTab();
    } else if (Is(keyword, "BtnDrop")) {
        CollapseSidePanel();
        if (phraseMenu_ != nullptr)
            phraseMenu_->Show(0);
    } else if (Is(keyword, "BtnUp")) {
        RaisePanel();
    } else if (Is(keyword, "KW_BTN_AGREE")) {
        RequestShowHands();
    } else if (Is(keyword, "MG_AG") || Is(keyword, "MG_RJ")) {
        ShowByKeyword("MSGBOX2", 0);
        showHandQueue_.SetPaused(false);
        const auto pair = pendingShowHand_.value_or(DeferredPairQueue::Pair{0, 0});
        SendShowHandAnswer(Is(keyword, "MG_AG") ? 1 : 0, static_cast<uint32_t>(pair.second),
                           static_cast<uint32_t>(pair.first));
    } else if (Is(keyword, "MG_SURE")) {
        ShowByKeyword("MSGBOX3", 0);
    } else if (client != nullptr) {
        if (Is(keyword, "KW_ACT_BTN_KONG")) {
            client->OnKongClick();
        } else if (Is(keyword, "BTN_PIAO_0") || Is(keyword, "BTN_PIAO_5") || Is(keyword, "BTN_PIAO_10")) {
            client->SendPiao(Is(keyword, "BTN_PIAO_10") ? 1 : 0);
            for (GUI* button : piaoButtons_)
                if (button != nullptr)
                    button->Show(0);
        } else if (Is(keyword, "KW_ACT_BTN_CHOW")) {
            client->OnChowClick();
        } else if (Is(keyword, "KW_ACT_BTN_PUNG") || Is(keyword, "KW_ACT_BTN_HU")) {
            if (Is(keyword, "KW_ACT_BTN_PUNG"))
                client->OnPungClick();
            else
                client->OnWinClick();
            client->ShowMeldChoices(0);
        } else if (Is(keyword, "KW_ACT_BTN_WAIT")) {
            client->OnWaitClick();
            client->SendReadySeats();
            client->ShowMeldChoices(0);
        } else if (Is(keyword, "KW_ACT_BTN_REPLACE")) {
            client->OnReplaceClick();
        } else if (Is(keyword, "KW_ACT_BTN_CANCEL")) {
            client->OnCancelClick();
        } else if (Is(keyword, "KW_BTN_TRUST") || Is(keyword, "KW_BTN_NOT_TRUST")) {
            client->SendTrust(Is(keyword, "KW_BTN_TRUST") ? 1 : 0);
        } else if (Is(keyword, "KW_BTN_SPECF_HAND")) {
            client->OnMakeHandClick();
        } else if (Is(keyword, "KW_BTN_SPECF_DF")) {
            client->OnMakeSingleClick();
        } else if (Is(keyword, "KW_BTN_SPECF_END")) {
            client->OnMakeEndClick();
        } else if (Is(keyword, "KW_BTN_SPECF_REQ")) {
            client->OnMakeRequestClick();
        } else if (Is(keyword, "KW_BTN_SPECF_WALL")) {
            client->OnMakeWallClick();
        }
    }
    return 0;
}

int GameAreaGui::OnCountdown(uint32_t id, uint32_t secondsLeft)
{
    if (id == kEndCountdown && secondsLeft == 0 && endPanel_ != nullptr && settlementPending_) {
        settlementPending_ = false;
        endPanel_->Show(1);
        // The hand's claim animations are over once its settlement shows: a
        // machine too busy to have played one out would show it half under
        // the panel.
        for (GUI* animation : animations_)
            if (animation != nullptr)
                animation->Show(0);
        const uint8_t kind = endPanel_->Result().kind;
        // A seal whose seat went with the table (the players changed seats
        // meanwhile) is not put back.
        if (kind >= 1 && kind <= 3 && winTag_ != nullptr && !winTagGone_) {
            PlaceWinTag(winTagView_);
            winTag_->Show(1);
        }
        if (heldEnterButtons_ != 0 && services_ != nullptr)
            services_->ShowEnterButtons(heldEnterButtons_);
        heldEnterButtons_ = 0;
    }
    if (id == kPiaoCountdown && secondsLeft == 0)
        for (GUI* button : piaoButtons_)
            if (button != nullptr)
                button->Show(0);
    // A speech bubble stays up for the three seconds of its countdown.
    // Its text is a control of its own: it goes with the bubble.
    if (id >= kBubbleCountdown && id < kBubbleCountdown + 4 && secondsLeft == 0)
        for (GUI* part : {phraseBubbles_[id - kBubbleCountdown], phraseTexts_[id - kBubbleCountdown]})
            if (part != nullptr)
                part->Show(0);
    if (GameTableClient* client = GetTableClient())
        client->OnCountdown(static_cast<int>(id), static_cast<int>(secondsLeft));
    return 0;
}

// The room offers the next hand's buttons as a hand ends, a second before
// its settlement comes up: shown then they would stand alone over the
// table, and a press on 开始 would deal the next hand with the settlement
// never seen.
int GameAreaGui::OnEnterButtons(uint8_t flags)
{
    if (!settlementPending_)
        return 0;
    heldEnterButtons_ |= flags;
    return 1;
}

int GameAreaGui::OnCloseCountdown(int32_t)
{
    // The stay is over: the table and the settlement stay on the screen as
    // they are, but nothing on them takes a move any more. The settlement's
    // friend buttons and the agree button show greyed.
    if (GameTableClient* client = GetTableClient())
        client->EndPlay();
    for (GUI* button : endFriendButtons_)
        if (button != nullptr && button->IsKindOf(&uiButton::kRuntimeClass))
            static_cast<uiButton*>(button)->SetEnabled(0);
    if (agreeButton_ != nullptr && agreeButton_->IsKindOf(&uiButton::kRuntimeClass))
        static_cast<uiButton*>(agreeButton_)->SetEnabled(0);
    return 0;
}
