#pragma once
// Places and sizes that come from layout numbers (offsets, sizes and the
// spacings of controls that line their items up, read from layout files)
// are summed in 64 bits and kept within this range, so that neither they
// nor a window's far edge (its place plus its size) can overflow.
#include <algorithm>
#include <cstdint>

constexpr int64_t kLayoutCoordLimit = int64_t{1} << 24;

constexpr int32_t ClampLayoutCoord(int64_t v) {
  return static_cast<int32_t>(std::clamp(v, -kLayoutCoordLimit, kLayoutCoordLimit));
}
