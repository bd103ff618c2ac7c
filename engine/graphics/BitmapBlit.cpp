// Blits from a source bitmap (copy, the four blend modes) and the tiled blits.
#include <algorithm>
#include <memory>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Clip.h"
#include "engine/graphics/PixelKernels.h"

namespace {

// Limits the source rectangle to the source bitmap, then the destination to
// the destination bitmap; both share one width and height.
bool ClipBlit(const Bitmap& dst, int32_t& dx, int32_t& dy, const Bitmap& src, int32_t& sx, int32_t& sy,
              int32_t& w, int32_t& h) {
  const int64_t ox = sx, oy = sy;
  if (!ClipToBitmap(src.Width(), src.Height(), sx, sy, w, h)) return false;
  const int64_t ndx = dx + (sx - ox), ndy = dy + (sy - oy);
  if (ndx > INT32_MAX || ndy > INT32_MAX) return false;
  dx = static_cast<int32_t>(ndx);
  dy = static_cast<int32_t>(ndy);
  const int64_t px = dx, py = dy;
  if (!ClipToBitmap(dst.Width(), dst.Height(), dx, dy, w, h)) return false;
  sx += static_cast<int32_t>(dx - px);
  sy += static_cast<int32_t>(dy - py);
  return true;
}

// Clips, then hands the rectangle that is left to a kernel.
template <class RectFn>
int Blit(Bitmap& dst, int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
         RectFn rect) {
  if (!ClipBlit(dst, dx, dy, src, sx, sy, w, h)) return 0;
  rect(pixel::Span{dst.Row(dy) + dx, dst.Stride(), src.Row(sy) + sx, src.Stride(), w, h});
  return 1;
}

// Cells narrower or flatter than this are blitted in blocks of many.
constexpr int32_t kFewPixels = 16;
constexpr int32_t kBlockSide = 512;

// This thread's block of across x down copies of the cell (sx, sy, w, h) of
// src, at its top left (kept from call to call); src itself when no block
// can be had.
const Bitmap* RepeatedCells(const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h, int32_t across,
                            int32_t down) {
  thread_local std::unique_ptr<Bitmap> block;
  const int32_t bw = w * across, bh = h * down;
  if (!block || block->Width() < bw || block->Height() < bh) {
    try {
      block = std::make_unique<Bitmap>(std::max(bw, block ? block->Width() : 0),
                                       std::max(bh, block ? block->Height() : 0), 0);
    } catch (const BitmapException&) {
      block.reset();
      return &src;
    }
  }
  for (int32_t r = 0; r < h; ++r) {
    uint32_t* row = block->Row(r);
    pixel::CopyRow(row, src.Row(sy + r) + sx, w);
    // Doubling: each copy repeats all the cells laid so far.
    for (int32_t done = w; done < bw; done *= 2) pixel::CopyRow(row + done, row, std::min(done, bw - done));
  }
  for (int32_t r = h; r < bh; ++r) pixel::CopyRow(block->Row(r), block->Row(r - h), bw);
  return block.get();
}

using AlphaBlit = int (Bitmap::*)(int32_t, int32_t, const Bitmap&, int32_t, int32_t, int32_t, int32_t, uint8_t);

int Tile(Bitmap& dst, int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
         int32_t tw, int32_t th, uint8_t alpha, const Rect* clip, AlphaBlit blit) {
  if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) return 0;
  const int64_t right = int64_t{x} + w, bottom = int64_t{y} + h;
  if (right > INT32_MAX || bottom > INT32_MAX) return 0;
  const Rect r{x, y, static_cast<int32_t>(right), static_cast<int32_t>(bottom)};
  const Rect area = clip ? IntersectRect(r, *clip) : r;
  if (area.IsEmpty()) return 0;
  const int32_t cellW = w >= tw ? tw : w, cellH = h >= th ? th : h;
  const int64_t cols = w >= tw ? (int64_t{w} + tw - 1) / tw : 1;
  const int64_t rows = h >= th ? (int64_t{h} + th - 1) / th : 1;
  if (alpha == 0) return 1;
  // Only the cells that meet the area; the others would be skipped anyway.
  const int64_t c0 = (area.left - int64_t{x}) / cellW, c1 = std::min(cols, (area.right - int64_t{x} + cellW - 1) / cellW);
  const int64_t r0 = (area.top - int64_t{y}) / cellH, r1 = std::min(rows, (area.bottom - int64_t{y} + cellH - 1) / cellH);
  // Narrow or flat cells (a shadow's 4-pixel piece along a row) are laid
  // out side by side in a block first, so that one blit covers many cells
  // instead of a few pixels each; every pixel still takes the same source
  // pixel through the same kernel.
  int64_t across = c1 - c0 > 1 && cellW < kFewPixels ? std::min<int64_t>(c1 - c0, kBlockSide / cellW) : 1;
  int64_t down = r1 - r0 > 1 && cellH < kFewPixels ? std::min<int64_t>(r1 - r0, kBlockSide / cellH) : 1;
  const Bitmap* from = &src;
  int32_t fromX = tx, fromY = ty;
  // (Not from a tile outside its bitmap, which the blits clip, nor from the
  // bitmap drawn into, whose pixels change as the cells are drawn.)
  const bool inside = tx >= 0 && ty >= 0 && tx + cellW <= src.Width() && ty + cellH <= src.Height() && &src != &dst;
  if (across * down > 1 && inside && across * cellW <= kBlockSide && down * cellH <= kBlockSide)
    from = RepeatedCells(src, tx, ty, cellW, cellH, static_cast<int32_t>(across), static_cast<int32_t>(down));
  if (from != &src) {
    fromX = fromY = 0;
  } else {
    across = down = 1;
  }
  const int32_t blockW = static_cast<int32_t>(across * cellW), blockH = static_cast<int32_t>(down * cellH);
  for (int64_t row = r0; row < r1; row += down) {
    for (int64_t col = c0; col < c1; col += across) {
      const Rect block =
          MakeRect(static_cast<int32_t>(x + col * cellW), static_cast<int32_t>(y + row * cellH), blockW, blockH);
      const Rect part = IntersectRect(block, area);
      if (part.IsEmpty()) continue;
      (dst.*blit)(part.left, part.top, *from, fromX + (part.left - block.left), fromY + (part.top - block.top),
                  part.Width(), part.Height(), alpha);
    }
  }
  return 1;
}

}  // namespace

int Bitmap::CopyRect(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  return Blit(*this, dx, dy, src, sx, sy, w, h, [](const pixel::Span& sp) {
    for (int r = 0; r < sp.h; ++r) pixel::CopyRow(sp.d + r * sp.dPitch, sp.s + r * sp.sPitch, sp.w);
  });
}

int Bitmap::Blend(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h) {
  return Blit(*this, dx, dy, src, sx, sy, w, h, [](const pixel::Span& sp) { pixel::BlendAlpha(sp, 255); });
}

namespace {

// The alpha-byte forms: 0 draws nothing (after the clip has been checked).
template <class RectFn>
int AlphaForm(Bitmap& dst, int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
              uint8_t alpha, RectFn kernel) {
  if (alpha == 0) return ClipBlit(dst, dx, dy, src, sx, sy, w, h) ? 1 : 0;
  return Blit(dst, dx, dy, src, sx, sy, w, h, [&](const pixel::Span& sp) { kernel(sp, alpha); });
}

// The colour forms: a colour of alpha 0 draws nothing.
template <class RectFn>
int ColourForm(Bitmap& dst, int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
               Color32 colour, RectFn kernel) {
  if (ColorA(colour) == 0) return ClipBlit(dst, dx, dy, src, sx, sy, w, h) ? 1 : 0;
  return Blit(dst, dx, dy, src, sx, sy, w, h, [&](const pixel::Span& sp) { kernel(sp, colour); });
}

}  // namespace

int Bitmap::BlendAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                       uint8_t alpha) {
  return AlphaForm(*this, dx, dy, src, sx, sy, w, h, alpha, pixel::BlendAlpha);
}
int Bitmap::BlendColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                        Color32 colour) {
  return ColourForm(*this, dx, dy, src, sx, sy, w, h, colour, pixel::BlendMask);
}
int Bitmap::AddAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                     uint8_t alpha) {
  return AlphaForm(*this, dx, dy, src, sx, sy, w, h, alpha, pixel::AddAlpha);
}
int Bitmap::AddColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                      Color32 colour) {
  return ColourForm(*this, dx, dy, src, sx, sy, w, h, colour, pixel::AddMask);
}
int Bitmap::SubAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                     uint8_t alpha) {
  return AlphaForm(*this, dx, dy, src, sx, sy, w, h, alpha, pixel::SubAlpha);
}
int Bitmap::SubColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                      Color32 colour) {
  return ColourForm(*this, dx, dy, src, sx, sy, w, h, colour, pixel::SubMask);
}
int Bitmap::GreyAlpha(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                      uint8_t alpha) {
  return AlphaForm(*this, dx, dy, src, sx, sy, w, h, alpha, pixel::GreyAlpha);
}
int Bitmap::GreyColour(int32_t dx, int32_t dy, const Bitmap& src, int32_t sx, int32_t sy, int32_t w, int32_t h,
                       Color32 colour) {
  // Mode 4 with a colour is exactly mode 1 with a colour.
  return BlendColour(dx, dy, src, sx, sy, w, h, colour);
}

int Bitmap::TileBlend(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
                      int32_t tw, int32_t th, uint8_t alpha, const Rect* clip) {
  return Tile(*this, x, y, w, h, src, tx, ty, tw, th, alpha, clip, &Bitmap::BlendAlpha);
}
int Bitmap::TileAdd(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
                    int32_t tw, int32_t th, uint8_t alpha, const Rect* clip) {
  return Tile(*this, x, y, w, h, src, tx, ty, tw, th, alpha, clip, &Bitmap::AddAlpha);
}
int Bitmap::TileSub(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
                    int32_t tw, int32_t th, uint8_t alpha, const Rect* clip) {
  return Tile(*this, x, y, w, h, src, tx, ty, tw, th, alpha, clip, &Bitmap::SubAlpha);
}
int Bitmap::TileGrey(int32_t x, int32_t y, int32_t w, int32_t h, const Bitmap& src, int32_t tx, int32_t ty,
                     int32_t tw, int32_t th, uint8_t alpha, const Rect* clip) {
  return Tile(*this, x, y, w, h, src, tx, ty, tw, th, alpha, clip, &Bitmap::GreyAlpha);
}
