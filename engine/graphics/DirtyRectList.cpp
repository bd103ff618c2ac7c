/*
 * Keeps a short list of the areas that changed. Add grows an entry or appends one, and a grown
 * entry may come to overlap others, which is left for Merge to unite. Entries below count_ are in
 * use, though Merge may leave some empty, and last_ is the index of the entry touched most
 * recently.
 */
#include "engine/graphics/DirtyRectList.h"

#include <cmath>

uint64_t IntegerSqrt(uint64_t v) {
  // A double holds only 53 bits exactly, so the estimate can be off for large values; the two
  // loops correct it.
  uint64_t r = static_cast<uint64_t>(std::sqrt(static_cast<double>(v)));
  while (r * r > v) --r;
  while ((r + 1) * (r + 1) <= v) ++r;
  return r;
}

namespace {

struct Centre {
  int64_t x, y;
};

Centre CentreOf(const Rect& r) {
  return {r.left + ((int64_t{r.right} - r.left) >> 1), r.top + ((int64_t{r.bottom} - r.top) >> 1)};
}

}  // namespace

void DirtyRectList::SetAll(const Rect& bounds) {
  last_ = 0;
  entries_[0] = bounds;
  count_ = 1;
}

void DirtyRectList::Clear() {
  entries_.fill(Rect{});
  count_ = 0;
  last_ = 0;
}

void DirtyRectList::Add(const Rect* r, Rect* out, const Rect& bounds) {
  if (out && count_ > 0) *out = entries_[last_];
  if (!r) {
    SetAll(bounds);
    return;
  }
  const Rect cut = IntersectRect(*r, bounds);
  if (cut.IsEmpty()) return;
  if (count_ == 0) {
    entries_[0] = cut;
    last_ = 0;
    count_ = 1;
    return;
  }
  const Centre c = CentreOf(cut);
  uint32_t nearest = 0;
  uint64_t best = UINT64_MAX;
  for (uint32_t i = 0; i < count_; ++i) {
    if (RectsOverlap(entries_[i], cut)) {
      last_ = i;
      entries_[i] = UnionRect(entries_[i], cut);
      return;
    }
    const Centre e = CentreOf(entries_[i]);
    const int64_t dx = e.x - c.x, dy = e.y - c.y;
    const uint64_t distance = IntegerSqrt(static_cast<uint64_t>(dx * dx) + static_cast<uint64_t>(dy * dy));
    // The strict comparison keeps the earlier entry when distances are equal.
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  if (count_ < kMaxRects) {
    entries_[count_] = cut;
    last_ = count_++;
  } else {
    last_ = nearest;
    entries_[nearest] = UnionRect(entries_[nearest], cut);
  }
}

void DirtyRectList::Merge() {
  for (uint32_t i = 0; i + 1 < count_; ++i) {
    if (entries_[i].IsEmpty()) continue;
    for (uint32_t j = i + 1; j < count_; ++j) {
      if (entries_[j].IsEmpty() || !RectsOverlap(entries_[j], entries_[i])) continue;
      // The union moves forward because the outer loop has yet to reach entry j, so chains
      // collapse: 0 goes into 1, then the grown 1 into 2.
      entries_[j] = UnionRect(entries_[j], entries_[i]);
      entries_[i] = Rect{};
      last_ = j;
      break;
    }
  }
}
