#pragma once
// The rectangles of a canvas that must be redrawn and presented: at most 32;
// a new rectangle joins the first one it overlaps, and a 33rd disjoint one is
// folded into the entry whose centre is nearest.
#include <array>
#include <cstdint>

#include "engine/graphics/Rect.h"

class DirtyRectList {
 public:
  static constexpr uint32_t kMaxRects = 32;

  // Adds a rectangle (cut to the bounds); null makes the whole bounds dirty.
  // out, when given, receives the entry most recently touched before the call.
  void Add(const Rect* r, Rect* out, const Rect& bounds);
  void SetAll(const Rect& bounds);
  // One forward pass uniting each entry into the first later entry it
  // overlaps; the emptied entries stay in the list.
  void Merge();
  void Clear();

  uint32_t Count() const { return count_; }
  uint32_t Last() const { return last_; }
  const Rect& At(uint32_t i) const { return entries_[i]; }
  Rect& At(uint32_t i) { return entries_[i]; }

 private:
  std::array<Rect, kMaxRects> entries_{};
  uint32_t last_ = 0;
  uint32_t count_ = 0;
};

// Integer square root, rounded down.
uint64_t IntegerSqrt(uint64_t v);
