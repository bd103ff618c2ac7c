/*
 * Translates table game messages between wire bodies and fixed-size records by walking a list of
 * field specs. Decoding and encoding both find the spec by direction and id, check the record's
 * size, then run a FieldReader or FieldWriter over its fields. Stream exceptions and the walkers'
 * own WireRefusal end the walk and become a GameWireError at the entry point. The record offset
 * moves on by a field's full record size even when fewer body bytes were used, so record layouts
 * stay fixed while body lengths vary.
 */
#include "table/client/GameMessageCodec.h"

#include <bit>
#include <cstring>
#include <string_view>

#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

// The streams read and write integers in machine order, which is the wire's.
static_assert(std::endian::native == std::endian::little);

namespace {

// Copies bytes instead of writing through a cast pointer, since a field may start at an unaligned
// offset in the record. Load is the reverse.
template <class T>
void Store(const WireInt<T>& v, uint8_t* at)
{
    std::memcpy(at, v.bytes, sizeof v.bytes);
}

template <class W>
W Load(const uint8_t* at)
{
    W v;
    std::memcpy(v.bytes, at, sizeof v.bytes);
    return v;
}

// A field the walker refuses for a reason of its own (not a stream error).
struct WireRefusal {
    GameWireError error;
};

// With no zero in range the answer is the capacity itself, which WriteText then refuses. Bytes 5,
// 7, 0 give 2.
size_t TerminatedLength(const uint8_t* bytes, size_t capacity)
{
    const void* zero = std::memchr(bytes, 0, capacity);
    return zero ? static_cast<size_t>(static_cast<const uint8_t*>(zero) - bytes) : capacity;
}

// Reads fields into a zeroed record.
class FieldReader {
public:
    FieldReader(InputStream& in, const GameWireLimits& limits) : in_(in), limits_(limits) {}

    // Answers the number of record bytes the fields occupy.
    size_t Read(std::span<const WireFieldSpec> fields, uint8_t* record)
    {
        // Counts record bytes, not body bytes, and starts again at 0 for each array entry, which
        // is read by a nested call.
        size_t at = 0;
        for (const WireFieldSpec& f : fields) {
            uint8_t* out = record + at;
            switch (f.kind) {
            case WireField::Byte: *out = in_.ReadByte(); break;
            // The body byte is passed over and the record's byte stays zero.
            case WireField::Unread: in_.Skip(1); break;
            case WireField::Seat: *out = CheckSeat(in_.ReadByte()); break;
            case WireField::SourceSeat: {
                // A source that is no seat of the table reads as "none": the
                // meld itself is still good, and dropping the record would
                // lose the seat's whole hand over one odd byte.
                const uint8_t v = in_.ReadByte();
                *out = v < limits_.playerCount ? v : kNoSourceSeat;
                break;
            }
            case WireField::MaxCount: *out = CheckCount(in_.ReadByte(), f.bound); break;
            // A count may equal the whole wall, a position may not: with 136 tiles, count 136
            // passes and position 136 is refused.
            case WireField::WallCount: *out = CheckWall(in_.ReadByte(), limits_.wallSize + 1); break;
            case WireField::WallPosition: *out = CheckWall(in_.ReadByte(), limits_.wallSize); break;
            case WireField::OptionalByte:
                // The byte is in the body only when the record byte just before it is nonzero;
                // otherwise it stays zero and nothing is read. The test on `at` keeps the first
                // field from looking before the record.
                if (at > 0 && out[-1] != 0)
                    *out = in_.ReadByte();
                break;
            case WireField::U16: Store(WireU16(in_.ReadU16()), out); break;
            case WireField::U32: Store(WireU32(in_.ReadU32()), out); break;
            case WireField::List:
            case WireField::SeatList:
                *out = static_cast<uint8_t>(in_.ReadShortString(out + 1, f.bound));
                // The list is stored first and its seats checked afterwards; one bad seat refuses
                // the whole message.
                if (f.kind == WireField::SeatList)
                    for (size_t i = 0; i < *out; ++i)
                        CheckSeat(out[1 + i]);
                break;
            // Text has no count byte in the record, so the encoder later finds its length from the
            // terminating zero.
            case WireField::Text: in_.ReadShortString(out, f.bound); break;
            case WireField::Array: {
                *out = CheckCount(in_.ReadByte(), f.bound);
                // Entries have a fixed size after the count byte: with 10-byte entries, entry 2
                // starts at byte 21 of the field. Entries past the count stay zero.
                const size_t entrySize = WireRecordSize(f.entry);
                for (size_t i = 0; i < *out; ++i)
                    Read(f.entry, out + 1 + i * entrySize);
                break;
            }
            }
            // Steps over the field's full room in the record, however short the list just read
            // was.
            at += WireRecordSize({&f, 1});
        }
        return at;
    }

private:
    uint8_t CheckSeat(uint8_t seat) const
    {
        if (seat >= limits_.playerCount)
            throw WireRefusal{GameWireError::SeatOutOfRange};
        return seat;
    }

    static uint8_t CheckCount(uint8_t count, size_t bound)
    {
        // Must be checked before the count is used in a loop, as it bounds the array entries
        // written into the record.
        if (count > bound)
            throw WireRefusal{GameWireError::CountTooLarge};
        return count;
    }

    // `value` must be below `limit`.
    static uint8_t CheckWall(uint8_t value, int limit)
    {
        if (value >= limit)
            throw WireRefusal{GameWireError::WallOutOfRange};
        return value;
    }

    // Both are references, so the stream and the limits must outlive the reader.
    InputStream& in_;
    const GameWireLimits& limits_;
};

// Writes a record's fields.
class FieldWriter {
public:
    FieldWriter(OutputStream& out, bool terminatedLists) : out_(out), terminatedLists_(terminatedLists) {}

    void Write(std::span<const WireFieldSpec> fields, const uint8_t* record)
    {
        size_t at = 0;
        for (const WireFieldSpec& f : fields) {
            const uint8_t* in = record + at;
            switch (f.kind) {
            case WireField::OptionalByte:
                // Mirrors the reader: the byte is sent only when the one before it is nonzero, so
                // both sides agree on the body's length.
                if (at > 0 && in[-1] != 0)
                    out_.WriteU8(*in);
                break;
            case WireField::U16: out_.WriteU16(Load<WireU16>(in)); break;
            case WireField::U32: out_.WriteU32(Load<WireU32>(in)); break;
            case WireField::List:
            case WireField::SeatList:
                // The text starts after the count byte in both cases; only the source of its
                // length differs.
                WriteText(in + 1, terminatedLists_ ? TerminatedLength(in + 1, f.bound) : *in, f.bound);
                break;
            case WireField::Text: WriteText(in, TerminatedLength(in, f.bound), f.bound); break;
            case WireField::Array: {
                // Checked before anything is written, so the loop cannot run past the entries the
                // field has room for.
                if (*in > f.bound)
                    throw WireRefusal{GameWireError::CountTooLarge};
                out_.WriteU8(*in);
                const size_t entrySize = WireRecordSize(f.entry);
                for (size_t i = 0; i < *in; ++i)
                    Write(f.entry, in + 1 + i * entrySize);
                break;
            }
            // The remaining kinds are one byte, written as it stands. Seat and wall limits are
            // checked only when decoding.
            default: out_.WriteU8(*in); break;
            }
            at += WireRecordSize({&f, 1});
        }
    }

private:
    void WriteText(const uint8_t* bytes, size_t length, size_t bound)
    {
        // A length equal to the bound is refused too: with bound 22, 21 bytes pass and 22 do not.
        // This also catches a list or text that has no terminator.
        if (length >= bound)
            throw WireRefusal{GameWireError::ListTooLong};
        out_.WriteString(std::string_view(reinterpret_cast<const char*>(bytes), length));
    }

    OutputStream& out_;
    bool terminatedLists_;
};

} // namespace

const char* GameWireErrorText(GameWireError error)
{
    switch (error) {
    case GameWireError::None: return "no error";
    case GameWireError::UnknownMessage: return "unknown message id";
    case GameWireError::RecordSize: return "record size does not match the message";
    case GameWireError::BodyTooShort: return "body too short";
    case GameWireError::ListTooLong: return "list or text too long for its field";
    case GameWireError::CountTooLarge: return "count above its bound";
    case GameWireError::SeatOutOfRange: return "seat out of range";
    case GameWireError::WallOutOfRange: return "wall count or position out of range";
    case GameWireError::NoRoom: return "no room for the body";
    }
    // Reached only by a value outside the enum.
    return "unknown error";
}

size_t GameRecordSize(GameWireDirection direction, uint16_t id)
{
    const GameMessageSpec* spec = FindGameMessage(direction, id);
    return spec ? spec->recordSize : 0;
}

GameWireResult DecodeGameMessage(GameWireDirection direction, uint16_t id, std::span<const uint8_t> body,
                                 std::span<uint8_t> record, const GameWireLimits& limits)
{
    const GameMessageSpec* spec = FindGameMessage(direction, id);
    if (!spec)
        return {0, GameWireError::UnknownMessage};
    // A larger buffer is accepted; bytes past the record size are left untouched.
    if (record.size() < spec->recordSize)
        return {0, GameWireError::RecordSize};

    uint8_t* rec = record.data();
    // Skipped bytes, absent optional bytes and unused array entries are never written by the
    // reader and rely on this clearing.
    std::memset(rec, 0, spec->recordSize);
    InputStream in(body.data(), body.size());
    GameWireError error = GameWireError::None;
    try {
        FieldReader(in, limits).Read(spec->fields, rec);
        return {spec->recordSize, GameWireError::None};
    } catch (const biosexception&) {
        error = GameWireError::BodyTooShort;
    } catch (const agproexception&) {
        error = GameWireError::ListTooLong;
    } catch (const WireRefusal& r) {
        error = r.error;
    }
    // Fields read before the refusal are wiped, so no half-filled record is left behind.
    std::memset(rec, 0, spec->recordSize);
    return {0, error};
}

GameWireResult EncodeGameMessage(GameWireDirection direction, uint16_t id, std::span<const uint8_t> record,
                                 std::span<uint8_t> body)
{
    const GameMessageSpec* spec = FindGameMessage(direction, id);
    if (!spec)
        return {0, GameWireError::UnknownMessage};
    if (record.size() < spec->recordSize)
        return {0, GameWireError::RecordSize};

    // No body is longer than its record, so the record size is the encoder's capacity.
    OutputStream out(body.data(), std::min<size_t>(body.size(), spec->recordSize));
    try {
        // Client messages take list lengths from the terminator, server messages from the count
        // byte.
        FieldWriter(out, direction == GameWireDirection::ClientToServer).Write(spec->fields, record.data());
        return {out.Written(), GameWireError::None};
    } catch (const biosexception&) {
        // A refusal reports size 0 and does not clear the body, so its contents must not be sent.
        return {0, GameWireError::NoRoom};
    } catch (const agproexception&) {
        return {0, GameWireError::ListTooLong};
    } catch (const WireRefusal& r) {
        return {0, r.error};
    }
}
