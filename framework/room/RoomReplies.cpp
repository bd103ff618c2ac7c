// The server's replies to the room requests. Each is offered to the game
// first; when the game leaves it, the framework applies its own handling.
#include <cinttypes>
#include <string>

#include "engine/LogFile.h"
#include "framework/uiGameFramework.h"

namespace {

// Reads a reply that names a player and resolves that player; null (with
// the misses logged) when the table has no such player.
template <class Reply>
PlayerInfo* ReadReply(const uiGameFramework& framework, const uint8_t* body, size_t length,
                      void (*read)(InputStream&, Reply&), Reply& reply, const char* ptnumidMiss, const char* idMiss)
{
    // Callers keep the filled reply after this returns, so the struct lives on their stack and is
    // only borrowed here. Any Reply type used must have bid, nid and ptnumid, since these three
    // decide which player is found.
    InputStream in(body, length);
    read(in, reply);
    return framework.ResolveReplyPlayer(reply.bid, reply.nid, reply.ptnumid, ptnumidMiss, idMiss);
}

} // namespace

// Tries the platform number first and falls back to the id pair, so a reply whose number is
// unknown can still find its player. The two format strings must match the arguments given here:
// ptnumidMiss takes one 64-bit integer, idMiss takes two ints, bid before nid.
PlayerInfo* uiGameFramework::ResolveReplyPlayer(uint32_t bid, uint32_t nid, uint64_t ptnumid,
                                                const char* ptnumidMiss, const char* idMiss) const
{
    // A reply without its platform number (or with 0) names its player by
    // the id pair only: a 0 would match the first player without a number.
    if (ptnumid != 0) {
        // The lookup wants the number as a low and a high half: 0x0000000200000005 is passed as 5
        // and 2.
        if (PlayerInfo* player = FindPlayerByPtNumId(static_cast<uint32_t>(ptnumid), static_cast<uint32_t>(ptnumid >> 32)))
            return player;
        WriteLog(kLogToFile, ptnumidMiss, static_cast<int64_t>(ptnumid));
    }
    // Reached with a zero number and also after a number that found nobody. The lookup takes nid
    // first, while the log line below prints bid first.
    PlayerInfo* player = FindPlayerById(nid, bid);
    if (player == nullptr)
        WriteLog(kLogToFile, idMiss, static_cast<int>(bid), static_cast<int>(nid));
    return player;
}

void uiGameFramework::OnPacketRespVipKickUser(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    const uint8_t flag = in.ReadByte();
    if (gameGui_ != nullptr)
        gameGui_->OnRespVipKickUser(flag);
    WriteLog(kLogToFile, "【OnPacketRespVipKickUser】flag = %d", flag);
}

// Only the game can show this message; without a game GUI the record is read and dropped.
void uiGameFramework::OnPacketPopupMsgBox(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    MsgRecord message;
    ReadMsgRecord(in, message);
    if (gameGui_ != nullptr)
        gameGui_->OnPopupMessage(message.title, message.message);
}

// The game sees the raw record first, and a nonzero answer means it has taken the line. Otherwise
// the framework builds the line itself: a prefix with the speaker, then the text with its emotion
// codes converted, printed in the colour the record carries.
void uiGameFramework::OnPacketChatMsg(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    ChatRecord chat;
    ReadChatRecord(in, chat);
    if (gameGui_ != nullptr && gameGui_->OnChatMessage(chat.nid, chat.bid, chat.kind, chat.colour, chat.text) != 0)
        return;
    // The prefix stays empty when the sender is not at the table or the kind is neither 0 nor 1.
    // For a sender called Ann, kind 0 starts the line with "Ann对你说:" and kind 1 with "Ann说:".
    std::string line;
    if (PlayerInfo* sender = FindPlayerById(chat.nid, chat.bid)) {
        if (chat.kind == 0)
            line = std::string(sender->GetNickname()) + "对你说:";
        else if (chat.kind == 1)
            line = std::string(sender->GetNickname()) + "说:";
    }
    ConvertEmotionCodes(line, chat.text);
    PrintChatLine(chat.colour, line);
}

void uiGameFramework::OnPacketRespSendTwitterMsg(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    BlogReply reply;
    ReadBlogReply(in, reply);
    // Result 2 brings its own text from the server. Other values log nothing, but the game still
    // gets the reply below.
    if (reply.result == 0)
        WriteLog(kLogToFile, "【微博提示】发送推特成功!");
    else if (reply.result == 1)
        WriteLog(kLogToFile, "【微博提示】发送推特失败!");
    else if (reply.result == 2)
        WriteLog(kLogToFile, "【微博提示】%s!", reply.message.message);
    // The game receives a pointer to a local record, valid only until the call returns; it must
    // copy what it wants to keep. The other replies passed this way follow the same rule.
    if (gameGui_ != nullptr)
        gameGui_->OnRespSendTwitterMsg(&reply, sizeof reply);
}

void uiGameFramework::RespFriendOp(const uint8_t* body, size_t length)
{
    FriendReply reply;
    PlayerInfo* player = ReadReply(*this, body, length, &ReadFriendReply, reply,
                                   "【好友提示】RespFriendOp,查无此玩家,ptnumid = %" PRId64 "!",
                                   "【好友提示】RespFriendOp,查无此玩家,bid = %d, nid = %d");
    if (player == nullptr)
        return;
    // The ids are copied out now so that nothing after the game's call has to read through the
    // player pointer.
    const uint32_t nid = player->GetNid();
    const uint32_t bid = player->GetBid();
    WriteLog(kLogToFile, "【好友提示】RespFriendOp,[%s](%d,%d)!", player->GetNickname(), kFriendOpQuery,
             static_cast<int>(reply.operation));
    if (reply.result == 0) {
        // The reply's own pair must name a player of the table.
        PlayerInfo* listed = FindPlayerById(reply.nid, reply.bid);
        // The player above may have been found by platform number while the reply's id pair names
        // nobody. In that case the handling ends here, before the game is told.
        if (listed == nullptr)
            return;
        // The relation is the low byte of the operation. It is stored before the row is set, so
        // the panel is handed a player that already has the new value.
        listed->SetRelation(static_cast<uint8_t>(reply.operation));
        panels_.SetRow(reply.nid, reply.bid, listed);
    }
    // Having no game GUI counts as "not taken". The sign is shown only for a successful reply that
    // the game left to the framework.
    const int taken = gameGui_ != nullptr ? gameGui_->OnRespFriendOp(&reply, sizeof reply) : 0;
    if (taken == 0 && reply.result == 0)
        ShowFriendSign(nid, bid);
}

void uiGameFramework::RespQueryFollowState(const uint8_t* body, size_t length)
{
    FollowStateReply reply;
    PlayerInfo* player = ReadReply(*this, body, length, &ReadFollowStateReply, reply,
                                   "【关注提示】RespQueryFollowState,查无此玩家,ptnumid = %" PRId64 "!",
                                   "【关注提示】RespQueryFollowState,查无此玩家,bid = %d, nid = %d");
    if (player == nullptr)
        return;
    WriteLog(kLogToFile, "【关注提示】RespQueryFollowState,与[%s]关系(%d)!", player->GetNickname(), reply.relation);
    // The follow state is stored whatever the game answers; only the refresh of the panel row
    // depends on that answer.
    player->SetFollow(reply.relation);
    const uint32_t nid = player->GetNid();
    const uint32_t bid = player->GetBid();
    if (gameGui_ != nullptr && gameGui_->OnRespQueryFollowState(&reply, sizeof reply) != 0)
        return;
    // Looked up again by id instead of reusing the pointer from before the game's call, so a
    // player who is gone by then is skipped.
    if (PlayerInfo* still = FindPlayerById(nid, bid))
        panels_.SetRow(nid, bid, still);
}

void uiGameFramework::RespGetUserRecent(const uint8_t* body, size_t length)
{
    RecentPostsReply reply;
    PlayerInfo* player = ReadReply(*this, body, length, &ReadRecentPostsReply, reply,
                                   "【微博提示】RespGetUserRecent,查无此玩家, ptnumid = %" PRId64 "!",
                                   "【微博提示】RespGetUserRecent,查无此玩家,bid = %d, nid = %d");
    if (player == nullptr)
        return;
    WriteLog(kLogToFile, "【微博提示】RespGetUserRecent,[%s][%s][%s]!", player->GetNickname(), reply.first,
             reply.second);
    const uint32_t nid = player->GetNid();
    const uint32_t bid = player->GetBid();
    if (gameGui_ != nullptr && gameGui_->OnRespGetUserRecent(&reply, sizeof reply) != 0)
        return;
    // Only the first of the two texts is shown at the face; the second goes no further than the
    // log and the game.
    SetFaceBlogText(nid, bid, reply.first);
}

void uiGameFramework::RespRelationForce(const uint8_t* body, size_t length)
{
    RelationReply reply;
    PlayerInfo* player = ReadReply(*this, body, length, &ReadRelationReply, reply,
                                   "【关注提示】RespRelationForce,查无此玩家,ptnumid = %" PRId64 "!",
                                   "【关注提示】RespRelationForce,查无此玩家,bid = %d, nid = %d");
    if (player == nullptr)
        return;
    WriteLog(kLogToFile, "【关注提示】RespRelationForce,[flag = %d]!", reply.result);
    const uint32_t nid = player->GetNid();
    const uint32_t bid = player->GetBid();
    if (gameGui_ != nullptr && gameGui_->OnRespRelationForce(&reply, sizeof reply) != 0)
        return;
    // This reply changes no stored state. The framework asks for the follow state again, whatever
    // the result was, and the answer to that request is stored by RespQueryFollowState.
    ReqQueryFollowState(nid, bid);
}

void uiGameFramework::RespSignup(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    SignUpReply reply;
    ReadSignUpReply(in, reply);
    // A sign-up names no player, so there is no lookup; the result is logged and handed to the
    // game, with no handling by the framework.
    WriteLog(kLogToFile, "【报名提示】RespSignup[%d][%d]!", reply.result, reply.second);
    if (gameGui_ != nullptr)
        gameGui_->OnRespSignUp(&reply, sizeof reply);
}

void uiGameFramework::OnPacketRspPlayerFaceFrame(const uint8_t* body, size_t length)
{
    InputStream in(body, length);
    FaceFrameRecord face;
    ReadFaceFrameRecord(in, face);
    IsInRoom(face.nid, face.bid, "a face frame");
    const int taken = gameGui_ != nullptr
                          ? gameGui_->OnRespPlayerFaceFrame(face.nid, face.bid, static_cast<int32_t>(face.frame), face.text)
                          : 0;
    // The framework sets the image itself only when the game is absent or answered 0.
    if (taken == 0)
        SetFaceImage(face.nid, face.bid, static_cast<int32_t>(face.frame), face.text);
    // Comes last, so the game hears that the frame is done after whichever side handled it.
    if (gameGui_ != nullptr)
        gameGui_->OnFaceFrameDone();
}
