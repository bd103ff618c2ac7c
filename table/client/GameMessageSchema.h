#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The wire layout of every table game message as a list of fields, walked by
// GameMessageCodec to decode a body into its record and to encode a record
// into a body. One table per direction.

enum class GameWireDirection : uint8_t { ServerToClient, ClientToServer };

enum class WireField : uint8_t {
    Byte,           // u8, any value
    Unread,         // u8 on the wire, left 0 in the record
    Seat,           // u8 below the player count
    SourceSeat,     // u8 below the player count; any other value reads as 0xFF (none)
    MaxCount,       // u8 at most `bound`
    WallCount,      // u8 at most the wall size
    WallPosition,   // u8 below the wall size
    OptionalByte,   // u8 on the wire only when the record byte before it is not 0
    U16,
    U32,
    List,           // u8 length below `bound`, then the bytes; record: length + `bound` bytes
    SeatList,       // a List whose bytes are seats
    Text,           // a string shorter than `bound`; record: `bound` bytes of text
    Array,          // u8 n at most `bound`, then n entries of `entry`; record: n + `bound` entries
};

struct WireFieldSpec {
    WireField kind;
    uint16_t bound = 0;
    std::span<const WireFieldSpec> entry = {};
};

constexpr size_t WireRecordSize(std::span<const WireFieldSpec> fields)
{
    size_t size = 0;
    for (const WireFieldSpec& f : fields) {
        switch (f.kind) {
        case WireField::U16: size += 2; break;
        case WireField::U32: size += 4; break;
        case WireField::List:
        case WireField::SeatList: size += 1 + f.bound; break;
        case WireField::Text: size += f.bound; break;
        case WireField::Array: size += 1 + f.bound * WireRecordSize(f.entry); break;
        default: size += 1; break;
        }
    }
    return size;
}

struct GameMessageSpec {
    uint16_t id;
    const char* name;
    std::span<const WireFieldSpec> fields;
    uint16_t recordSize;
};

// Every message of one direction, in ascending id order.
std::span<const GameMessageSpec> GameMessageSpecs(GameWireDirection direction);

// The message's layout, or null for an id the direction does not carry.
const GameMessageSpec* FindGameMessage(GameWireDirection direction, uint16_t id);
