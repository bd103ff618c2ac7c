/*
 * Decodes a player record field by field in wire order, since its texts vary in length and the
 * bytes cannot be copied over the packed struct in one go. The record is zeroed first, then the
 * required fields are read, then the optional tail. Reordering any read shifts every field after
 * it.
 */
#include "framework/protocol/UserRecord.h"

#include <cstring>

#include "framework/protocol/RecordText.h"

namespace {

template <class T>
T ReadInt(InputStream& in)
{
    // The bytes are copied unswapped, so the little-endian values come out right on a
    // little-endian machine only.
    T v{};
    in.ReadBytes(&v, sizeof v);  // a missing required byte is biosexception 1
    return v;
}

// An optional field: 0 unless all its bytes are there.
template <class T>
T ReadOptional(InputStream& in)
{
    return in.Remaining() >= sizeof(T) ? ReadInt<T>(in) : T{};
}

} // namespace

void ReadPlayerRecord(InputStream& in, PlayerRecord& out)
{
    std::memset(&out, 0, sizeof out);
    UserRecord& u = out.user;
    out.bid = ReadInt<uint32_t>(in);
    out.nid = ReadInt<uint32_t>(in);
    ReadRecordText(in, u.Nickname);
    ReadRecordText(in, u.ptnumid);
    u.Sex = in.ReadByte();
    u.MemberLevel = ReadInt<int32_t>(in);
    u.Bank = ReadInt<int64_t>(in);
    u.Rights = ReadInt<int32_t>(in);
    u.Charm = ReadInt<int32_t>(in);
    u.Contribution = ReadInt<int32_t>(in);
    u.Ingots = ReadInt<int32_t>(in);
    u.Clan = ReadInt<int32_t>(in);
    u.Post = ReadInt<int16_t>(in);
    u.Face = ReadInt<int32_t>(in);
    u.TypeScore = ReadInt<int64_t>(in);
    u.Wealth = ReadInt<int64_t>(in);
    u.Score = ReadInt<int64_t>(in);
    u.GameBeans = ReadInt<int64_t>(in);
    u.Experience = ReadInt<int32_t>(in);
    u.Wins = ReadInt<int32_t>(in);
    u.Losses = ReadInt<int32_t>(in);
    u.Draws = ReadInt<int32_t>(in);
    u.Escapes = ReadInt<int32_t>(in);
    u.State = ReadInt<int16_t>(in);
    u.Seat = ReadInt<int16_t>(in);

    // Nothing marks which optional fields were sent: each check looks only at the bytes left, so a
    // sender can drop fields from the end but not from the middle.
    u.Client = ReadOptional<int32_t>(in);
    u.IpValue = ReadOptional<int32_t>(in);
    if (in.Remaining() >= 1)
        ReadRecordText(in, u.IpText);
    u.NetSpeed = ReadOptional<int16_t>(in);
    u.ClientType = ReadOptional<int32_t>(in);
    u.HardwareFlag = ReadOptional<int32_t>(in);
    u.SpareValue = ReadOptional<int32_t>(in);
    u.Robot = ReadOptional<int32_t>(in);
    u.Anonymous = ReadOptional<uint8_t>(in);
}
