/*
 * Moves the view records between byte streams and structs one field at a time. The order of the
 * calls is the message layout, so a reader and its writer must change together, and struct padding
 * never enters the stream.
 */
#include "table/game/ViewRecords.h"

#include <cstring>

#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

void ReadRoundResult(InputStream& in, RoundResultRecord& out)
{
    in.ReadShortString(out.text, sizeof out.text);
    out.kind = in.ReadByte();
    out.seatA = in.ReadU16();
    out.liable = in.ReadU16();
    // Score and value alternate seat by seat, 8 bytes then 4, rather than one whole array after
    // the other.
    for (int s = 0; s < kViewSeats; ++s) {
        out.scores[s] = static_cast<int64_t>(in.ReadU64());
        out.values[s] = static_cast<int32_t>(in.ReadU32());
    }
}

void ReadSeatScores(InputStream& in, SeatScoresRecord& out)
{
    out.seat = in.ReadU16();
    // The seat takes 2 bytes and each of the four seats 16, which makes the 66 of kSeatScoresSize.
    for (int s = 0; s < kViewSeats; ++s) {
        out.round[s] = static_cast<int64_t>(in.ReadU64());
        out.total[s] = static_cast<int64_t>(in.ReadU64());
    }
}

void ReadShowHandRequest(InputStream& in, ShowHandRequestRecord& out)
{
    out.value = in.ReadU16();
    in.ReadShortString(out.name, sizeof out.name);
    out.idFirst = in.ReadU32();
    out.idSecond = in.ReadU32();
}

void WriteShowHandRequest(OutputStream& out, const ShowHandRequestRecord& record)
{
    out.WriteU16(record.value);
    // strnlen keeps the length within the array even when no zero byte ends the name.
    out.WriteString(std::string_view(record.name, strnlen(record.name, sizeof record.name)));
    out.WriteU32(record.idFirst);
    out.WriteU32(record.idSecond);
}

void ReadShowHandAnswer(InputStream& in, ShowHandAnswerRecord& out)
{
    out.agree = in.ReadByte();
    out.idFirst = in.ReadU32();
    out.idSecond = in.ReadU32();
}

void WriteShowHandAnswer(OutputStream& out, const ShowHandAnswerRecord& record)
{
    out.WriteU8(record.agree);
    out.WriteU32(record.idFirst);
    out.WriteU32(record.idSecond);
}
