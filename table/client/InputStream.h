#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "table/client/StreamExceptions.h"

// A read cursor over bytes the caller owns; the counterpart of OutputStream.
// Raw runs and single bytes read past the end throw biosexception 1, integers
// and length prefixes biosexception 2, a text longer than its field
// agproexception 2. Header-only for the same reason as OutputStream.
class InputStream {
public:
    explicit InputStream(bool swap = false) : swap_(swap) {}
    InputStream(const void* data, size_t size, bool swap = false) : swap_(swap) { Attach(data, size); }

    void Attach(const void* data, size_t size)
    {
        begin_ = static_cast<const uint8_t*>(data);
        cursor_ = begin_;
        end_ = begin_ + size;
    }

    size_t Position() const { return static_cast<size_t>(cursor_ - begin_); }
    size_t Remaining() const { return static_cast<size_t>(end_ - cursor_); }

    void ReadBytes(void* destination, size_t n)
    {
        Require(n, biosexception::kReadPastEnd);
        if (n != 0)
            std::memcpy(destination, cursor_, n);
        cursor_ += n;
    }

    uint8_t ReadByte()
    {
        Require(1, biosexception::kReadPastEnd);
        return *cursor_++;
    }

    // The next byte, left unread.
    uint8_t PeekByte() const
    {
        Require(1, biosexception::kReadPastEnd);
        return *cursor_;
    }

    void Skip(size_t n)
    {
        Require(n, biosexception::kReadPastEnd);
        cursor_ += n;
    }

    void ReadUnswapped(void* destination, size_t n)
    {
        Require(n, biosexception::kNoRoom);
        if (n != 0)
            std::memcpy(destination, cursor_, n);
        cursor_ += n;
    }

    void ReadSwapped(void* destination, size_t n)
    {
        Require(n, biosexception::kNoRoom);
        auto* d = static_cast<uint8_t*>(destination);
        for (size_t i = 0; i < n; ++i)
            d[i] = cursor_[n - 1 - i];
        cursor_ += n;
    }

    void ReadValue(void* destination, size_t n) { swap_ ? ReadSwapped(destination, n) : ReadUnswapped(destination, n); }

    uint16_t ReadU16() { return ReadInt<uint16_t>(); }
    uint32_t ReadU32() { return ReadInt<uint32_t>(); }
    uint64_t ReadU64() { return ReadInt<uint64_t>(); }

    // A string's length prefix in any of its three forms. Readers with rules of
    // their own use it; plain texts go through ReadBoundedString.
    uint32_t ReadLengthPrefix()
    {
        uint8_t first = 0;
        ReadValue(&first, 1);
        if (first != 255)
            return first;
        const uint16_t n16 = ReadU16();
        if (n16 < 0xFFFE)
            return n16;
        return ReadU32();
    }

    // Reads a string into a field of `capacity` bytes and answers its length.
    // Every prefix form is read; the text must be shorter than the field (a
    // terminator always follows it) or agproexception 2 is thrown.
    size_t ReadBoundedString(void* destination, size_t capacity)
    {
        if (capacity == 0)
            throw agproexception();
        auto* d = static_cast<uint8_t*>(destination);
        d[capacity - 1] = 0;
        const size_t n = ReadLengthPrefix();
        if (n >= capacity)
            throw agproexception();
        ReadBytes(d, n);
        d[n] = 0;
        return n;
    }

    // The record readers' rule for short fields: only the one-byte prefix
    // form, and its length byte must be below `capacity`; the escape byte 255
    // is itself a length too long for any such field. Then as above.
    size_t ReadShortString(void* destination, size_t capacity)
    {
        if (capacity == 0 || PeekByte() >= capacity || PeekByte() == 255)
            throw agproexception();
        return ReadBoundedString(destination, capacity);
    }

private:
    void Require(size_t n, int32_t code) const
    {
        if (n > Remaining())
            throw biosexception(code);
    }

    template <class T>
    T ReadInt()
    {
        T v{};
        ReadValue(&v, sizeof v);
        return v;
    }

    const uint8_t* begin_ = nullptr;
    const uint8_t* cursor_ = nullptr;
    const uint8_t* end_ = nullptr;
    bool swap_;
};
