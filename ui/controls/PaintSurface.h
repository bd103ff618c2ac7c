#pragma once
// The painting surface of a uiPaintCtrl: an engine texture the size of the
// control and a canvas drawing straight into its pixels. A resize makes a new
// texture holding the old content; the replaced texture is retired and lives
// until the next resize, so at most one retired texture survives.
#include <cstdint>
#include <vector>

#include "engine/graphics/TextureRegion.h"
#include "platform/PaintCanvas.h"
#include "platform/Threads.h"

class PaintSurface {
 public:
  PaintSurface() = default;
  ~PaintSurface();
  PaintSurface(const PaintSurface&) = delete;
  PaintSurface& operator=(const PaintSurface&) = delete;

  // Nothing happens for the current size. A size the engine cannot make a
  // texture for leaves the surface without texture or canvas.
  void Resize(int32_t width, int32_t height);

  platform::PaintCanvas& Canvas() { return canvas_; }
  TextureRegion& Region() { return region_; }
  const TextureRegion& Region() const { return region_; }
  uint32_t* Pixels() const { return pixels_; }
  // Textures replaced by a resize and not yet destroyed (at most one).
  std::vector<uint32_t> Retired();

 private:
  uint32_t* pixels_ = nullptr;
  platform::PaintCanvas canvas_;
  TextureRegion region_{0, 0, 0, 0, 0, 0};
  platform::RecursiveLock lock_;
  std::vector<uint32_t> retired_;
};
