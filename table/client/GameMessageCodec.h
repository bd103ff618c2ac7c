#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <type_traits>

#include "table/client/GameMessageSchema.h"
#include "table/client/GameRecords.h"

// Decoding received table game messages into their fixed-size records, and
// encoding records into message bodies. The byte streams' exceptions stay
// inside: a bad body is refused with a reason and never reaches a handler.
//
// The table client decodes ServerToClient and encodes ClientToServer. The
// opposite pair (the server's side) serves tests and tools. Encoding a
// ClientToServer record reads each tile list up to its zero terminator (its
// count byte is not read); encoding a ServerToClient record uses the counts.

enum class GameWireError : uint8_t {
    None,
    UnknownMessage,   // an id the direction does not carry
    RecordSize,       // the caller's record is not the message's size
    BodyTooShort,     // the body ends inside a field
    ListTooLong,      // a list or text at or above its field's bound
    CountTooLarge,    // a meld, fan or hand count above its bound
    SeatOutOfRange,   // a seat at or above the player count
    WallOutOfRange,   // a wall count above the wall size, a position at or above it
    NoRoom,           // the body buffer is too small for the encoding
};

const char* GameWireErrorText(GameWireError error);

// What the decoder checks seats and wall positions against; the table client
// passes its table's values.
struct GameWireLimits {
    int playerCount = 4;
    int wallSize = 136;
};

struct GameWireResult {
    size_t size = 0;   // the record's size (decoding) or the body's length (encoding)
    GameWireError error = GameWireError::None;
    explicit operator bool() const { return error == GameWireError::None; }
};

// The record size the message's handler requires; 0 for an unknown id.
size_t GameRecordSize(GameWireDirection direction, uint16_t id);

// Decodes `body` into the first GameRecordSize bytes of `record`, which are
// zeroed first (and again when the body is refused). Bytes after the last
// field are ignored.
GameWireResult DecodeGameMessage(GameWireDirection direction, uint16_t id, std::span<const uint8_t> body,
                                 std::span<uint8_t> record, const GameWireLimits& limits = {});

// Encodes the record (at least GameRecordSize bytes) into `body`.
GameWireResult EncodeGameMessage(GameWireDirection direction, uint16_t id, std::span<const uint8_t> record,
                                 std::span<uint8_t> body);

template <class Record>
GameWireResult DecodeGameRecord(GameWireDirection direction, uint16_t id, std::span<const uint8_t> body,
                                Record& record, const GameWireLimits& limits = {})
{
    static_assert(std::is_trivially_copyable_v<Record>);
    if (GameRecordSize(direction, id) != sizeof(Record))
        return {0, GameWireError::RecordSize};
    return DecodeGameMessage(direction, id, body, {reinterpret_cast<uint8_t*>(&record), sizeof(Record)},
                             limits);
}

template <class Record>
GameWireResult EncodeGameRecord(GameWireDirection direction, uint16_t id, const Record& record,
                                std::span<uint8_t> body)
{
    static_assert(std::is_trivially_copyable_v<Record>);
    if (GameRecordSize(direction, id) != sizeof(Record))
        return {0, GameWireError::RecordSize};
    return EncodeGameMessage(direction, id, {reinterpret_cast<const uint8_t*>(&record), sizeof(Record)},
                             body);
}
