#pragma once
// Bounds-checked little-endian access to a UI command record given as
// (pointer, size). Records are never cast to structs: every field is read or
// written at a named offset, and anything outside the record reads as zero
// and is not written.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

class RecordBytes {
 public:
  RecordBytes(void* data, int32_t size)
      : data_(static_cast<uint8_t*>(data)), size_(data && size > 0 ? static_cast<size_t>(size) : 0) {}

  size_t Size() const { return size_; }
  bool Fits(size_t offset, size_t length) const { return offset <= size_ && length <= size_ - offset; }

  uint8_t U8(size_t offset) const { return Fits(offset, 1) ? data_[offset] : 0; }
  uint16_t U16(size_t offset) const { return static_cast<uint16_t>(Unsigned(offset, 2)); }
  int16_t I16(size_t offset) const { return static_cast<int16_t>(Unsigned(offset, 2)); }
  int32_t I32(size_t offset) const { return static_cast<int32_t>(Unsigned(offset, 4)); }
  // The bytes of a field, or null when the field does not lie in the record.
  const uint8_t* Bytes(size_t offset, size_t length) const { return Fits(offset, length) ? data_ + offset : nullptr; }

  // A text field of that many bytes, read up to its first zero byte or to
  // the field's end when it has none: the copy is always terminated.
  std::string Text(size_t offset, size_t field) const {
    const uint8_t* p = Bytes(offset, field);
    if (!p) return {};
    const char* text = reinterpret_cast<const char*>(p);
    return std::string(text, strnlen(text, field));
  }

  void PutU8(size_t offset, uint8_t value) {
    if (Fits(offset, 1)) data_[offset] = value;
  }
  void PutI16(size_t offset, int16_t value) { PutUnsigned(offset, 2, static_cast<uint16_t>(value)); }
  void PutI32(size_t offset, int32_t value) { PutUnsigned(offset, 4, static_cast<uint32_t>(value)); }

 private:
  uint32_t Unsigned(size_t offset, size_t length) const {
    if (!Fits(offset, length)) return 0;
    uint32_t value = 0;
    for (size_t i = 0; i < length; ++i) value |= static_cast<uint32_t>(data_[offset + i]) << (8 * i);
    return value;
  }
  void PutUnsigned(size_t offset, size_t length, uint32_t value) {
    if (!Fits(offset, length)) return;
    for (size_t i = 0; i < length; ++i) data_[offset + i] = static_cast<uint8_t>(value >> (8 * i));
  }

  uint8_t* data_;
  size_t size_;
};
