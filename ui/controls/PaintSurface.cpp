/*
 * Keeps a canvas drawing into a texture that is replaced on every size change. The canvas is
 * detached before its pixels are given up and attached again once the new texture exists. The lock
 * guards the retired list, not the canvas or the region.
 */
#include "ui/controls/PaintSurface.h"

#include <mutex>

#include "engine/graphics/GraphicsApi.h"

PaintSurface::~PaintSurface() {
  canvas_.Detach();
  {
    std::lock_guard<platform::RecursiveLock> hold(lock_);
    for (uint32_t t : retired_) DestroyTexture(t);
    retired_.clear();
  }
  if (region_.texture) DestroyTexture(region_.texture);
}

std::vector<uint32_t> PaintSurface::Retired() {
  std::lock_guard<platform::RecursiveLock> hold(lock_);
  return retired_;
}

void PaintSurface::Resize(int32_t width, int32_t height) {
  if (width == region_.w && height == region_.h) return;
  canvas_.Detach();
  pixels_ = nullptr;
  const uint32_t fresh = width > 0 && height > 0 ? CreateTexture(width, height, 0) : 0;
  if (region_.texture) {
    if (fresh) CopyTextureRect(fresh, 0, 0, region_.texture, 0, 0, region_.w, region_.h);
    std::lock_guard<platform::RecursiveLock> hold(lock_);
    // Going from texture A to B retires A; going on to C retires B and destroys A, the oldest.
    retired_.push_back(region_.texture);
    if (retired_.size() >= 2) {
      DestroyTexture(retired_.front());
      retired_.erase(retired_.begin());
    }
    // Cleared even when no new texture was made, so a later successful resize has no old content
    // to copy.
    region_.texture = 0;
  }
  if (!fresh) {
    // Without a texture the size stays unapplied, so asking again retries.
    region_.w = region_.h = 0;
    return;
  }
  pixels_ = GetTexturePixels(fresh);
  canvas_.Attach(pixels_, GetTextureWidth(fresh, 0), width, height);
  region_.texture = fresh;
  region_.x = region_.y = 0;
  region_.w = width;
  region_.h = height;
}
