#pragma once

#include <cstddef>
#include <cstdint>

#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

// The bodies of the handshake and of the room replies the framework reads.
// Every reader zeroes its record first (optional fields left unread stay 0)
// and throws biosexception or agproexception on a short body or an
// over-long text; the dispatch then drops the packet. Texts are kept with
// a terminator; each array is the text's capacity plus one.

// The message-box record carried by several replies.
struct MsgRecord {
    uint8_t kind;
    char title[101];
    char message[251];
    uint32_t value1;
    uint8_t flag;
    uint32_t value2;
    char third[101];
    uint8_t lastFlag;
};

// CMDT_RESPKEY: at most 32 key bytes (more throws biosexception 3).
struct KeyRecord {
    uint8_t length;
    uint8_t key[32];
};

// CMDT_RESPCHECKCLIENTVER: a MsgRecord follows for results 1, 2 and 3.
struct ClientVersionReply {
    uint8_t result;
    uint32_t value;
    MsgRecord message;
};

// What the login sends (filled from the launch block).
struct LoginRecord {
    uint32_t loginValue;
    uint32_t bid;
    uint32_t nid;
    char loginText[32];  // 32 bytes as they are, no terminator forced
};
constexpr size_t kLoginBodySize = 44;

// CMDT_CHATMSG from the server: the text takes up to 244 bytes in the
// one-byte length form and up to 500 in the two-byte form.
struct ChatRecord {
    uint8_t kind;  // 0 private, 1 public
    uint32_t colour;
    uint32_t bid;
    uint32_t nid;
    char text[501];
};

struct FaceFrameRecord {
    uint32_t bid;
    uint32_t nid;
    uint32_t frame;
    uint32_t value4;
    uint32_t value5;
    char text[212];
};

struct SignUpReply {
    uint8_t result;
    uint8_t second;
    uint32_t value1;
    uint32_t value2;
    uint8_t value3;
    uint32_t value4;
    uint32_t value5;
    MsgRecord message;  // when the result is 1
};

struct BlogReply {
    uint8_t result;
    MsgRecord message;  // when the result is 2
};

struct FriendReply {
    uint8_t result;
    uint32_t bid;
    uint32_t nid;
    char name[256];
    uint32_t operation;
    MsgRecord message;  // when the result is 2
    uint64_t ptnumid;   // when 8 bytes are left
};

struct FollowStateReply {
    uint32_t bid;
    uint32_t nid;
    char name[128];
    uint8_t relation;
    uint64_t ptnumid;
};

struct RecentPostsReply {
    uint32_t bid;
    uint32_t nid;
    char first[1024];
    char second[512];
    uint64_t ptnumid;
};

struct RelationReply {
    uint8_t result;
    uint32_t bid;
    uint32_t nid;
    MsgRecord message;  // when the result is 2
    uint64_t ptnumid;
};

void ReadMsgRecord(InputStream& in, MsgRecord& out);
void ReadKeyRecord(InputStream& in, KeyRecord& out);
void ReadClientVersionReply(InputStream& in, ClientVersionReply& out);
void WriteLoginRecord(OutputStream& out, const LoginRecord& login);
void ReadChatRecord(InputStream& in, ChatRecord& out);
void ReadFaceFrameRecord(InputStream& in, FaceFrameRecord& out);
void ReadSignUpReply(InputStream& in, SignUpReply& out);
void ReadBlogReply(InputStream& in, BlogReply& out);
void ReadFriendReply(InputStream& in, FriendReply& out);
void ReadFollowStateReply(InputStream& in, FollowStateReply& out);
void ReadRecentPostsReply(InputStream& in, RecentPostsReply& out);
void ReadRelationReply(InputStream& in, RelationReply& out);
// CMDT_GAME_EXTRA_DATA: one text of at most 2047 bytes.
void ReadExtraDataText(InputStream& in, char (&out)[2048]);
