// The tournament's room commands and panel: the player count, the match
// list (own user, room players, then everyone by rank), hints, the round
// information and the panel operations the text commands share.
#include <cinttypes>
#include <cstdio>
#include <string>

#include "engine/gui/uiTextCtrl.h"
#include "framework/protocol/SystemText.h"
#include "framework/room/MatchRecords.h"
#include "framework/room/ReadRecordBody.h"
#include "framework/uiGameFramework.h"
#include "ui/controls/StrUtil.h"
#include "ui/controls/uiListView.h"
#include "ui/controls/uiMessageBox.h"
#include "ui/controls/uiMovingText.h"
#include "ui/controls/uiNumber.h"
#include "ui/controls/uiPushButton.h"

namespace {

// Hint types OnPacketMatchHint tells apart; any other type opens the notice box with 0 seconds.
constexpr uint32_t kHintBanner = 5;
constexpr uint32_t kHintSignUp = 3;
// Sub-codes count only under kHintSignUp. Another value there just enables the sign-up button and
// prints the line.
constexpr uint32_t kSignUpHint = 0;
constexpr uint32_t kSignUpDiploma = 1;
constexpr uint32_t kSignUpFailure = 2;

// A list row per user: the whole 64-bit id, so users that share a low half
// keep rows of their own.
std::string RowKey(uint64_t id)
{
    // The longest 64-bit value, -9223372036854775808, takes 20 characters and a null. An id with
    // its top bit set gives a negative key, which is still unique.
    char key[24];
    std::snprintf(key, sizeof key, "%" PRId64, static_cast<int64_t>(id));
    return key;
}

} // namespace

// --- Room commands ---

void uiGameFramework::OnPacketMatchPlayerCount(const uint8_t* body, size_t length)
{
    // A matchId_ of 0 means no tournament was noted yet, so the first record clears nothing.
    const auto record = ReadRecordBody<MatchPlayerCountRecord>(body, length, ReadMatchPlayerCountRecord);
    // Another tournament than the last one the panel showed: its sign-up
    // opens on a panel cleared of that one.
    if (matchId_ != 0 && record.matchId != matchId_)
        ClearMatchPanel();
    // Must follow the clearing: ClearMatchPanel hides KW_MATCH_PLAYER_COUNT, and this call shows
    // it again.
    ShowMatchPlayerCount(static_cast<int32_t>(record.playerCount));
    matchId_ = record.matchId;
}

void uiGameFramework::OnPacketMatchPlayerInfo(const uint8_t* body, size_t length)
{
    matchUsers_.Apply(ReadRecordBody<MatchPlayerRecord>(body, length, ReadMatchPlayerRecord));
    // A burst of records rebuilds the list once, before the next frame.
    matchListDirty_ = true;
}

// Acts only on phase 0 of a player-info batch: the users held so far are dropped, so the records
// that follow build the list from nothing.
void uiGameFramework::OnBatchProtocol(const uint8_t* body, size_t length)
{
    const auto header = ReadRecordBody<BatchHeader>(body, length, ReadBatchHeader);
    if (header.phase != 0 || header.command != CMDT_MATCHPLAYERINFO)
        return;
    matchUsers_.Clear();
    if (auto* list = dynamic_cast<uiListView*>(MatchUserListControl()))
        list->RemoveAllRows();
    // With no users left, this hides the match list and shows the room's player list. It also
    // resets matchListDirty_, so a rebuild still pending from earlier records is dropped.
    RefreshMatchUserList();
}

void uiGameFramework::OnPacketMatchHint(const uint8_t* body, size_t length)
{
    const auto hint = ReadRecordBody<MatchHintRecord>(body, length, ReadMatchHintRecord);
    // A banner hint takes the notice box away, unless HideMatchNormal finds it counting down.
    if (hint.type == kHintBanner) {
        AddMatchMovingText(hint.text);
        HideMatchNormal();
    } else if (hint.type == kHintSignUp) {
        // Runs for every sub-code, so a diploma or failure hint brings the sign-up button back
        // too.
        ShowEnableControl("KW_BTN_MATCH_SIGN_UP", 1, 1);
        if (hint.subCode == kSignUpHint) {
            // The record's seconds count only when autoClose is exactly 1; otherwise the box is
            // given 0.
            ShowMatchNormal(hint.text, hint.autoClose == 1 ? hint.seconds : 0);
        } else if (hint.subCode == kSignUpDiploma || hint.subCode == kSignUpFailure) {
            // The result ends the tournament: its time stops.
            StopMatchClock();
            HideMatchNormal();
            if (hint.subCode == kSignUpDiploma)
                ShowMatchDiploma(hint.text);
            else
                ShowMatchFailure(hint.text);
            // Leaves before the system line: a result's text is the list of KEY=value items that
            // ShowMatchPanel splits up, not a sentence for the player.
            return;
        }
    } else {
        ShowMatchNormal(hint.text, 0);
    }
    PrintMatchSystemLine(hint.text);
}

void uiGameFramework::OnPacketMatchInfo(const uint8_t* body, size_t length)
{
    const auto info = ReadRecordBody<MatchInfoRecord>(body, length, ReadMatchInfoRecord);
    if (GUI* panel = FindControl("", "KW_MATCH_INFO"))
        panel->Show(1);
    CheckMatchRoundButton(static_cast<int32_t>(info.roundTotal), static_cast<int32_t>(info.currentRound));
    ShowMatchTurnCount(static_cast<int32_t>(info.turnCount));
    ShowMatchTurnName(info.roundName);
    ShowMatchOutName(info.eliminationName);
    ShowMatchOutRule(info.eliminationRule);
    // Both conditions are needed: a flag of 1 with a score of 0 announces nothing. The same text
    // goes to the banner and to the system lines.
    if (info.eliminationFlag == 1 && info.eliminationScore != 0) {
        const std::string text = FormatSystemLine("本局淘汰分为%d！", static_cast<int>(info.eliminationScore));
        AddMatchMovingText(text);
        PrintMatchSystemLine(text);
    }
}

// --- The match list ---

GUI* uiGameFramework::MatchUserListControl() { return FindControl("FW", "KW_MATCH_USER_LIST"); }

// Does the rebuild that OnPacketMatchPlayerInfo put off. RefreshMatchUserList resets the flag, so
// further calls do nothing until another record arrives.
void uiGameFramework::FlushMatchUserList()
{
    if (matchListDirty_)
        RefreshMatchUserList();
}

// Empties the list and writes it again in three passes: own user, room players, then everyone by
// rank. The last pass meets users of the first two again, but the key made from the id names the
// same row. Answers 0 in every case.
int uiGameFramework::RefreshMatchUserList()
{
    // Reset before the control is looked up, so a layout without this list does not start a
    // rebuild at every flush.
    matchListDirty_ = false;
    auto* list = dynamic_cast<uiListView*>(MatchUserListControl());
    if (list == nullptr)
        return 0;
    list->RemoveRows("");
    uint32_t ownNid = 0, ownBid = 0;
    const bool ownKnown = GetSelfId(&ownNid, &ownBid) != 0;
    // bid fills the high half and nid the low one: bid 1 and nid 2 give 4294967298. The cast has
    // to come before the shift, because a 32-bit value cannot be shifted by 32.
    const uint64_t ownId = static_cast<uint64_t>(ownBid) << 32 | ownNid;
    if (ownKnown)
        WriteMatchRow(list, ownId);
    for (const RoomPlayerRef& player : RoomPlayers())
        WriteMatchRow(list, static_cast<uint64_t>(player.bid) << 32 | player.nid);
    for (const MatchPlayerRecord* user : matchUsers_.ByRank()) {
        WriteMatchRow(list, user->Id());
        // The rank number changes only when the own user is among the tournament's users;
        // otherwise the number shown before stays.
        if (ownKnown && user->Id() == ownId)
            ShowMatchRank(user->rank);
    }
    // The list lies over the player list and names the room's players too:
    // one of the two shows, the tournament's while it has users.
    const int tournament = matchUsers_.Size() != 0 ? 1 : 0;
    list->Show(tournament);
    if (GUI* players = FindControl("FW", "KW_USER_LIST"))
        players->Show(tournament ? 0 : 1);
    return 0;
}

// Rewrites one user's cells without a rebuild. The rank number and the choice between the two
// lists stay as they are, and a user without a match record changes nothing.
int uiGameFramework::UpdateMatchUserRow(uint32_t nid, uint32_t bid)
{
    if (auto* list = dynamic_cast<uiListView*>(MatchUserListControl()))
        WriteMatchRow(list, static_cast<uint64_t>(bid) << 32 | nid);
    return 0;
}

void uiGameFramework::WriteMatchRow(GUI* list, uint64_t id)
{
    // Room players who are not in the tournament have no record and stop here, so they get no row.
    const MatchPlayerRecord* user = matchUsers_.Find(id);
    if (user == nullptr)
        return;
    const std::string key = RowKey(id);
    // The game decides how its sex code reads; without a game, only the character '1' counts as
    // male.
    const int isMale = gameGui_ != nullptr ? gameGui_->IsMale(user->sex) : (user->sex == '1' ? 1 : 0);
    // Shared by all number cells, each of which is handed on before the next overwrites it. A
    // 32-bit value needs at most 11 characters and a null; snprintf would cut anything beyond 15.
    char number[16];
    const auto cell = [&](const char* column, const char* text) { SetListCell(list, key.c_str(), column, text); };
    const auto numberCell = [&](const char* column, long long value) {
        std::snprintf(number, sizeof number, "%lld", value);
        cell(column, number);
    };
    numberCell("PM", user->rank);
    cell("NC", user->nickname);
    cell("SX", isMale ? "男" : "女");
    // The cast gives the low 32 bits a sign, so 0xFFFFFFFF is listed as -1.
    numberCell("JY", static_cast<int32_t>(user->valueJY));
    numberCell("JF", static_cast<int32_t>(user->valueJF));
    numberCell("SR", static_cast<int32_t>(user->valueSR));
    numberCell("WN", user->countWN);
    numberCell("LS", user->countLS);
    numberCell("PC", user->countPC);
    numberCell("ES", user->countES);
    cell("CT", ClientTypeName(user->clientType));
}

int uiGameFramework::SetListCell(GUI* list, const char* rowKey, const char* column, const char* text)
{
    if (auto* view = dynamic_cast<uiListView*>(list)) {
        ListViewCell cell;
        cell.column = column;
        cell.text = text;
        view->SetCell(rowKey, cell);
    }
    return 0;
}

// Reads the text kept by SetMatchPlayerValues: entries parted by ' and fields by #, a seat and
// then five values. "3#10#20#30#40#50" stores 10 to 50 for the player on room seat 2, and 40
// becomes the rank number if that is the own seat. The text is not consumed, so a later call can
// apply it to players who were not seated before.
int uiGameFramework::ApplyMatchPlayerValues(int notify)
{
    std::vector<std::string> entries;
    StrUtil::Split(matchPlayerValues_, "'", entries);
    for (const std::string& entry : entries) {
        std::vector<std::string> fields;
        StrUtil::Split(entry, "#", fields);
        // Fields past the sixth are ignored; an entry with fewer is dropped whole.
        if (fields.size() < 6)
            continue;
        // Seats count from 1 in the text and from 0 in the room, hence the minus one in the
        // lookup.
        const int32_t seat = StrUtil::ToInt(fields[0]);
        int32_t values[5];
        for (int i = 0; i < 5; ++i)
            values[i] = StrUtil::ToInt(fields[i + 1]);
        RoomPlayerRef player;
        if (!FindRoomPlayerBySeat(seat - 1, &player))
            continue;
        StoreMatchPlayerValues(player.nid, player.bid, values);
        RoomPlayerRef self;
        if (FindSelf(&self) && self.seat == player.seat)
            SetMatchRankNumber(values[3]);
        // Comes after the values are stored, so a game that reads them in this call finds the new
        // ones.
        if (notify != 0 && gameGui_ != nullptr)
            gameGui_->OnPlayerEnter(player.nid, player.bid, 0);
    }
    return 0;
}

// --- Panel operations ---

void uiGameFramework::PrintMatchSystemLine(const std::string& text)
{
    PrintSystemLine(gameGui_ != nullptr ? gameGui_->GetSystemTextColour() : 0, text);
}

int uiGameFramework::AddMatchMovingText(const std::string& text)
{
    auto* banner = dynamic_cast<uiMovingText*>(FindControl("", "KW_MATCH_MOVING_TEXT"));
    if (banner == nullptr)
        return 0;
    banner->AddText(text.c_str());
    // The banner tells about what is on the table: the settlement and the
    // result panels, which the game and the tournament bring to the front
    // when they open, must not hide it.
    banner->BringToFront();
    return 1;
}

// Sets the number without showing it: a rank that HideMatchPanels has hidden stays hidden until
// ShowMatchRank.
int uiGameFramework::SetMatchRankNumber(int32_t value)
{
    if (auto* rank = dynamic_cast<uiNumber*>(FindControl("", "KW_MATCH_RANK")))
        rank->SetNumber(value, 0, 0);
    return 1;
}

int uiGameFramework::ShowMatchRank(int32_t value)
{
    if (auto* rank = dynamic_cast<uiNumber*>(FindControl("", "KW_MATCH_RANK"))) {
        rank->Show(1);
        rank->SetNumber(value, 0, 0);
    }
    return 1;
}

int uiGameFramework::ShowMatchPlayerCount(int32_t count)
{
    // The layout may give this keyword a text (the ALP command's form);
    // then the number form is ignored.
    if (auto* number = dynamic_cast<uiNumber*>(FindControl("", "KW_MATCH_PLAYER_COUNT"))) {
        number->Show(1);
        number->SetNumber(count, 0, 0);
    }
    return 1;
}

// A box that is counting down is left to close by itself. HideMatchPanels makes no such exception.
void uiGameFramework::HideMatchNormal()
{
    auto* box = dynamic_cast<uiMessageBox*>(FindControl("", "KW_MATCH_NORMAL"));
    if (box != nullptr && !box->IsCountingDown())
        box->Show(0);
}

int uiGameFramework::ShowMatchNormal(const char* text, uint32_t seconds)
{
    auto* box = dynamic_cast<uiMessageBox*>(FindControl("", "KW_MATCH_NORMAL"));
    if (box == nullptr)
        return 0;
    // Called for 0 seconds too, so each notice states its own time instead of relying on the last
    // one's.
    box->StartAutoClose(seconds, 0);
    box->Show(1);
    // A notice (the next tournament's sign-up) may come while the last
    // hand's settlement is still up: it opens in front of it.
    box->BringToFront();
    SetControlText("KW_MATCH_NORMAL_TEXT", text, 0);
    // Comes after the text is set, so the layout pass works with the new content.
    LayoutControl("", "KW_MATCH_NORMAL");
    return 1;
}

// Hides the two result panels together with the four buttons offered beside them; the rest of the
// match panel stays.
int uiGameFramework::CloseMatchResult()
{
    for (const char* keyword : {"KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE", "KW_MATCH_BTN_JI_XU", "KW_MATCH_BTN_BU_CHONG",
                                "KW_MATCH_BTN_LI_KAI", "KW_MATCH_BTN_CHONG_ZHI"})
        ShowControl(keyword, 0, 0);
    return 1;
}

// Leaves KW_MATCH_INFO, the number form of the turn count and the moving text alone;
// ClearMatchPanel deals with those.
int uiGameFramework::HideMatchPanels()
{
    for (const char* keyword :
         {"KW_MATCH_PLAYER_COUNT", "KW_MATCH_RANK", "KW_MATCH_NORMAL", "KW_MATCH_DIPLOMA", "KW_MATCH_FAILURE",
          "KW_MATCH_TURN_BTN_HAIXUAN", "KW_MATCH_TURN_BTN_FUSAI", "KW_MATCH_TURN_BTN_JUESAI",
          "KW_MATCH_TURN_COUNT_TEXT", "KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_OUT_RULE_TEXT", "KW_MATCH_OUT_NAME_TEXT"})
        ShowControl(keyword, 0, 0);
    return 1;
}

// Resets everything that belongs to one tournament, except matchId_, which the caller replaces
// afterwards.
int uiGameFramework::ClearMatchPanel()
{
    HideMatchPanels();
    ShowControl("KW_MATCH_INFO", 0, 0);
    ShowControl("KW_MATCH_TURN_COUNT", 0, 0);
    // Hiding a control does not empty it, so old texts would return with the next show. The
    // promotion and score counts are not hidden here at all, so emptying them is what removes the
    // old values.
    for (const char* keyword : {"KW_MATCH_TURN_NAME_TEXT", "KW_MATCH_OUT_NAME_TEXT", "KW_MATCH_OUT_RULE_TEXT",
                                "KW_MATCH_TURN_COUNT_TEXT", "KW_MATCH_PROM_COUNT", "KW_MATCH_SCORE_COUNT"})
        SetControlText(keyword, "", 0);
    // The last tournament's notices (its end, the choice of the next) would
    // glide on for seconds over the new one's first hand.
    if (auto* banner = dynamic_cast<uiMovingText*>(FindControl("", "KW_MATCH_MOVING_TEXT")))
        banner->RemoveAll();
    // The list gives its place back to the room's player list until the
    // new tournament's users come.
    matchUsers_.Clear();
    if (auto* list = dynamic_cast<uiListView*>(MatchUserListControl()))
        list->RemoveAllRows();
    // Needs matchUsers_ cleared first, since the user count decides which of the two lists shows.
    RefreshMatchUserList();
    return 1;
}

// Picks the button by position, not by number. With 5 rounds, round 1 checks the first button,
// round 5 the final one and rounds 2 to 4 the middle one. With 2 rounds the first button is passed
// over, and a single round checks the final one whatever current says. Answers 0 when nothing was
// checked, as for a total of 0.
int uiGameFramework::CheckMatchRoundButton(int32_t total, int32_t current)
{
    auto* first = dynamic_cast<uiPushButton*>(FindControl("", "KW_MATCH_TURN_BTN_HAIXUAN"));
    auto* middle = dynamic_cast<uiPushButton*>(FindControl("", "KW_MATCH_TURN_BTN_FUSAI"));
    auto* final = dynamic_cast<uiPushButton*>(FindControl("", "KW_MATCH_TURN_BTN_JUESAI"));
    uiPushButton* checked = nullptr;
    if (total == 1) {
        checked = final;
    } else if (total == 2) {
        if (middle != nullptr && final != nullptr)
            checked = current == 1 ? middle : current == 2 ? final : nullptr;
    } else if (total >= 3) {
        // All three buttons must exist, even though one gets checked; a layout that lacks one
        // leaves the marks unchanged.
        if (first != nullptr && middle != nullptr && final != nullptr)
            checked = current == 1 ? first : current == total ? final : middle;
    }
    if (checked == nullptr)
        return 0;
    checked->SetChecked(1);
    return 1;
}

// Fills both forms a layout may offer, the text and the number, and shows the number only if its
// control really is a uiNumber.
int uiGameFramework::ShowMatchTurnCount(int32_t count)
{
    const std::string text = std::to_string(count);
    ShowMatchText("KW_MATCH_TURN_COUNT_TEXT", text.c_str());
    if (auto* number = dynamic_cast<uiNumber*>(FindControl("", "KW_MATCH_TURN_COUNT"))) {
        number->SetNumber(count, 0, 0);
        ShowControl("KW_MATCH_TURN_COUNT", 1, 0);
        LayoutControl("", "KW_MATCH_TURN_COUNT");
    }
    return 1;
}

// Text first, then show, then layout, so the layout pass meets a visible control with its final
// text.
int uiGameFramework::ShowMatchText(const char* keyword, const char* text)
{
    SetControlText(keyword, text, 0);
    ShowControl(keyword, 1, 0);
    LayoutControl("", keyword);
    return 1;
}

// HideMatchPanels hides the controls of these three, so setting the text alone would not bring
// them back.
int uiGameFramework::ShowMatchTurnName(const char* text) { return ShowMatchText("KW_MATCH_TURN_NAME_TEXT", text); }
int uiGameFramework::ShowMatchOutName(const char* text) { return ShowMatchText("KW_MATCH_OUT_NAME_TEXT", text); }
int uiGameFramework::ShowMatchOutRule(const char* text) { return ShowMatchText("KW_MATCH_OUT_RULE_TEXT", text); }
