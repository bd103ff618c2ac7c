/*
 * Implements a byte buffer that is filled in two steps: Reserve hands out room after the used
 * bytes, and Commit counts what was written there. Prepare instead starts over with a zeroed
 * buffer. Growing may move the memory, so pointers from earlier calls end with the next Reserve or
 * Prepare.
 */
#include "engine/GrowBuffer.h"

#include <cstdlib>
#include <cstring>
#include <utility>

namespace mosk::memory {

const char* memory_exception::what() const noexcept {
  return code_ == kOutOfRange ? "mosk::memory: element beyond capacity" : "mosk::memory: out of memory";
}

}  // namespace mosk::memory

GrowBuffer::~GrowBuffer() { std::free(data_); }

GrowBuffer::GrowBuffer(GrowBuffer&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)),
      capacity_(std::exchange(other.capacity_, 0)),
      used_(std::exchange(other.used_, 0)),
      reserved_(std::exchange(other.reserved_, 0)),
      limit_(other.limit_) {}

GrowBuffer& GrowBuffer::operator=(GrowBuffer&& other) noexcept {
  if (this != &other) {
    std::free(data_);
    data_ = std::exchange(other.data_, nullptr);
    capacity_ = std::exchange(other.capacity_, 0);
    used_ = std::exchange(other.used_, 0);
    reserved_ = std::exchange(other.reserved_, 0);
    limit_ = other.limit_;
  }
  return *this;
}

char* GrowBuffer::Reserve(size_t n) {
  if (n == 0) n = kStep;
  if (n >= capacity_ - used_) {
    // Grow in whole steps so that at least one byte stays free after n.
    size_t need = used_ + n - capacity_;
    if (need / kStep > (SIZE_MAX - capacity_) / kStep - 1) return nullptr;
    // On an empty buffer, 1023 bytes give a capacity of 1024, but 1024 bytes give 2048, because
    // one byte must stay free.
    size_t grown = capacity_ + (need / kStep + 1) * kStep;
    if (limit_ && grown > limit_) return nullptr;
    char* bigger = static_cast<char*>(std::realloc(data_, grown));
    if (!bigger) return nullptr;
    // Zeroing starts at the used length, so bytes reserved earlier but not committed are cleared
    // too.
    std::memset(bigger + used_, 0, grown - used_);
    data_ = bigger;
    capacity_ = grown;
  }
  reserved_ = n;
  if (!data_) throw mosk::memory::memory_exception(mosk::memory::memory_exception::kNoMemory);
  return data_ + used_;
}

char* GrowBuffer::Prepare(size_t n) {
  bool grown = Reserve(n) != nullptr;
  if (grown) std::memset(data_, 0, capacity_);
  used_ = 0;
  reserved_ = 0;
  if (!data_) throw mosk::memory::memory_exception(mosk::memory::memory_exception::kNoMemory);
  return data_;
}

void GrowBuffer::Commit(size_t n) {
  // Several commits may share one reservation; together they cannot pass it.
  if (n > reserved_) n = reserved_;
  used_ += n;
  reserved_ -= n;
}
