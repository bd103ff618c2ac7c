#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "table/client/InputStream.h"
#include "table/client/OutputStream.h"

// One record of the game stream (the body of CMDT_GAME_TOCLIENT and
// CMDT_GAME_TOSERVER): sub-id 0 a text command, 1-255 a framework message,
// 256 and above a game message.
constexpr size_t kMaxGameStreamData = 3072;

struct GameStreamRecord {
    uint16_t subId;
    uint16_t size;
    uint8_t data[kMaxGameStreamData];
};
static_assert(sizeof(GameStreamRecord) == 3076);

// Reads a record into `out` (zeroed first). A size above 3072 throws
// agproexception 2, missing data biosexception.
inline void ReadGameStreamRecord(InputStream& in, GameStreamRecord& out)
{
    out.subId = in.ReadU16();
    out.size = in.ReadU16();
    if (out.size > kMaxGameStreamData)
        throw agproexception();
    in.ReadBytes(out.data, out.size);
    // The rest of the record stays zero, so readers that ask for more see zeros.
    std::memset(out.data + out.size, 0, kMaxGameStreamData - out.size);
}

// Writes sub-id, size and, when the size is at most 3072, the data.
inline void WriteGameStreamRecord(OutputStream& out, const GameStreamRecord& record)
{
    out.WriteU16(record.subId);
    out.WriteU16(record.size);
    if (record.size <= kMaxGameStreamData)
        out.WriteBytes(record.data, record.size);
}
