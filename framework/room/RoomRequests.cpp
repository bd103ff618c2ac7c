// The room requests the framework sends for the game and its panels (social
// requests about a player, the blog post, sign-ups, chat, the room button)
// and the framework messages it writes on the game stream.
// A body that does not fit its bound is refused (logged, nothing sent).
#include <cinttypes>
#include <cstring>
#include <string>

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "framework/room/BlogPicture.h"
#include "framework/uiGameFramework.h"
#include "table/client/StreamExceptions.h"

namespace {

// Sends one request; 0 when its body does not fit the bound.
template <class Writer>
int SendRequest(ProtocolClient& client, uint16_t command, size_t bound, Writer&& write)
{
    try {
        client.SendPacket(command, bound, std::forward<Writer>(write));
        return 1;
    } catch (const biosexception&) {
        WriteLog(kLogToFile, "uiGameFramework => request %s refused: its body is over %zu bytes", CommandName(command),
                 bound);
        return 0;
    }
}

// The picture path as the server takes it, with "\" separators: relative to
// the executable's folder ("BufferImage\<time>.jpg") when it lies there.
// A picture saved elsewhere (the desktop) was copied into the screenshot
// folder before (PictureForPost), so the user's own folders never leave the
// machine; that folder lies outside the executable's folder only when that
// one cannot be written (an installed program's), and is then named whole,
// so the path posted is always one where the picture is.
std::string PicturePathForServer(const char* path)
{
    if (path == nullptr || *path == '\0')
        return {};
    std::string text = path;
    for (char& c : text)
        if (c == '/')
            c = '\\';
    std::string base = GetBaseDir();
    for (char& c : base)
        if (c == '/')
            c = '\\';
    if (!base.empty() && base.back() != '\\')
        base += '\\';
    if (text.compare(0, base.size(), base) == 0)
        return text.substr(base.size());
    return text;
}

} // namespace

int uiGameFramework::BtnToRoom(const char* keyword)
{
    if (keyword == nullptr)
        keyword = "";
    WriteLog(kLogToFile, "【BtnToRoom】key = %s", keyword);
    return SendRequest(*this, CMDT_GAME_BTNTOROOM, 128, [&](OutputStream& out) { out.WriteString(keyword); });
}

int uiGameFramework::ReqVipKickUser(uint32_t nid, uint32_t bid, const char* message)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    if (message == nullptr)
        message = "";
    WriteLog(kLogToFile, "【ReqVipKickUser】Name = %s, Msg = %s", player->GetNickname(), message);
    return SendRequest(*this, CMDT_REQVIPKICKUSER, 268, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteString(message);
    });
}

int uiGameFramework::ReqSendTwitterMsg(const char* text, const char* screenshot)
{
    const std::string post = text != nullptr ? text : "";
    // A picture outside the program's folder is copied into it first: the
    // server is told where it lies relative to that folder.
    const std::string picture = PicturePathForServer(PictureForPost(screenshot != nullptr ? screenshot : "").c_str());
    WriteLog(kLogToFile, "【微博提示】ReqSendTwitterMsg[%s][%s]!", post.c_str(), picture.c_str());
    return SendRequest(*this, CMDT_GAME_REQSENDTWITTERMSG, 1536, [&](OutputStream& out) {
        out.WriteString(post);
        out.WriteString(picture);
    });
}

int uiGameFramework::FriendOpMsg(uint32_t nid, uint32_t bid, const char* name, int32_t operation)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    const uint64_t number = static_cast<uint64_t>(player->PtNumber());
    WriteLog(kLogToFile, "【好友提示】FriendOpMsg[name = %s][ op = %d]!", player->GetNickname(), operation);
    return SendRequest(*this, CMDT_GAME_FRIENDOP, 280, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteString(name != nullptr ? name : "");
        out.WriteU32(static_cast<uint32_t>(operation));
        out.WriteU64(number);
    });
}

int uiGameFramework::ReqSignUp()
{
    WriteLog(kLogToFile, "【报名提示】ReqSignUp!");
    return SendRequest(*this, CMDT_GAME_REQSIGNUP, 0, [](OutputStream&) {});
}

int uiGameFramework::ReqMatchSignUp()
{
    const uint32_t match = GetMatchId();
    WriteLog(kLogToFile, "【比赛报名下一场】ReqMatchSignUp!, matchid = %d", static_cast<int>(match));
    return SendRequest(*this, CMDT_GAME_REQMATCHSIGNUP, 4, [&](OutputStream& out) { out.WriteU32(match); });
}

int uiGameFramework::ReqQueryFollowState(uint32_t nid, uint32_t bid)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    const std::string name = player->GetNickname();
    const uint64_t number = static_cast<uint64_t>(player->PtNumber());
    WriteLog(kLogToFile, "【关注提示】ReqQueryFollowState[name = %s]!", name.c_str());
    return SendRequest(*this, CMDT_GAME_REQQUERYFOLLOWSTATE, 144, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteString(name);
        out.WriteU64(number);
    });
}

int uiGameFramework::ReqGetUserRecent(uint32_t nid, uint32_t bid)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    const uint64_t number = static_cast<uint64_t>(player->PtNumber());
    WriteLog(kLogToFile, "【微博提示】ReqGetUserRecent[name = %s]!", player->GetNickname());
    return SendRequest(*this, CMDT_GAME_REQGETUSERRECENT, 16, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteU64(number);
    });
}

int uiGameFramework::ReqRelationForce(uint32_t nid, uint32_t bid, uint8_t operation)
{
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        return 0;
    const std::string name = player->GetNickname();
    const uint64_t number = static_cast<uint64_t>(player->PtNumber());
    WriteLog(kLogToFile, "【关注提示】ReqRelationForce[name = %s][ op = %d]!", name.c_str(), operation);
    return SendRequest(*this, CMDT_GAME_REQRELATIONFORCE, 152, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteU8(operation);
        out.WriteU64(number);
        out.WriteString(name);
    });
}

int uiGameFramework::ReqPlayerFaceFrame(uint32_t nid, uint32_t bid, uint32_t type)
{
    const uint32_t low = type & 0xFF;
    WriteLog(kLogToFile, "【头像提示】ReqPlayerFaceFrame[type = %d]!", static_cast<int>(low));
    return SendRequest(*this, CMDT_GAME_REQPLAYERFACE_FRAME, 12, [&](OutputStream& out) {
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteU32(low);
    });
}

int uiGameFramework::SendChatRequest(uint8_t kind, uint32_t colour, uint32_t bid, uint32_t nid, const char* text)
{
    return SendRequest(*this, CMDT_CHATMSG, 520, [&](OutputStream& out) {
        out.WriteU8(kind);
        out.WriteU32(colour);
        out.WriteU32(bid);
        out.WriteU32(nid);
        out.WriteString(text != nullptr ? text : "");
    });
}

// --- Framework messages on the game stream ---

namespace {

GameStreamRecord FrameworkRecord(uint16_t subId, std::initializer_list<uint32_t> values)
{
    GameStreamRecord record{};
    record.subId = subId;
    size_t at = 0;
    for (uint32_t v : values) {
        std::memcpy(record.data + at, &v, sizeof v);  // little-endian host
        at += sizeof v;
    }
    record.size = static_cast<uint16_t>(at);
    return record;
}

} // namespace

int uiGameFramework::RequestStart()
{
    KillTimer(kStartTimer);
    timer200Value_ = 0;
    uint32_t nid = 0, bid = 0;
    GetSelfId(&nid, &bid);
    return SendGameStream(FrameworkRecord(8, {bid, nid, 0}));
}

int uiGameFramework::SendFrameworkMessage12(uint32_t nidA, uint32_t bidA, uint32_t nidB, uint32_t bidB,
                                            uint32_t value1, uint32_t value2)
{
    if (FindPlayerById(nidA, bidA) == nullptr || FindPlayerById(nidB, bidB) == nullptr)
        return 0;
    return SendGameStream(FrameworkRecord(12, {bidB, nidB, bidA, nidA, value1, value2}));
}

int uiGameFramework::SendFrameworkMessage13(uint32_t nidA, uint32_t bidA, uint32_t nidB, uint32_t bidB,
                                            uint32_t value1, uint32_t value2)
{
    if (FindPlayerById(nidA, bidA) == nullptr || FindPlayerById(nidB, bidB) == nullptr)
        return 0;
    return SendGameStream(FrameworkRecord(13, {bidB, nidB, bidA, nidA, value1, value2}));
}

int uiGameFramework::SendFrameworkMessage14(uint32_t value1, uint32_t value2)
{
    return SendGameStream(FrameworkRecord(14, {value1, value2}));
}
