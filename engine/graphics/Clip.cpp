/*
 * Cuts rectangles to a bitmap and line segments to a rectangle. Both functions work on local
 * copies and write the arguments back only when they answer 1, so a miss leaves the caller's
 * values as they were.
 */
#include "engine/graphics/Clip.h"

#include <utility>

int ClipToBitmap(int32_t width, int32_t height, int32_t& x, int32_t& y, int32_t& w, int32_t& h) {
  // 64-bit sums: callers may pass coordinates near the 32-bit limits.
  int64_t X = x, Y = y, W = w, H = h;
  // With x = -10 and w = 30, the 10 columns left of the bitmap go and x = 0, w = 20 remain.
  if (X < 0) {
    W += X;
    if (W <= 0) return 0;
    X = 0;
  }
  if (Y < 0) {
    H += Y;
    if (H <= 0) return 0;
    Y = 0;
  }
  if (X >= width || Y >= height) return 0;
  if (X + W > width) W = width - X;
  if (Y + H > height) H = height - Y;
  if (W == 0) W = width - X;
  if (H == 0) H = height - Y;
  if (W < 0 || H < 0) return 0;
  x = static_cast<int32_t>(X);
  y = static_cast<int32_t>(Y);
  w = static_cast<int32_t>(W);
  h = static_cast<int32_t>(H);
  return 1;
}

int ClipLine(int32_t& x1, int32_t& y1, int32_t& x2, int32_t& y2, const Rect& clip) {
  double ax = x1, ay = y1, bx = x2, by = y2;
  // Ordered by x, then below by y, so each edge needs one test. The ends may therefore come back
  // swapped.
  if (ax > bx) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  if (ax < clip.left) {
    if (bx < clip.left) return 0;
    // No division by zero: here ax < clip.left <= bx, so the ends differ.
    ay = ay + (by - ay) / (bx - ax) * (clip.left - ax);
    ax = clip.left;
  }
  if (bx >= clip.right) {
    if (ax >= clip.right) return 0;
    by = by + (by - ay) / (bx - ax) * ((clip.right - 1) - bx);
    bx = clip.right - 1;
  }
  if (ay > by) {
    std::swap(ax, bx);
    std::swap(ay, by);
  }
  if (ay < clip.top) {
    if (by < clip.top) return 0;
    ax = ax + (bx - ax) / (by - ay) * (clip.top - ay);
    ay = clip.top;
  }
  if (by >= clip.bottom) {
    if (ay >= clip.bottom) return 0;
    bx = bx + (bx - ax) / (by - ay) * ((clip.bottom - 1) - by);
    by = clip.bottom - 1;
  }
  x1 = static_cast<int32_t>(ax);
  y1 = static_cast<int32_t>(ay);
  x2 = static_cast<int32_t>(bx);
  y2 = static_cast<int32_t>(by);
  return 1;
}
