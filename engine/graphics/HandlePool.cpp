/*
 * Manages the slots under the lock, while Lookup reads them without it through acquire and release
 * ordering.
 */
#include "engine/graphics/HandlePool.h"

#include <new>

int HandlePool::Init(uint32_t capacity) {
  platform::ScopedLock guard(lock_);
  if (slots_ || capacity < kMinCapacity || capacity > kMaxCapacity) return 0;
  std::unique_ptr<std::atomic<void*>[]> slots(new (std::nothrow) std::atomic<void*>[capacity]);
  if (!slots) return 0;
  for (uint32_t i = 0; i < capacity; ++i) slots[i].store(nullptr, std::memory_order_relaxed);
  slots_ = std::move(slots);
  count_ = 0;
  next_ = 1;
  // Stored last with release order: a Lookup that sees the new capacity also sees the filled slot
  // array.
  capacity_.store(capacity, std::memory_order_release);
  return 1;
}

int64_t HandlePool::Add(void* object) {
  platform::ScopedLock guard(lock_);
  const uint32_t capacity = capacity_.load(std::memory_order_relaxed);
  // Slot 0 stays unused, so a capacity of 256 holds 255 objects. This test also guarantees that
  // the search below finds a free slot.
  if (!object || capacity == 0 || count_ >= capacity - 1) return -1;
  for (;;) {
    const uint32_t i = next_;
    next_ = i + 1 == capacity ? 1 : i + 1;
    if (!slots_[i].load(std::memory_order_relaxed)) {
      slots_[i].store(object, std::memory_order_release);
      ++count_;
      return i;
    }
  }
}

int HandlePool::Remove(uint32_t handle) {
  platform::ScopedLock guard(lock_);
  if (handle == 0 || handle >= capacity_.load(std::memory_order_relaxed)) return 0;
  if (!slots_[handle].load(std::memory_order_relaxed)) return 0;
  slots_[handle].store(nullptr, std::memory_order_release);
  if (count_ > 0) --count_;
  next_ = handle;
  return 1;
}
