/*
 * Turns the body of a framework message into a fixed-size record, one reader per wire layout. The
 * stream keeps the read position, so the order of statements in a reader is the wire format and
 * can't be rearranged without changing the sender too. Records are filled in place, so after an
 * exception the caller may hold a partly filled one. Where a record carries both ids, bid comes
 * before nid, while the GUI operations take nid first.
 */
#include "framework/protocol/FrameworkMessages.h"

#include <cstring>

#include "framework/protocol/RecordText.h"

void ReadRoomChatLine(InputStream& in, RoomChatLine& out)
{
    ZeroRecord(out);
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
    ZeroRecord(out);
    out.value1 = in.ReadU32();
    out.value2 = in.ReadU32();
    out.value3 = in.ReadU16();
    out.value4 = in.ReadU16();
    out.value5 = in.ReadU16();
    out.value6 = in.ReadU16();
}

void ReadUserListColumns(InputStream& in, UserListColumns& out)
{
    ZeroRecord(out);
    out.count = in.ReadByte();
    // The panel walks `count` entries of both 64-byte arrays.
    if (out.count > UserListColumns::kMaxColumns)
        throw agproexception();
    // The record's arrays are uint8_t, so the texts are read into char buffers and copied over
    // byte for byte. Zeroing the buffers first keeps stack contents out of the positions a short
    // text leaves unwritten.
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
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.state = in.ReadByte();
}

// Consumes 9 bytes, where ReadPlayerValue consumes 12 into the same record type, because the value
// is a single byte here and is widened to 32 bits.
void ReadPlayerChange(InputStream& in, PlayerIdValue& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.value = in.ReadByte();
}

void ReadPlayerLeft(InputStream& in, PlayerLeftRecord& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.text);
}

void ReadPlayerValue(InputStream& in, PlayerIdValue& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    out.value = in.ReadU32();
}

void ReadPlayerValues(InputStream& in, PlayerValuesRecord& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    for (uint32_t& v : out.values)
        v = in.ReadU32();
}

// Keeps the six values in wire order; the different argument order of the GUI calls is left to the
// caller.
void ReadSixValues(InputStream& in, SixValues& out)
{
    ZeroRecord(out);
    for (uint32_t& v : out.values)
        v = in.ReadU32();
}

void ReadPlayerCard(InputStream& in, PlayerCardRecord& out)
{
    ZeroRecord(out);
    ReadRecordText(in, out.text1);
    out.value1 = in.ReadU32();
    ReadRecordText(in, out.text2);
    ReadRecordText(in, out.text3);
    out.value2 = in.ReadU32();
}

void ReadPlayerNote(InputStream& in, PlayerNoteRecord& out)
{
    ZeroRecord(out);
    for (uint32_t& v : out.values)
        v = in.ReadU32();
    out.flag = in.ReadByte();
}

void ReadAdvertisement(InputStream& in, AdvertisementRecord& out)
{
    ZeroRecord(out);
    out.place = in.ReadByte();
    ReadRecordText(in, out.url);
}

void ReadReportedKeywords(InputStream& in, ReportedKeywordsRecord& out)
{
    ZeroRecord(out);
    ReadRecordText(in, out.text);
}
