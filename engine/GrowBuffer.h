#pragma once
// A growable, zero-filled byte buffer: the formatting buffer of the log, the
// draw-command arrays and the image decoders' scratch space. Its memory only
// grows, in whole steps of 1024 bytes, and every byte it adds is zero.

#include <cstddef>
#include <cstdint>
#include <exception>

namespace mosk::memory {

// Raised when a buffer cannot provide the memory asked for. Codes: 4 no
// memory; 2 an element beyond an array's capacity.
class memory_exception : public std::exception {
 public:
  static constexpr uint32_t kNoMemory = 4;
  static constexpr uint32_t kOutOfRange = 2;
  explicit memory_exception(uint32_t code) : code_(code) {}
  uint32_t code() const { return code_; }
  const char* what() const noexcept override;

 private:
  uint32_t code_;
};

}  // namespace mosk::memory

class GrowBuffer {
 public:
  static constexpr size_t kStep = 1024;

  GrowBuffer() = default;
  ~GrowBuffer();
  GrowBuffer(const GrowBuffer&) = delete;
  GrowBuffer& operator=(const GrowBuffer&) = delete;
  GrowBuffer(GrowBuffer&& other) noexcept;
  GrowBuffer& operator=(GrowBuffer&& other) noexcept;

  // Makes room for n more bytes after the used length (0 means 1024) and
  // answers a pointer to them. Null when the memory cannot be had (the
  // buffer keeps its old memory and lengths).
  char* Reserve(size_t n);
  // Reserve(n), then zeroes the whole allocation and sets the used and
  // reserved lengths to 0; answers the start of the data (after a failed
  // reserve, the old, smaller allocation). Raises memory_exception(4) when
  // the buffer has no memory.
  char* Prepare(size_t n);
  // Counts n more bytes as used (at most the last reserved length).
  void Commit(size_t n);
  // Forgets the used bytes, keeps the memory.
  void Clear() { used_ = 0; reserved_ = 0; }

  char* Data() { return data_; }
  const char* Data() const { return data_; }
  size_t Capacity() const { return capacity_; }
  size_t Used() const { return used_; }
  size_t LastReserved() const { return reserved_; }

  // Test hook: the largest capacity the buffer may reach (0 = no limit), so
  // that running out of memory can be shown.
  void SetCapacityLimit(size_t limit) { limit_ = limit; }

 private:
  char* data_ = nullptr;
  size_t capacity_ = 0;
  size_t used_ = 0;
  size_t reserved_ = 0;
  size_t limit_ = 0;
};
