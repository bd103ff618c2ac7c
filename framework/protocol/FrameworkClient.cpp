/*
 * Routes what the game server sends to the client's window and to the game. PacketFromServer
 * splits records by sub-id into text commands, framework messages and game data; text commands
 * also arrive as extra data, and both sources meet in ParseTextCommand. For text commands, chat
 * lines and enter buttons the game is asked first, and a non-zero answer replaces the client's own
 * handling. GetGameGui may give null, so each use checks it. SendGameData and SendTextCommand
 * build the records for the other direction.
 */
#include "framework/protocol/FrameworkClient.h"

#include <cstring>

#include "engine/LogFile.h"
#include "framework/protocol/RoomRecords.h"
#include "framework/protocol/SystemText.h"
#include "framework/protocol/TextCommand.h"
#include "platform/TextCodec.h"
#include "table/client/InputStream.h"
#include "ui/controls/StrUtil.h"

namespace {

constexpr uint32_t kSystemLineRed = 0xFFFF0000;
constexpr uint32_t kErrorInfoYellow = 0xFFFFFF00;

// The text-command keys, compared exactly in this order; the first match wins.
struct TextCommandVerb {
    const char* key;
    // The handlers share one signature so that a single loop can call them; ParseTextCommand
    // ignores the int they answer.
    int (FrameworkClient::*operation)(const std::string&);
};

// A key listed with SpareTextCommand counts as known, so it is not logged as an unknown command.
// Keys must match whole: "TIME" does not reach the "TIM" entry.
constexpr TextCommandVerb kTextCommandVerbs[] = {
    {"TIM", &FrameworkClient::SetMatchTime},
    {"AD", &FrameworkClient::SetMatchAd},
    {"ALP", &FrameworkClient::SetMatchPlayerCountText},
    {"PR", &FrameworkClient::SetMatchPromotionCount},
    {"OI", &FrameworkClient::SetMatchPlayerValues},
    {"CO", &FrameworkClient::PrintSystemText},
    {"UTS", &FrameworkClient::SetMatchScoreCount},
    {"UL", &FrameworkClient::SpareTextCommand},
    {"RKL", &FrameworkClient::SpareTextCommand},
    {"PL", &FrameworkClient::SpareTextCommand},
    {"MI", &FrameworkClient::SetMatchInfoTexts},
    {"WS", &FrameworkClient::ShowMatchMessage},
    {"OT", &FrameworkClient::ShowMatchOutAndClose},
    {"FI", &FrameworkClient::SpareTextCommand},
    {"BASECFG", &FrameworkClient::StartMatchRestTime},
    {"REST", &FrameworkClient::ShowMatchRestButtons},
    {"BLOOD", &FrameworkClient::ShowMatchContinueButton},
    {"UGI", &FrameworkClient::SpareTextCommand},
    {"AW", &FrameworkClient::ShowMatchAward},
};

// Controls hidden when a game starts.
constexpr const char* kHiddenAtGameStart[] = {
    "KW_BTN_START_GAME",      "KW_BTN_CHANGE_SEAT",   "KW_MATCH_REST_TIME",
    "KW_MATCH_BTN_BU_CHONG",  "KW_MATCH_BTN_CHONG_ZHI", "KW_MATCH_BTN_JI_XU",
    "KW_MATCH_BTN_LI_KAI",    "KW_MATCH_DIPLOMA",     "KW_MATCH_FAILURE",
};

// The controls of advertisement places 0, 1 and 2.
constexpr const char* kAdControls[] = {"KW_RIGHT_BAR_AD", "KW_TITLE_BAR_AD", "KW_GAME_CENTER_AD"};

} // namespace

// Each bit shows one button, so flags of 3 show both. A clear bit leaves its button as it is
// rather than hiding it, and the layout is redone in either case.
void FrameworkClient::ShowEnterButtons(uint8_t flags)
{
    if (flags & 1)
        ShowEnableControl("KW_BTN_START_GAME", 1, 1);
    if (flags & 2)
        ShowEnableControl("KW_BTN_CHANGE_SEAT", 1, 1);
    LayoutControl("", "KW_BUFFER_ENTER_BTNS");
}

// --- Reporting overrides ---

void FrameworkClient::OnConnectState(int state)
{
    // Recomputed on each report, so any state other than connected clears it, including those that
    // print nothing here.
    connected_ = state == kConnectStateConnected;
    if (state == kConnectStateFailed) {
        PrintSystemLine(kSystemLineRed, "【系统提示】连接游戏服务器失败！");
        CloseClient(10);
    } else if (state == kConnectStateClosed) {
        PrintSystemLine(kSystemLineRed, "【系统提示】与游戏服务器连接断开！");
        CloseClient(10);
    }
}

void FrameworkClient::GetClientVersion(uint32_t& version)
{
    // With no game, version keeps the value the caller put in.
    if (GameStreamGui* game = GetGameGui())
        game->GetClientVersion(version);
}

void FrameworkClient::OnLoginResult(uint8_t result)
{
    // Zero is the successful result; any other value shows the message and closes the client.
    if (result == 0)
        return;
    ShowMessageBox("登录游戏服务器失败", "提示");
    CloseClient(0);
}

void FrameworkClient::OnPrintErrorInfo(const std::string& text)
{
    PrintSystemLine(kErrorInfoYellow, FormatSystemLine("OnPrintErrorInfo(): %s", text.c_str()));
}

void FrameworkClient::OnPlayerLeave()
{
    CloseClient(10);
}

void FrameworkClient::OnPacketGameExtraData(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    char text[2048];
    ReadExtraDataText(in, text);
    ParseTextCommand(text);
}

// --- Game stream ---

void FrameworkClient::PacketFromServer(uint16_t subId, const uint8_t* data, uint16_t size)
{
    // Sub-id 0 is a text command, 1 to 255 a framework message, and 256 upward belongs to the
    // game.
    if (subId == 0) {
        // The text runs to its first zero, never past the record's size.
        const char* text = data != nullptr ? reinterpret_cast<const char*>(data) : "";
        // The std::string copy adds the closing zero that ParseTextCommand needs and the record
        // may lack. Null data becomes an empty text.
        ParseTextCommand(std::string(text, data != nullptr ? strnlen(text, size) : 0).c_str());
        return;
    }
    if (subId <= 255) {
        // The readers throw on a malformed record. Catching here drops that one message and lets
        // the records after it be handled.
        try {
            OnFrameworkMessage(subId, data, size);
        } catch (const biosexception& e) {
            WriteLog(kLogToFile, "FrameworkClient => framework message %u dropped: it ends early (code %d)",
                     static_cast<unsigned>(subId), static_cast<int>(e.code));
        } catch (const agproexception&) {
            WriteLog(kLogToFile, "FrameworkClient => framework message %u dropped: a text or count is over its limit",
                     static_cast<unsigned>(subId));
        }
        return;
    }
    if (GameStreamGui* game = GetGameGui()) {
        game->OnGameStream(subId, data, size);
        return;
    }
    // Reached for game data that arrives while there is no game; it is logged and dropped.
    WriteLog(kLogToFile, "PacketFromServer => ID:%d, SIZE:%d", static_cast<int>(subId), static_cast<int>(size));
}

int FrameworkClient::SendGameData(uint16_t subId, const void* data, size_t size)
{
    // Runs before the size is narrowed to 16 bits and before the copy into the record's fixed
    // array. Sub-ids up to 256 are refused, so game data cannot pass for a text command or a
    // framework message.
    if (subId <= 256 || data == nullptr || size == 0 || size > kMaxGameStreamData)
        return 0;
    GameStreamRecord record{};
    record.subId = subId;
    record.size = static_cast<uint16_t>(size);
    std::memcpy(record.data, data, size);
    return SendGameStream(record);
}

int FrameworkClient::SendTextCommand(const char* text)
{
    if (text == nullptr)
        return 0;
    // The scan stops at the limit, so an overlong text is refused without being read to its end.
    // The longest text accepted is one byte below the limit, which leaves room for its zero.
    const size_t length = strnlen(text, kMaxGameStreamData);
    if (length >= kMaxGameStreamData)
        return 0;
    GameStreamRecord record{};
    record.subId = 0;
    // The size includes the closing zero, which comes from the zeroed record and not from the
    // copy: "OT" copies 2 bytes and sends a size of 3.
    record.size = static_cast<uint16_t>(length + 1);
    std::memcpy(record.data, text, length);
    return SendGameStream(record);
}

void FrameworkClient::ParseTextCommand(const char* text)
{
    if (text == nullptr)
        return;
    // The game sees the raw text before it is split, so it can take over a listed command as well
    // as add its own.
    if (GameStreamGui* game = GetGameGui(); game != nullptr && game->OnTextCommand(text) != 0)
        return;
    std::string key;
    std::string argument;
    // A text that does not split into key and argument is dropped without a log line.
    if (!SplitTextCommand(text, key, argument))
        return;
    for (const TextCommandVerb& verb : kTextCommandVerbs) {
        if (key == verb.key) {
            (this->*verb.operation)(argument);
            return;
        }
    }
    WriteLog(kLogToFile, "FrameworkClient => text command \"%s\" is not known; ignored",
             platform::GbkTruncate(key, 32).c_str());
}

int FrameworkClient::PrintSystemText(const std::string& text)
{
    GameStreamGui* game = GetGameGui();
    // The text goes in as an argument of "%s", so a percent sign sent by the server is printed and
    // not read as a format. Without a game the colour is 0.
    PrintSystemLine(game != nullptr ? game->GetSystemTextColour() : 0, FormatSystemLine("%s", text.c_str()));
    return 0;
}

int FrameworkClient::GetRoomPlace(RoomPlaceRecord& out) const
{
    // Gives a copy of the last place read from a kFmRoomPlace message; later messages do not
    // change the caller's record.
    out = roomPlace_;
    return 1;
}

// Compares whole keywords byte for byte, so case matters and a part of a keyword does not match.
bool FrameworkClient::IsListed(const std::string& keyword) const
{
    for (const std::string& listed : reportedKeywords_)
        if (listed == keyword)
            return true;
    return false;
}

std::string FrameworkClient::ComposeEmotionLine(const char* name, const char* message)
{
    return std::string(name) + message;
}

// --- Framework messages ---

void FrameworkClient::OnFrameworkMessage(uint16_t subId, const uint8_t* data, uint16_t size)
{
    // One stream walks the record from its start. A case that acts on a record reads it first, so
    // a read that throws leaves before the action starts.
    InputStream in(data, size);
    switch (subId) {
    case kFmRoomChatLine: {
        RoomChatLine line;
        ReadRoomChatLine(in, line);
        OnRoomChatLineMessage(line);
        break;
    }
    case kFmRoomPlace: ReadRoomPlace(in, roomPlace_); break;
    case kFmUserListColumns: {
        UserListColumns columns;
        ReadUserListColumns(in, columns);
        SetUserListColumns(columns.codes, columns.widths, columns.count);
        break;
    }
    case kFmPlayerRecord: {
        PlayerRecord record;
        ReadPlayerRecord(in, record);
        // Records and statuses share one handler; the null argument tells it which of the two did
        // not come with this message.
        OnPlayerRecord(record.nid, record.bid, &record, nullptr);
        break;
    }
    case kFmPlayerStatus: {
        PlayerStatus status;
        ReadPlayerStatus(in, status);
        OnPlayerRecord(status.nid, status.bid, nullptr, &status);
        break;
    }
    case kFmPlayerChange: {
        PlayerIdValue change;
        ReadPlayerChange(in, change);
        // Keeps the low 8 bits of the value: 259 would arrive as 3.
        OnPlayerChanged(change.nid, change.bid, static_cast<uint8_t>(change.value));
        break;
    }
    case kFmPlayerLeft: {
        PlayerLeftRecord left;
        ReadPlayerLeft(in, left);
        OnPlayerLeft(left.nid, left.bid, left.text);
        break;
    }
    case kFmPlayerValue: {
        PlayerIdValue value;
        ReadPlayerValue(in, value);
        OnPlayerArrived(value.nid, value.bid, value.value);
        break;
    }
    case kFmPlayerValues: {
        PlayerValuesRecord values;
        ReadPlayerValues(in, values);
        OnPlayerMessage9(values.nid, values.bid, values.values);
        break;
    }
    case kFmGameStarted:
        // The value is not used, but reading it first means a message too short to hold it throws
        // before the game counts as started.
        in.ReadU32();
        gameInProgress_ = true;
        StopMatchRestTime();
        for (const char* keyword : kHiddenAtGameStart)
            ShowControl(keyword, 0, 0);
        HideMatchNormal();
        break;
    case kFmGameEnded:
        in.ReadU32();
        gameInProgress_ = false;
        break;
    case kFmSixValues12:
    case kFmSixValues13: {
        SixValues six;
        ReadSixValues(in, six);
        // The first four values are passed in reverse and the last two in place: 1, 2, 3, 4, 5, 6
        // on the wire reach the game as 4, 3, 2, 1, 5, 6. Both messages use this order and differ
        // in the method called.
        const uint32_t* v = six.values;
        if (GameStreamGui* game = GetGameGui()) {
            if (subId == kFmSixValues12)
                game->OnFrameworkMessage12(v[3], v[2], v[1], v[0], v[4], v[5]);
            else
                game->OnFrameworkMessage13(v[3], v[2], v[1], v[0], v[4], v[5]);
        }
        break;
    }
    case kFmPlayerCard: {
        PlayerCardRecord card;
        ReadPlayerCard(in, card);
        break;
    }
    case kFmPlayerNote: {
        PlayerNoteRecord note;
        ReadPlayerNote(in, note);
        break;
    }
    case kFmEnterButtons: {
        const uint8_t flags = in.ReadByte();
        // The standard buttons are shown when there is no game or when it answers 0; otherwise the
        // game has dealt with the flags itself.
        if (GameStreamGui* game = GetGameGui(); game == nullptr || game->OnEnterButtons(flags) == 0)
            ShowEnterButtons(flags);
        break;
    }
    case kFmAdvertisement: {
        AdvertisementRecord ad;
        ReadAdvertisement(in, ad);
        OnAdvertisement(ad);
        break;
    }
    case kFmReportedKeywords: {
        ReportedKeywordsRecord keywords;
        ReadReportedKeywords(in, keywords);
        // Each message replaces the whole list, so an empty text leaves no keywords and IsListed
        // then answers false.
        reportedKeywords_.clear();
        if (keywords.text[0] != '\0')
            StrUtil::Split(keywords.text, ",", reportedKeywords_);
        break;
    }
    case 14: break;  // a message this client takes and ignores
    default:
        // 20-255: no such message; the stream goes on.
        WriteLog(kLogToFile, "FrameworkClient => framework message %u is not known; ignored",
                 static_cast<unsigned>(subId));
        break;
    }
}

void FrameworkClient::OnRoomChatLineMessage(const RoomChatLine& line)
{
    if (GameStreamGui* game = GetGameGui();
        game != nullptr && game->OnRoomChatLine(line.nid, line.bid, line.name, line.message, line.colour, line.flags) != 0)
        return;
    std::string text;
    // The bits are tested in order and the lowest set one decides: flags of 3 are treated as 1,
    // and flags of 6 as 2.
    if (line.flags & 1) {
        text = std::string(line.name) + line.message;
    } else if (line.flags & 2) {
        text = std::string(line.name) + line.message;
        // A non-zero answer means the line was taken as moving text and is not printed in the chat
        // as well; on 0 it falls back to the chat.
        if (AddMatchMovingText(text) != 0)
            return;
    } else if (line.flags & 4) {
        text = ComposeEmotionLine(line.name, line.message);
        // Both ids at zero send the line to the moving text too. Here the answer is ignored, so
        // the line is printed in the chat either way.
        if (line.bid == 0 && line.nid == 0)
            AddMatchMovingText(text);
    } else {
        text = std::string(line.name) + line.message;
    }
    PrintChatLine(line.colour, text);
}

void FrameworkClient::OnAdvertisement(const AdvertisementRecord& ad)
{
    // Keeps the index into kAdControls in range. Places 0 and 1 open the address in a frame view,
    // while place 2 goes through the game below.
    if (ad.place > 2)
        return;
    if (ad.place < 2) {
        NavigateFrameView(kAdControls[ad.place], ad.url);
        return;
    }
    // An empty path means there is nowhere to put the centre advertisement, so neither the game
    // nor the window is told.
    const std::string path = PrepareCenterAdPath();
    if (path.empty())
        return;
    // The game gets the address and the path before the advertisement is shown; without a game it
    // is shown all the same.
    if (GameStreamGui* game = GetGameGui())
        game->OnCenterAd(ad.url, path.c_str());
    ShowCenterAd();
}
