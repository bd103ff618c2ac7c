// The tournament's text commands (clock, advertisement, counters, player
// values, information texts, banner, rest time and its buttons) and the
// diploma and failure panels a hint opens.
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/LogFile.h"
#include "engine/gui/uiTextCtrl.h"
#include "framework/room/ModuleRecords.h"
#include "framework/uiGameFramework.h"
#include "platform/TextCodec.h"
#include "ui/binding/UiCommandRecords.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiHtmlView.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiTextClock.h"

namespace {

std::vector<std::string> Pieces(const std::string& text, const char* delimiter)
{
    std::vector<std::string> pieces;
    StrUtil::Split(text, delimiter, pieces);
    return pieces;
}

constexpr MatchPanelRow kDiplomaRows[] = {
    {"KW_MATCH_DIPLOMA_NICKNAME", "NICKNAME"}, {"KW_MATCH_DIPLOMA_MATCHNAME", "MATCHNAME"},
    {"KW_MATCH_DIPLOMA_RANK", "RANK"},         {"KW_MATCH_DIPLOMA_PRIZE_0", "PRIZE0"},
    {"KW_MATCH_DIPLOMA_PRIZE_1", "PRIZE1"},    {"KW_MATCH_DIPLOMA_PRIZE_2", "PRIZE2"},
    {"KW_MATCH_DIPLOMA_YEAR", "YEAR"},         {"KW_MATCH_DIPLOMA_MONTH", "MONTH"},
    {"KW_MATCH_DIPLOMA_DAY", "DAY"},
};

constexpr MatchPanelRow kFailureRows[] = {
    {"KW_MATCH_FAILURE_RANK", "RANK"},
    {"KW_MATCH_FAILURE_PRIZE_0", "PRIZE0"},
    {"KW_MATCH_FAILURE_PRIZE_1", "PRIZE1"},
    {"KW_MATCH_FAILURE_PRIZE_2", "PRIZE2"},
};

} // namespace

int uiGameFramework::SetFrameText(const char* keyword, const std::string& text)
{
    auto* control = dynamic_cast<uiTextCtrl*>(FindControl("FW", keyword));
    if (control == nullptr)
        return 0;
    const std::string cut = platform::GbkTruncate(text, kUiTextSize - 1);
    control->SetText(cut.c_str(), 0);
    return 1;
}

int uiGameFramework::SetMatchTime(const std::string& text)
{
    int32_t values[3] = {0, 0, 0};
    const std::vector<std::string> pieces = Pieces(text, ":");
    if (pieces.size() == 1) {
        values[2] = std::atoi(pieces[0].c_str());
    } else if (pieces.size() == 2) {
        values[1] = std::atoi(pieces[0].c_str());
        values[2] = std::atoi(pieces[1].c_str());
    } else {
        for (size_t i = 0; i < 3 && i < pieces.size(); ++i)
            values[i] = std::atoi(pieces[i].c_str());
    }
    if (auto* clock = dynamic_cast<uiTextClock*>(FindControl("FW", "KW_MATCH_TIME")))
        clock->Start(values[0], values[1], values[2]);
    return 1;
}

int uiGameFramework::SetMatchAd(const std::string& text)
{
    if (text.empty())
        return 1;
    if (auto* view = dynamic_cast<uiHtmlView*>(FindControl("FW", "KW_MATCH_AD")))
        view->Navigate(text.c_str());
    return 1;
}

int uiGameFramework::SetMatchPlayerCountText(const std::string& text)
{
    // The layout may give this keyword a number (the player-count command's
    // form); then the text form is ignored.
    std::string joined;
    StrUtil::Join(Pieces(text, "'"), "/", joined);
    SetFrameText("KW_MATCH_PLAYER_COUNT", joined);
    return 1;
}

int uiGameFramework::SetMatchPromotionCount(const std::string& text)
{
    SetFrameText("KW_MATCH_PROM_COUNT", text);
    return 1;
}

int uiGameFramework::SetMatchScoreCount(const std::string& text)
{
    SetFrameText("KW_MATCH_SCORE_COUNT", text);
    return 1;
}

int uiGameFramework::SetMatchPlayerValues(const std::string& text)
{
    matchPlayerValues_ = text;
    ApplyMatchPlayerValues(1);
    RefreshMatchUserList();
    return 1;
}

int uiGameFramework::SetMatchInfoTexts(const std::string& text)
{
    for (const std::string& entry : Pieces(text, "'")) {
        const std::vector<std::string> parts = Pieces(entry, "#");
        if (parts.size() < 2)
            continue;
        const std::string keyword = "KW_MATCH_INFO" + parts[0];
        // A keyword that does not fit the UI command's field would address
        // a control of another name once cut.
        if (keyword.size() >= kUiKeywordSize) {
            WriteLog(kLogToFile, "uiGameFramework => MI: the keyword of %zu bytes is too long; entry skipped",
                     keyword.size());
            continue;
        }
        if (FindControl("", keyword.c_str()) != nullptr)
            SetControlText(keyword.c_str(), parts[1].c_str(), 0);
    }
    return 1;
}

int uiGameFramework::ShowMatchMessage(const std::string& text)
{
    const std::vector<std::string> pieces = Pieces(text, "'");
    if (pieces.size() >= 2)
        AddMatchMovingText(pieces[1]);
    return 1;
}

int uiGameFramework::ShowMatchOutAndClose(const std::string& text)
{
    AddMatchMovingText(text);
    CloseClient(10);
    return 1;
}

int uiGameFramework::ShowMatchAward(const std::string& text)
{
    AddMatchMovingText(text);
    return 1;
}

int uiGameFramework::StartMatchRestTime(const std::string& text)
{
    const std::vector<std::string> pieces = Pieces(text, "'");
    if (pieces.size() < 4)
        return 1;
    const int32_t seconds = StrUtil::ToInt(pieces[1]);
    if (auto* clock = dynamic_cast<uiTextClock*>(FindControl("", "KW_MATCH_REST_TIME"))) {
        clock->Start(0, seconds / 60, seconds % 60);
        // Start leaves the clock's visibility to its owner, and framework
        // message 10 hid it when the round's hands began: the person must
        // see the rest run down to choose in time, over the last hand's
        // settlement, which the game brings to the front when it shows.
        clock->Show(1);
        clock->BringToFront();
    }
    return 1;
}

void uiGameFramework::StopMatchRestTime()
{
    if (auto* clock = dynamic_cast<uiTextClock*>(FindControl("", "KW_MATCH_REST_TIME")))
        clock->Stop();
}

namespace {

// Stops a clock where it stands; it keeps showing (Stop would hide it).
void HaltClock(GUI* control)
{
    if (auto* clock = dynamic_cast<uiTextClock*>(control)) {
        const int shown = clock->IsVisible();
        clock->Stop();
        clock->Show(shown);
    }
}

} // namespace

void uiGameFramework::StopMatchClock() { HaltClock(FindControl("FW", "KW_MATCH_TIME")); }

void uiGameFramework::StopMatchClocks()
{
    StopMatchClock();
    HaltClock(FindControl("", "KW_MATCH_REST_TIME"));
}

int uiGameFramework::ShowMatchRestButtons(const std::string& text)
{
    const std::vector<std::string> pieces = Pieces(text, "'");
    if (pieces.size() < 6)
        return 1;
    const int32_t flags = StrUtil::ToInt(pieces[0]);
    if (flags % 10 > 0)
        ShowEnableControl("KW_MATCH_BTN_JI_XU", 1, 1);
    if (flags % 100 >= 10)
        ShowEnableControl("KW_MATCH_BTN_BU_CHONG", 1, 1);
    if (flags % 1000 >= 100)
        ShowEnableControl("KW_MATCH_BTN_LI_KAI", 1, 1);
    AddMatchMovingText(pieces[5]);
    PrintMatchSystemLine(pieces[5]);
    return 1;
}

int uiGameFramework::ShowMatchContinueButton(const std::string& text)
{
    const std::vector<std::string> pieces = Pieces(text, "'");
    if (pieces.size() < 3)
        return 1;
    const int32_t state = StrUtil::ToInt(pieces[0]);
    ShowEnableControl("KW_MATCH_BTN_JI_XU", 1, state == 0 ? 1 : 0);
    AddMatchMovingText(pieces[1]);
    return 1;
}

// --- Diploma and failure panels ---

int uiGameFramework::ShowMatchDiploma(const std::string& text)
{
    return ShowMatchPanel(text, kDiplomaRows, std::size(kDiplomaRows), "KW_MATCH_DIPLOMA");
}

int uiGameFramework::ShowMatchFailure(const std::string& text)
{
    return ShowMatchPanel(text, kFailureRows, std::size(kFailureRows), "KW_MATCH_FAILURE");
}

int uiGameFramework::ShowMatchPanel(const std::string& text, const MatchPanelRow* rows, size_t count, const char* panel)
{
    // "KEY=value" items; the first value of a key wins, other items are
    // ignored.
    std::map<std::string, std::string> values;
    for (const std::string& item : Pieces(text, ";")) {
        const std::vector<std::string> parts = Pieces(item, "=");
        if (parts.size() == 2)
            values.try_emplace(parts[0], parts[1]);
    }
    for (size_t i = 0; i < count; ++i) {
        const auto it = values.find(rows[i].key);
        if (it != values.end()) {
            SetControlText(rows[i].keyword, it->second.c_str(), 0);
            ShowControl(rows[i].keyword, 1, 0);
        } else {
            ShowControl(rows[i].keyword, 0, 0);
        }
    }
    ShowControl(panel, 1, 0);
    LayoutControl("", panel);
    // The tournament's last hand ends with its settlement, which the game
    // brings to the front of the game view when it shows and keeps until
    // the person is ready or the next hand starts: the result opened after
    // it lies over it.
    if (GUI* shown = FindControl("", panel))
        shown->BringToFront();
    return 1;
}
