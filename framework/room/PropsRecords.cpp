/*
 * Translates the props commands between wire bytes and fixed-size records. A reader zeroes its
 * record and then takes the fields in wire order, so the order of the statements is the packet
 * format and must not be rearranged. A list arrives as a one-byte count followed by its items, and
 * the count passes ReadCount before the array is written.
 */
#include "framework/room/PropsRecords.h"

#include "framework/protocol/RecordText.h"

namespace {

// A list count read from the wire; a count above the record's room refuses
// the packet rather than cut the list, so the store never keeps half a list.
uint8_t ReadCount(InputStream& in, size_t room)
{
    const uint8_t n = in.ReadByte();
    // A count equal to the room passes: 10 timed props fit, 11 throw.
    if (n > room)
        throw agproexception();
    return n;
}

// Ids and values alternate on the wire, id first, and are split into two parallel arrays. The
// caller must have bounded n by the arrays' size.
void ReadPairs(InputStream& in, uint8_t n, uint32_t* ids, uint32_t* values)
{
    for (uint8_t i = 0; i < n; ++i) {
        ids[i] = in.ReadU32();
        values[i] = in.ReadU32();
    }
}

} // namespace

void ReadPropsDataRecord(InputStream& in, PropsDataRecord& out)
{
    // Leaves the slots past each count at 0, which matters because the store copies whole arrays.
    ZeroRecord(out);
    out.flag = in.ReadByte();
    out.ingots = in.ReadU32();
    out.attribute1 = in.ReadU32();
    out.attribute2 = in.ReadU32();
    out.attributeCount = ReadCount(in, kPropsAttributeRoom);
    for (uint8_t i = 0; i < out.attributeCount; ++i)
        out.attributes[i] = in.ReadU32();
    // The owned list has no fixed length, so it must be read to its end before the timed count can
    // be found.
    out.ownedCount = ReadCount(in, kPropsOwnedRoom);
    ReadPairs(in, out.ownedCount, out.ownedIds, out.ownedCounts);
    out.timedCount = ReadCount(in, kPropsTimedRoom);
    ReadPairs(in, out.timedCount, out.timedIds, out.timedValues);
}

void ReadUsePropsResult(InputStream& in, UsePropsResult& out)
{
    ZeroRecord(out);
    out.result = in.ReadByte();
    out.propId = in.ReadU32();
    out.countUsed = in.ReadU32();
    out.ingotsSpent = in.ReadU32();
    ReadRecordText(in, out.message);
}

void ReadAttUpdateRecord(InputStream& in, AttUpdateRecord& out)
{
    ZeroRecord(out);
    out.nid = in.ReadU32();
    out.bid = in.ReadU32();
    out.attribute1 = in.ReadU32();
    out.attribute2 = in.ReadU32();
    out.attributeCount = ReadCount(in, kPropsAttributeRoom);
    for (uint8_t i = 0; i < out.attributeCount; ++i)
        out.attributes[i] = in.ReadU32();
}

void ReadTimePropsRecord(InputStream& in, TimePropsRecord& out)
{
    ZeroRecord(out);
    out.nid = in.ReadU32();
    out.bid = in.ReadU32();
    out.timedCount = ReadCount(in, kPropsTimedRoom);
    ReadPairs(in, out.timedCount, out.timedIds, out.timedValues);
}

void ReadHintUsePropsRecord(InputStream& in, HintUsePropsRecord& out)
{
    ZeroRecord(out);
    for (uint32_t& value : out.values)
        value = in.ReadU32();
    ReadRecordText(in, out.text);
}

void WriteUsePropsRequest(OutputStream& out, const UsePropsRequest& request)
{
    // Checked before the first write, so a refused request leaves the stream untouched. Exactly
    // 503 bytes pass.
    if (request.target.size() > kPropsTextRoom)
        throw agproexception();
    out.WriteU32(request.propId);
    out.WriteU32(request.ownedCount);
    out.WriteString(std::string_view(request.target));
    out.WriteU32(request.itemId);
}

void WriteUsePropsOnPlayerRequest(OutputStream& out, const UsePropsOnPlayerRequest& request)
{
    // Written as the caller filled it; nothing here forces it to 0.
    out.WriteU32(request.windowValue);
    out.WriteU32(request.roomPlace);
    out.WriteU32(request.propId);
    // bid goes before nid here, the reverse of the order in the update replies.
    out.WriteU32(request.targetBid);
    out.WriteU32(request.targetNid);
    out.WriteU64(request.targetPtNumId);
    out.WriteU32(request.ownedCount);
    out.WriteU8(request.mode);
    // The format still has a text field at the end, sent empty.
    out.WriteString(std::string_view());
}

void WritePropsDataRequest(OutputStream& out) { out.WriteU32(0); }
