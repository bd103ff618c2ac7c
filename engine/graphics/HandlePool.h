#pragma once
// A fixed pool of object slots addressed by 32-bit handles. Handle 0 is never
// issued; handles are issued round-robin from the last one, wrapping to 1, and
// a handle just freed is the next one issued. Adding and removing take the
// pool's lock; a lookup is one bounds test and one array read without it.
#include <atomic>
#include <cstdint>
#include <memory>

#include "platform/Threads.h"

class HandlePool {
 public:
  static constexpr uint32_t kMinCapacity = 256;
  static constexpr uint32_t kMaxCapacity = 65536;

  HandlePool() = default;
  HandlePool(const HandlePool&) = delete;
  HandlePool& operator=(const HandlePool&) = delete;

  // 0 when already initialised or the capacity is outside 256..65536.
  int Init(uint32_t capacity);
  // The new handle, or -1 for a null object or a full pool.
  int64_t Add(void* object);
  // 1 when the handle named an object; its slot is emptied.
  int Remove(uint32_t handle);

  void* Lookup(uint32_t handle) const {
    if (handle == 0 || handle >= capacity_.load(std::memory_order_acquire)) return nullptr;
    return slots_[handle].load(std::memory_order_acquire);
  }
  uint32_t Capacity() const { return capacity_.load(std::memory_order_acquire); }
  uint32_t Count() const { return count_; }

 private:
  platform::RecursiveLock lock_;
  std::unique_ptr<std::atomic<void*>[]> slots_;
  std::atomic<uint32_t> capacity_{0};
  uint32_t count_ = 0;
  uint32_t next_ = 0;
};

// A pool whose slots hold objects of one type.
template <class T>
class TypedPool : public HandlePool {
 public:
  T* Get(uint32_t handle) const { return static_cast<T*>(Lookup(handle)); }
};
