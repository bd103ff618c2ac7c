/*
 * Holds a bitmap of 32-bit pixels in one aligned block and fills, blends, copies, keys and draws
 * lines into it. The rectangle methods first let ClipToBitmap cut the rectangle to the bitmap,
 * then work row by row, through the pixel kernels or a plain loop. DrawLine instead tests each
 * point. The stride counts pixels, not bytes, and may exceed the width.
 */
#include "engine/graphics/Bitmap.h"

#include <cstdlib>
#include <cstring>

#include "engine/graphics/Clip.h"
#include "engine/graphics/PixelKernels.h"

Bitmap::Bitmap(int32_t width, int32_t height, Color32 fill) {
  if (width <= 0 || height <= 0 || width > kMaxDimension || height > kMaxDimension)
    throw BitmapException{"Invalid bitmap size.", this};
  const int32_t stride = StrideFor(width);
  // Rows are a multiple of 16 bytes, so 64-byte aligned memory keeps every
  // row aligned for the SIMD loops.
  const size_t bytes = static_cast<size_t>(stride) * 4 * static_cast<size_t>(height);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: a stride of 8
  // and 3 rows need 96 bytes and get 128.
  pixels_ = static_cast<uint32_t*>(std::aligned_alloc(64, (bytes + 63) & ~size_t{63}));
  if (!pixels_) throw BitmapException{"Can't new Alphas or new Pixels!", this};
  width_ = width;
  height_ = height;
  stride_ = stride;
  Clear(fill);
}

Bitmap::~Bitmap() { std::free(pixels_); }

void Bitmap::Clear(Color32 colour) {
  // Counts by stride, so the padding after each row is set as well.
  const size_t count = static_cast<size_t>(stride_) * static_cast<size_t>(height_);
  if (colour == 0) {
    std::memset(pixels_, 0, count * 4);
  } else {
    for (size_t i = 0; i < count; ++i) pixels_[i] = colour;
  }
}

int Bitmap::FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour) {
  if (!ClipToBitmap(width_, height_, x, y, w, h)) return 0;
  for (int32_t r = 0; r < h; ++r) pixel::FillRow(Row(y + r) + x, w, colour);
  return 1;
}

int Bitmap::BlendRect(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour) {
  if (!ClipToBitmap(width_, height_, x, y, w, h)) return 0;
  const uint32_t a = ColorA(colour);
  // A fully transparent colour changes nothing but still counts as done; 0 is kept for a rectangle
  // that the clip refuses.
  if (a == 0) return 1;
  for (int32_t r = 0; r < h; ++r) {
    if (a == 255)
      pixel::FillRow(Row(y + r) + x, w, colour);
    else
      pixel::BlendColourRow(Row(y + r) + x, w, colour);
  }
  return 1;
}

namespace {

// Source row for destination row y + r of a write of h rows: the source is
// addressed like the bitmap, its rows taken bottom-up when flipped.
const uint8_t* SourceRow(const void* source, int32_t strideBytes, int32_t y, int32_t r, int32_t h, bool flip) {
  // With y = 2 and h = 3, r = 0, 1, 2 reads rows 2, 3, 4, or 4, 3, 2 when flipped.
  const int32_t row = y + (flip ? h - 1 - r : r);
  return static_cast<const uint8_t*>(source) + static_cast<ptrdiff_t>(row) * strideBytes;
}

// The bytes lie blue, green, red in memory and the pixel becomes opaque: 0x10, 0x20, 0x30 gives
// 0xFF302010.
uint32_t Load24(const uint8_t* p) { return 0xFF000000u | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]; }

}  // namespace

int Bitmap::WritePixels(int32_t x, int32_t y, int32_t w, int32_t h, int bits, const void* source,
                        int32_t sourceStrideBytes, bool flip) {
  if (!source || (bits != 32 && bits != 24)) return 0;
  // The source pixel at (x, y) goes to the bitmap pixel at (x, y).
  if (!ClipToBitmap(width_, height_, x, y, w, h)) return 0;
  const int bpp = bits / 8;
  for (int32_t r = 0; r < h; ++r) {
    const uint8_t* src = SourceRow(source, sourceStrideBytes, y, r, h, flip) + static_cast<ptrdiff_t>(x) * bpp;
    uint32_t* dst = Row(y + r) + x;
    if (bits == 32) {
      // 32-bit pixels keep the alpha of the source, unlike 24-bit ones, which Load24 makes opaque.
      std::memcpy(dst, src, static_cast<size_t>(w) * 4);
    } else {
      for (int32_t i = 0; i < w; ++i) dst[i] = Load24(src + i * 3);
    }
  }
  return 1;
}

int Bitmap::WriteKeyed(int32_t x, int32_t y, int32_t w, int32_t h, Color32 key, int bits, const void* source,
                       int32_t sourceStrideBytes) {
  if (bits != 32 && bits != 24) return 0;
  if (!ClipToBitmap(width_, height_, x, y, w, h)) return 0;
  const uint32_t rgbKey = ColorRgb(key);
  // Without a source the bitmap's own pixels are keyed in place; a 24-bit call of this kind leaves
  // them alone and answers 1.
  if (!source) {
    if (bits == 24) return 1;
    for (int32_t r = 0; r < h; ++r) pixel::KeyRowInPlace(Row(y + r) + x, w, key);
    return 1;
  }
  const int bpp = bits / 8;
  for (int32_t r = 0; r < h; ++r) {
    const uint8_t* src = SourceRow(source, sourceStrideBytes, y, r, h, false) + static_cast<ptrdiff_t>(x) * bpp;
    uint32_t* dst = Row(y + r) + x;
    // Whole vectors at a time where the caller's rows hold aligned pixels.
    if (bits == 32 && reinterpret_cast<uintptr_t>(src) % alignof(uint32_t) == 0) {
      pixel::KeyRow(dst, reinterpret_cast<const uint32_t*>(src), w, key);
      continue;
    }
    // Takes 24-bit rows and 32-bit rows that are not aligned, hence the memcpy. The key is
    // compared without alpha, and a matching pixel is stored with its alpha dropped.
    for (int32_t i = 0; i < w; ++i) {
      uint32_t v;
      if (bits == 32)
        std::memcpy(&v, src + i * 4, 4);
      else
        v = Load24(src + i * 3);
      dst[i] = ColorRgb(v) == rgbKey ? ColorRgb(v) : v;
    }
  }
  return 1;
}

namespace {

void BlendPixel(uint32_t& d, Color32 c) {
  const uint32_t a = ColorA(c);
  if (a == 0) return;
  // Not just a shortcut: the shift below would turn 255 over 255 into 65025 >> 8 = 254. It also
  // replaces the alpha, which a partial blend keeps.
  if (a == 255) {
    d = c;
    return;
  }
  const uint32_t inv = 255 - a;
  // Divides by 256 in place of 255: 200 over 100 at alpha 128 is 38300 >> 8 = 149.
  const uint32_t r = (ColorR(c) * a + ColorR(d) * inv) >> 8;
  const uint32_t g = (ColorG(c) * a + ColorG(d) * inv) >> 8;
  const uint32_t b = (ColorB(c) * a + ColorB(d) * inv) >> 8;
  d = (d & 0xFF000000u) | (r << 16) | (g << 8) | b;
}

}  // namespace

int Bitmap::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour) {
  // Bresenham in 64 bits so far-away end points cannot overflow the error term.
  int64_t x = x1, y = y1;
  const int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
  const int64_t sx = dx >= 0 ? 1 : -1, sy = dy >= 0 ? 1 : -1;
  // Both distances are doubled so that half of one stays a whole number in the error term.
  const int64_t A = dx >= 0 ? 2 * dx : -2 * dx, B = dy >= 0 ? 2 * dy : -2 * dy;
  auto plot = [&] {
    if (x >= 0 && x < width_ && y >= 0 && y < height_) BlendPixel(Row(static_cast<int32_t>(y))[x], colour);
  };
  // Steps along the longer axis and moves the other when the error reaches 0. From (0,0) to (4,2),
  // A = 8, B = 4 and e starts at 0, which plots (0,0), (1,1), (2,1), (3,2), (4,2).
  if (A > B) {
    int64_t e = B - A / 2;
    for (;;) {
      plot();
      if (x == x2) break;
      if (e >= 0) {
        y += sy;
        e -= A;
      }
      x += sx;
      e += B;
    }
  } else {
    // Steep lines, exact diagonals and single points come here; a point is plotted once and ends
    // the loop, as y already equals y2.
    int64_t e = A - B / 2;
    for (;;) {
      plot();
      if (y == y2) break;
      if (e >= 0) {
        x += sx;
        e -= B;
      }
      y += sy;
      e += A;
    }
  }
  return 1;
}
