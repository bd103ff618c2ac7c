#pragma once
// A growable array of plain records for the draw-command recording. Memory
// grows in whole steps of 32 elements (new elements zeroed) and never
// shrinks; appending reserves, fills, then commits. Reading an element that
// was never committed raises memory_exception(2).
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#include "engine/GrowBuffer.h"

template <class T>
class RecordArray {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  static constexpr size_t kStep = 32;

  // Room for n (0 = 32) more elements after the used ones; null when the
  // memory cannot be had.
  T* Reserve(size_t n) {
    if (n == 0) n = kStep;
    if (used_ + n > items_.size()) {
      const size_t grown = (used_ + n + kStep - 1) / kStep * kStep;
      try {
        items_.resize(grown);
      } catch (const std::bad_alloc&) {
        return nullptr;
      }
    }
    reserved_ = n;
    return items_.data() + used_;
  }
  void Commit() {
    used_ += reserved_;
    reserved_ = 0;
  }
  // Empties the array; its memory is kept and zeroed.
  void Reset() {
    if (!items_.empty()) std::memset(static_cast<void*>(items_.data()), 0, items_.size() * sizeof(T));
    used_ = reserved_ = 0;
  }
  const T& At(size_t i) const {
    if (i >= used_) throw mosk::memory::memory_exception(mosk::memory::memory_exception::kOutOfRange);
    return items_[i];
  }
  size_t Used() const { return used_; }

 private:
  std::vector<T> items_;
  size_t used_ = 0;
  size_t reserved_ = 0;
};
