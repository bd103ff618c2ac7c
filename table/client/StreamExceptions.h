#pragma once

#include <cstdint>

// The two error types of the byte streams. They derive from nothing on
// purpose: record readers and writers throw them, and the code that owns the
// record (packet dispatch, game-message entry) catches them and drops the
// record.

// Running out of room or data. The code says where.
class biosexception {
public:
    static constexpr int32_t kReadPastEnd = 1;   // raw bytes / a single byte / a record's data exhausted
    static constexpr int32_t kNoRoom = 2;        // a write does not fit, or an integer / length prefix is short
    static constexpr int32_t kKeyTooLong = 3;    // a received key record names more than 32 key bytes

    explicit biosexception(int32_t c) : code(c) {}
    int32_t code;
};

// A received text (or list) longer than its field. The code is always 2.
class agproexception {
public:
    static constexpr int32_t kTooLong = 2;

    explicit agproexception(int32_t c = kTooLong) : code(c) {}
    int32_t code;
};
