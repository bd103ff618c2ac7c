#pragma once
// A process-wide first-in first-out list of idle widgets of one kind: the
// tile and meld pools. Acquire takes the one released longest ago, else makes
// a new one created with the caption at 1 x 1; either way it listens to the
// given control. Pooled widgets keep everything they had.
#include <deque>

class GUI;

template <typename T>
class WidgetPool {
 public:
  static T* Acquire(GUI* listener, const char* caption) {
    auto& pool = Idle();
    T* w = nullptr;
    if (!pool.empty()) {
      w = pool.front();
      pool.pop_front();
    } else {
      w = new T;
      if (w->Create(caption, 1, 1, nullptr, 0) != 1) {
        delete w;
        return nullptr;
      }
    }
    w->SetListener(listener);
    return w;
  }
  // As Acquire, but the idle widget released longest ago that fits comes
  // first: one that shows what the caller wants already need not be redrawn.
  template <typename Fits>
  static T* AcquireFitting(GUI* listener, const char* caption, Fits fits) {
    auto& pool = Idle();
    for (auto it = pool.begin(); it != pool.end(); ++it)
      if (fits(**it)) {
        T* w = *it;
        pool.erase(it);
        w->SetListener(listener);
        return w;
      }
    return Acquire(listener, caption);
  }
  static void Release(T* w) {
    if (w) Idle().push_back(w);
  }
  static void Drain() {
    for (T* w : Idle()) delete w;
    Idle().clear();
  }
  static size_t Size() { return Idle().size(); }

 private:
  // Never destroyed: the idle widgets stay reachable until the process
  // ends, and widgets deleted during static destruction may still give
  // theirs back.
  static std::deque<T*>& Idle() {
    static auto* pool = new std::deque<T*>;
    return *pool;
  }
};
