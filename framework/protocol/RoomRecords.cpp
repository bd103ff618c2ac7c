/*
 * Converts packet bodies to and from fixed-size records, field by field in wire order, so the
 * order of the reads is the format and must not change. Each reader zeroes its record first and
 * then fills it from the stream; texts go through bounded reads. Some replies carry a nested
 * message only for certain results, and some end in a number that may be absent. Bad input throws
 * and can leave a record partly filled, so callers use it only after a normal return.
 */
#include "framework/protocol/RoomRecords.h"

#include <cstring>

#include "framework/protocol/RecordText.h"

namespace {

// Fits only as the last read of a body: with 8 bytes left it reads them, with 7 it leaves them and
// answers 0.
uint64_t ReadOptionalU64(InputStream& in)
{
    return in.Remaining() >= 8 ? in.ReadU64() : 0;
}

} // namespace

void ReadMsgRecord(InputStream& in, MsgRecord& out)
{
    ZeroRecord(out);
    out.kind = in.ReadByte();
    ReadRecordText(in, out.title);
    ReadRecordText(in, out.message);
    out.value1 = in.ReadU32();
    out.flag = in.ReadByte();
    out.value2 = in.ReadU32();
    ReadRecordText(in, out.third);
    out.lastFlag = in.ReadByte();
}

void ReadKeyRecord(InputStream& in, KeyRecord& out)
{
    ZeroRecord(out);
    const uint8_t n = in.ReadByte();
    // Checked before the copy, which would otherwise run past the end of out.key.
    if (n > sizeof out.key)
        throw biosexception(biosexception::kKeyTooLong);
    in.ReadBytes(out.key, n);
    out.length = n;
}

void ReadClientVersionReply(InputStream& in, ClientVersionReply& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    out.value = in.ReadU32();
    // Result 0 ends after these five bytes; reading a message there would throw for missing data.
    if (out.result >= 1 && out.result <= 3)
        ReadMsgRecord(in, out.message);
}

void WriteLoginRecord(OutputStream& out, const LoginRecord& login)
{
    // The whole field is sent, including what follows the text's end, so the body size does not
    // depend on the text.
    out.WriteBytes(login.loginText, sizeof login.loginText);
    out.WriteU32(login.bid);
    out.WriteU32(login.nid);
    out.WriteU32(login.loginValue);
}

void ReadChatRecord(InputStream& in, ChatRecord& out)
{
    ZeroRecord(out);
    out.kind = in.ReadByte();
    out.colour = in.ReadU32();
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    // The one-byte form is bounded apart from the two-byte form.
    if (in.PeekByte() != 255 && in.PeekByte() > 244)
        throw agproexception();
    // A first byte of 244 gets here and 245 to 254 has thrown; 255 marks the two-byte form,
    // bounded by the field size alone.
    in.ReadBoundedString(out.text, sizeof out.text);
}

void ReadFaceFrameRecord(InputStream& in, FaceFrameRecord& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.frame = in.ReadU32();
    out.value4 = in.ReadU32();
    out.value5 = in.ReadU32();
    ReadRecordText(in, out.text);
}

void ReadSignUpReply(InputStream& in, SignUpReply& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    out.second = in.ReadByte();
    out.value1 = in.ReadU32();
    out.value2 = in.ReadU32();
    out.value3 = in.ReadByte();
    out.value4 = in.ReadU32();
    out.value5 = in.ReadU32();
    if (out.result == 1)
        ReadMsgRecord(in, out.message);
}

void ReadBlogReply(InputStream& in, BlogReply& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    if (out.result == 2)
        ReadMsgRecord(in, out.message);
}

void ReadFriendReply(InputStream& in, FriendReply& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.name);
    out.operation = in.ReadU32();
    // The message lies before the optional number, so skipping it for result 2 would make its
    // first bytes pass for ptnumid. ReadRelationReply has the same order.
    if (out.result == 2)
        ReadMsgRecord(in, out.message);
    out.ptnumid = ReadOptionalU64(in);
}

void ReadFollowStateReply(InputStream& in, FollowStateReply& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.name);
    out.relation = in.ReadByte();
    out.ptnumid = ReadOptionalU64(in);
}

void ReadRecentPostsReply(InputStream& in, RecentPostsReply& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.first);
    ReadRecordText(in, out.second);
    out.ptnumid = ReadOptionalU64(in);
}

void ReadRelationReply(InputStream& in, RelationReply& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    if (out.result == 2)
        ReadMsgRecord(in, out.message);
    out.ptnumid = ReadOptionalU64(in);
}

void ReadExtraDataText(InputStream& in, char (&out)[2048])
{
    // out is a reference to the array, so sizeof is 2048 and not a pointer's size; the text may
    // take 2047 bytes.
    std::memset(out, 0, sizeof out);
    ReadRecordText(in, out);
}
