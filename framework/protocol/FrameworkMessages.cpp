#include "framework/protocol/FrameworkMessages.h"

#include <cstring>

#include "framework/protocol/RecordText.h"

namespace {

template <class R>
void Zero(R& record)
{
    std::memset(&record, 0, sizeof record);
}

} // namespace

void ReadRoomChatLine(InputStream& in, RoomChatLine& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.flags = in.ReadByte();
    out.value1 = in.ReadByte();
    out.value2 = in.ReadByte();
    out.value3 = in.ReadU32();
    out.colour = in.ReadU32();
    ReadRecordText(in, out.name);
    ReadRecordText(in, out.message);
}

void ReadRoomPlace(InputStream& in, RoomPlaceRecord& out)
{
    Zero(out);
    out.value1 = in.ReadU32();
    out.value2 = in.ReadU32();
    out.value3 = in.ReadU16();
    out.value4 = in.ReadU16();
    out.value5 = in.ReadU16();
    out.value6 = in.ReadU16();
}

void ReadUserListColumns(InputStream& in, UserListColumns& out)
{
    Zero(out);
    out.count = in.ReadByte();
    // The panel walks `count` entries of both 64-byte arrays.
    if (out.count > UserListColumns::kMaxColumns)
        throw agproexception();
    char codes[64];
    char widths[64];
    std::memset(codes, 0, sizeof codes);
    std::memset(widths, 0, sizeof widths);
    ReadRecordText(in, codes);
    ReadRecordText(in, widths);
    std::memcpy(out.codes, codes, sizeof codes);
    std::memcpy(out.widths, widths, sizeof widths);
}

void ReadPlayerStatus(InputStream& in, PlayerStatus& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.state = in.ReadByte();
}

void ReadPlayerChange(InputStream& in, PlayerIdValue& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.value = in.ReadByte();
}

void ReadPlayerLeft(InputStream& in, PlayerLeftRecord& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.text);
}

void ReadPlayerValue(InputStream& in, PlayerIdValue& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.value = in.ReadU32();
}

void ReadPlayerValues(InputStream& in, PlayerValuesRecord& out)
{
    Zero(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    for (uint32_t& v : out.values)
        v = in.ReadU32();
}

void ReadSixValues(InputStream& in, SixValues& out)
{
    Zero(out);
    for (uint32_t& v : out.values)
        v = in.ReadU32();
}

void ReadPlayerCard(InputStream& in, PlayerCardRecord& out)
{
    Zero(out);
    ReadRecordText(in, out.text1);
    out.value1 = in.ReadU32();
    ReadRecordText(in, out.text2);
    ReadRecordText(in, out.text3);
    out.value2 = in.ReadU32();
}

void ReadPlayerNote(InputStream& in, PlayerNoteRecord& out)
{
    Zero(out);
    for (uint32_t& v : out.values)
        v = in.ReadU32();
    out.flag = in.ReadByte();
}

void ReadAdvertisement(InputStream& in, AdvertisementRecord& out)
{
    Zero(out);
    out.place = in.ReadByte();
    ReadRecordText(in, out.url);
}

void ReadReportedKeywords(InputStream& in, ReportedKeywordsRecord& out)
{
    Zero(out);
    ReadRecordText(in, out.text);
}
