#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "table/client/StreamExceptions.h"

// A write cursor over a buffer the caller owns. Integers are written in
// machine order (little-endian) unless the swap flag is set; strings carry a
// length prefix (u8; 255 escapes to u16; u16 0xFFFF escapes to u32) and no
// terminator. Anything that does not fit throws biosexception 2 and leaves
// what was written so far. Header-only: the framework's packet writers sit
// below the table library and use it too.
class OutputStream {
public:
    explicit OutputStream(bool swap = false) : swap_(swap) {}
    OutputStream(void* buffer, size_t size, bool swap = false) : swap_(swap) { Attach(buffer, size); }

    void Attach(void* buffer, size_t size)
    {
        begin_ = static_cast<uint8_t*>(buffer);
        cursor_ = begin_;
        end_ = begin_ + size;
    }

    size_t Written() const { return static_cast<size_t>(cursor_ - begin_); }
    size_t Remaining() const { return static_cast<size_t>(end_ - cursor_); }
    uint8_t* Begin() const { return begin_; }

    void WriteBytes(const void* source, size_t n)
    {
        Reserve(n);
        if (n != 0)
            std::memcpy(cursor_, source, n);
        cursor_ += n;
    }

    void WriteSwapped(const void* source, size_t n)
    {
        Reserve(n);
        const auto* s = static_cast<const uint8_t*>(source);
        for (size_t i = 0; i < n; ++i)
            cursor_[i] = s[n - 1 - i];
        cursor_ += n;
    }

    void WriteU8(uint8_t v) { WriteBytes(&v, 1); }
    void WriteU16(uint16_t v) { WriteValue(&v, sizeof v); }
    void WriteU32(uint32_t v) { WriteValue(&v, sizeof v); }
    void WriteU64(uint64_t v) { WriteValue(&v, sizeof v); }

    // The text up to its terminating zero; null writes the empty text.
    void WriteString(const char* text) { WriteString(std::string_view(text ? text : "")); }

    void WriteString(std::string_view text)
    {
        const size_t n = text.size();
        if (n < 255) {
            WriteU8(static_cast<uint8_t>(n));
        } else if (n < 0xFFFE) {
            WriteU8(255);
            WriteU16(static_cast<uint16_t>(n));
        } else {
            if (n > UINT32_MAX)
                throw biosexception(biosexception::kNoRoom);
            WriteU8(255);
            WriteU16(0xFFFF);
            WriteU32(static_cast<uint32_t>(n));
        }
        WriteBytes(text.data(), n);
    }

private:
    void Reserve(size_t n) const
    {
        if (n > Remaining())
            throw biosexception(biosexception::kNoRoom);
    }

    void WriteValue(const void* v, size_t n) { swap_ ? WriteSwapped(v, n) : WriteBytes(v, n); }

    uint8_t* begin_ = nullptr;
    uint8_t* cursor_ = nullptr;
    uint8_t* end_ = nullptr;
    bool swap_;
};
