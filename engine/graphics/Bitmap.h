#pragma once
// The engine's only pixel container: top-down 32-bit Color32 pixels, rows of
// stride = ((width + 3) / 4) * 4 + 4 pixels. The padding pixels belong to the
// bitmap: construction and Clear cover them too.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/Color32.h"
#include "engine/graphics/Rect.h"

class Bitmap;

// Thrown by the constructor; not derived from std::exception.
struct BitmapException {
  const char* message;
  const Bitmap* bitmap;
};

class Bitmap {
 public:
  // Largest width or height a bitmap accepts; bigger sizes are refused as
  // invalid so byte counts always fit comfortably in 64 bits.
  static constexpr int32_t kMaxDimension = 32768;

  Bitmap(int32_t width, int32_t height, Color32 fill);
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  static constexpr int32_t StrideFor(int32_t width) { return ((width + 3) / 4) * 4 + 4; }

  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }
  int32_t Stride() const { return stride_; }
  int32_t StrideBytes() const { return stride_ * 4; }
  size_t PixelBytes() const { return static_cast<size_t>(stride_) * 4 * static_cast<size_t>(height_); }
  uint32_t* Pixels() { return pixels_; }
  const uint32_t* Pixels() const { return pixels_; }
  uint32_t* Row(int32_t y) { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
  const uint32_t* Row(int32_t y) const { return pixels_ + static_cast<ptrdiff_t>(y) * stride_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  void Clear(Color32 colour);

  // Rectangle operations on this bitmap; each clips with ClipToBitmap and
  // answers 0 when nothing is left.
  int FillRect(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour);
  int BlendRect(int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour);
  // Raw write of w x h source pixels (32 or 24 bits). With flip the source
  // rows are taken bottom-up; the caller's buffer is never changed.
  int WritePixels(int32_t x, int32_t y, int32_t w, int32_t h, int bits, const void* source,
                  int32_t sourceStrideBytes, bool flip);
  // Colour-keyed write; a null source rewrites this bitmap's alpha in place.
  int WriteKeyed(int32_t x, int32_t y, int32_t w, int32_t h, Color32 key, int bits,
                 const void* source, int32_t sourceStrideBytes);
  int DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour);

  // Blits from a source bitmap, clipped to both bitmaps.
  int CopyRect(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h);
  int Blend(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h);
  int BlendAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t alpha);
  int BlendColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Color32 colour);
  int AddAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t alpha);
  int AddColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Color32 colour);
  int SubAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t alpha);
  int SubColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Color32 colour);
  int GreyAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, uint8_t alpha);
  int GreyColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, Color32 colour);

  // Tiled blits: the tile (tx, ty, tw, th) of src repeated over (x, y, w, h),
  // cut by the clip; one per blend mode.
  int TileBlend(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
                int32_t tw, int32_t th, uint8_t alpha, const Rect* clip);
  int TileAdd(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
              int32_t tw, int32_t th, uint8_t alpha, const Rect* clip);
  int TileSub(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
              int32_t tw, int32_t th, uint8_t alpha, const Rect* clip);
  int TileGrey(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
               int32_t tw, int32_t th, uint8_t alpha, const Rect* clip);

  // Image writers, each answering 1 on success and 0 on failure.
  int SavePGF(const char* path, bool compress) const;
  int SaveBMP(const char* path) const;
  int SavePNG(const char* path) const;
  int SaveJPEG(const char* path) const;
  int SaveTGA(const char* path) const;

 private:
  uint32_t* pixels_ = nullptr;
  int32_t width_ = 0;
  int32_t height_ = 0;
  int32_t stride_ = 0;
};
