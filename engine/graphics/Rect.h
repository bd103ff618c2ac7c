#pragma once
// Rectangles passed between layers: {left, top, right, bottom}, right and
// bottom exclusive. An intersection involving an empty rectangle, or of
// rectangles that do not overlap, is the all-zero rectangle; a union ignores
// an empty operand.
#include <cstdint>

struct Rect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;

  constexpr bool IsEmpty() const { return left >= right || top >= bottom; }
  constexpr int32_t Width() const { return right - left; }
  constexpr int32_t Height() const { return bottom - top; }
  constexpr bool operator==(const Rect&) const = default;
};

constexpr Rect MakeRect(int32_t x, int32_t y, int32_t w, int32_t h) { return {x, y, x + w, y + h}; }

// Strict overlap: rectangles that only touch do not overlap.
constexpr bool RectsOverlap(const Rect& a, const Rect& b) {
  return a.left < b.right && a.top < b.bottom && b.left < a.right && b.top < a.bottom;
}

constexpr Rect IntersectRect(const Rect& a, const Rect& b) {
  if (a.IsEmpty() || b.IsEmpty() || !RectsOverlap(a, b)) return {};
  return {a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
          a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom};
}

constexpr Rect UnionRect(const Rect& a, const Rect& b) {
  if (a.IsEmpty()) return b.IsEmpty() ? Rect{} : b;
  if (b.IsEmpty()) return a;
  return {a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
          a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom};
}
