#pragma once
// Reads a reply body into a fresh record with its reader; the reader's
// stream exceptions go up to the dispatch, which drops the packet.
#include <cstddef>
#include <cstdint>

#include "table/client/InputStream.h"

template <class Record, class Reader>
Record ReadRecordBody(const uint8_t* body, size_t length, Reader reader)
{
    InputStream in(body, length);
    Record record{};
    reader(in, record);
    return record;
}
