/*
 * Gives tests short wrappers around the game message codec. RecordBytes and List build the raw
 * records and byte lists that go in, while Encode and Decode supply the buffers and trim them
 * afterwards. DecodeError runs Decode and also fails the test if a refused body left a non-zero
 * byte in the record.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "table/client/GameMessageCodec.h"

namespace wiretest {

using Bytes = std::vector<uint8_t>;

template <class R>
Bytes RecordBytes(const R& r)
{
    Bytes b(sizeof r);
    std::memcpy(b.data(), &r, sizeof r);
    return b;
}

template <size_t N>
ByteList<N> List(std::initializer_list<uint8_t> items)
{
    ByteList<N> l{};
    l.Assign({items.begin(), items.size()});
    return l;
}

inline Bytes Encode(GameWireDirection dir, uint16_t id, const Bytes& record, GameWireError* error = nullptr)
{
    Bytes body(kMaxGameRecordSize);
    const GameWireResult r = EncodeGameMessage(dir, id, record, body);
    if (error)
        *error = r.error;
    body.resize(r.size);
    return body;
}

inline GameWireResult Decode(GameWireDirection dir, uint16_t id, const Bytes& body, Bytes& record,
                             const GameWireLimits& limits = {})
{
    // The 0xCD fill makes bytes the decoder never wrote show up as non-zero, so the all-zero check
    // in DecodeError cannot pass on untouched memory.
    record.assign(kMaxGameRecordSize, 0xCD);
    const GameWireResult r = DecodeGameMessage(dir, id, body, record, limits);
    record.resize(GameRecordSize(dir, id));
    return r;
}

// The error of a decode; a refused body must leave the whole record zeroed
// (none of the fields read before the refusal stay behind).
inline GameWireError DecodeError(GameWireDirection dir, uint16_t id, const Bytes& body,
                                 const GameWireLimits& limits = {})
{
    Bytes record;
    const GameWireResult r = Decode(dir, id, body, record, limits);
    // UnknownMessage is exempt: its record is not compared.
    if (!r && r.error != GameWireError::UnknownMessage) {
        EXPECT_EQ(record, Bytes(record.size(), 0)) << "a refused body left bytes in the record";
    }
    return r.error;
}

} // namespace wiretest
