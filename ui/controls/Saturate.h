#pragma once
// Sums of sizes, gaps and offsets that come from layout files are taken in
// 64 bits and kept to the 32-bit coordinates of the GUI with this.
#include <algorithm>
#include <cstdint>

inline int32_t SaturateToInt32(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
}
