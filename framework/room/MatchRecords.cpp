/*
 * Turns the bodies of the tournament's packets into fixed-size records. Each reader zeroes its
 * record and then takes the fields in the order they arrive, so the order of the statements is the
 * packet format and must not change. If a read throws partway, the record holds the fields read so
 * far and zeros after them.
 */
#include "framework/room/MatchRecords.h"

#include "framework/protocol/RecordText.h"

void ReadMatchPlayerCountRecord(InputStream& in, MatchPlayerCountRecord& out)
{
    ZeroRecord(out);
    out.matchId = in.ReadU32();
    out.unused = in.ReadU32();
    out.playerCount = in.ReadU32();
}

void ReadMatchPlayerRecord(InputStream& in, MatchPlayerRecord& out)
{
    ZeroRecord(out);
    out.bid = in.ReadU32();
    out.nid = in.ReadU32();
    ReadRecordText(in, out.nickname);
    ReadRecordText(in, out.second);
    out.sex = in.ReadByte();
    out.valueJY = in.ReadU32();
    out.valueJF = in.ReadU32();
    out.valueSR = in.ReadU32();
    // The stream yields unsigned 16-bit values and the cast restores the sign, so 0xFFFF becomes
    // -1.
    out.countWN = static_cast<int16_t>(in.ReadU16());
    out.countLS = static_cast<int16_t>(in.ReadU16());
    out.countPC = static_cast<int16_t>(in.ReadU16());
    out.countES = static_cast<int16_t>(in.ReadU16());
    out.clientType = in.ReadByte();
    out.value1 = in.ReadU32();
    // Kept signed because MatchUserTable sorts on it: 0xFFFFFFFF becomes -1 and comes before 0.
    out.rank = static_cast<int32_t>(in.ReadU32());
    out.value2 = in.ReadU32();
    out.value3 = in.ReadU32();
    out.present = in.ReadU16();
    out.value4 = in.ReadU16();
}

void ReadMatchHintRecord(InputStream& in, MatchHintRecord& out)
{
    ZeroRecord(out);
    out.value1 = in.ReadU32();
    out.value2 = in.ReadU32();
    out.type = in.ReadU32();
    out.subCode = in.ReadU32();
    out.autoClose = in.ReadU32();
    out.seconds = in.ReadU32();
    // The limit is the whole array, 501 bytes, so the longest text accepted is 500 bytes plus its
    // terminator.
    in.ReadBoundedString(out.text, sizeof out.text);
}

void ReadMatchInfoRecord(InputStream& in, MatchInfoRecord& out)
{
    ZeroRecord(out);
    out.roundTotal = in.ReadU32();
    out.currentRound = in.ReadU32();
    out.turnCount = in.ReadU32();
    in.ReadBoundedString(out.roundName, sizeof out.roundName);
    out.unused = in.ReadU32();
    out.eliminationFlag = in.ReadByte();
    out.eliminationScore = in.ReadU32();
    in.ReadBoundedString(out.eliminationName, sizeof out.eliminationName);
    in.ReadBoundedString(out.eliminationRule, sizeof out.eliminationRule);
}

void ReadBatchHeader(InputStream& in, BatchHeader& out)
{
    ZeroRecord(out);
    out.phase = in.ReadByte();
    out.command = in.ReadU16();
    out.value = in.ReadU16();
}

const char* ClientTypeName(uint8_t type)
{
    switch (type) {
    case 1: return "电视";
    case 2: return "手机";
    case 3: return "网页";
    default: return "电脑";
    }
}
