#pragma once

#include <cstddef>
#include <cstring>

#include "table/client/InputStream.h"

// Readers fill zeroed records, so fields they do not reach read as 0.
template <class R>
void ZeroRecord(R& record)
{
    std::memset(&record, 0, sizeof record);
}

// Reads a text into a record's char field of N bytes (capacity N - 1 and a
// terminator). The room records' rule: a field whose capacity is below 255
// takes the one-byte length form alone; larger fields take every form. A
// longer text throws agproexception 2, missing bytes biosexception.
template <size_t N>
size_t ReadRecordText(InputStream& in, char (&field)[N])
{
    static_assert(N >= 2);
    return N - 1 < 255 ? in.ReadShortString(field, N) : in.ReadBoundedString(field, N);
}
