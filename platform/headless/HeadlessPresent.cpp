/*
 * Collects what each window presents in a framebuffer owned by that window's sink. A sink enters
 * its buffer in a registry when built and takes it out when destroyed; readers look the window up
 * there. One lock covers both the registry and the pixels, so a reader can't see a half-copied
 * present or a buffer being destroyed.
 */
#include "platform/headless/HeadlessPresent.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>

namespace platform::headless {
namespace {

std::mutex registryLock;
// The pointers are not owned; each points into a living sink.
std::map<WindowHandle, Framebuffer*> registry;

class FramebufferSink final : public PresentSink {
 public:
  explicit FramebufferSink(WindowHandle window) : window_(window) {
    std::lock_guard<std::mutex> guard(registryLock);
    registry[window_] = &framebuffer_;
  }
  ~FramebufferSink() override {
    std::lock_guard<std::mutex> guard(registryLock);
    auto it = registry.find(window_);
    // A newer sink for the same window may have replaced the entry, which must then stay.
    if (it != registry.end() && it->second == &framebuffer_) registry.erase(it);
  }

 protected:
  // Rectangles must lie inside the frame, as nothing is clipped here; right and bottom are
  // exclusive. Pixels outside them keep what earlier presents left.
  bool CopyRects(const PixelFrame& frame, const PresentRect* rects, int count) override {
    std::lock_guard<std::mutex> guard(registryLock);
    Framebuffer& fb = framebuffer_;
    if (fb.width != frame.width || fb.height != frame.height) Resize(frame.width, frame.height);
    const auto* base = reinterpret_cast<const uint8_t*>(frame.pixels);
    for (int i = 0; i < count; ++i) {
      const PresentRect& r = rects[i];
      for (int32_t y = r.top; y < r.bottom; ++y) {
        const auto* src = reinterpret_cast<const uint32_t*>(base + static_cast<ptrdiff_t>(y) * frame.strideBytes);
        std::memcpy(&fb.pixels[static_cast<size_t>(y) * fb.width + r.left], src + r.left,
                    static_cast<size_t>(r.right - r.left) * 4);
      }
    }
    fb.lastRects.assign(rects, rects + count);
    ++fb.presentCount;
    return true;
  }

 private:
  // A window that changes size keeps what it showed in the common part.
  void Resize(int32_t width, int32_t height) {
    // Runs under the lock CopyRects holds. Going from 100x50 to 80x60 keeps 80 pixels of each of
    // the 50 old rows and leaves the 10 new rows zero.
    Framebuffer& fb = framebuffer_;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height, 0);
    for (int32_t y = 0; y < std::min(height, fb.height); ++y)
      std::memcpy(&pixels[static_cast<size_t>(y) * width], &fb.pixels[static_cast<size_t>(y) * fb.width],
                  static_cast<size_t>(std::min(width, fb.width)) * 4);
    fb.pixels.swap(pixels);
    fb.width = width;
    fb.height = height;
  }

  WindowHandle window_;
  Framebuffer framebuffer_;
};

}  // namespace

std::unique_ptr<PresentSink> CreateFramebufferSink(WindowHandle window) {
  return std::make_unique<FramebufferSink>(window);
}

bool GetFramebuffer(WindowHandle window, Framebuffer& out) {
  std::lock_guard<std::mutex> guard(registryLock);
  auto it = registry.find(window);
  if (it == registry.end()) return false;
  // Copied under the lock, so the caller's picture stays as it is while the window goes on
  // presenting.
  out = *it->second;
  return true;
}

bool ReadPixel(WindowHandle window, int32_t x, int32_t y, uint32_t& out) {
  std::lock_guard<std::mutex> guard(registryLock);
  auto it = registry.find(window);
  if (it == registry.end()) return false;
  const Framebuffer& fb = *it->second;
  if (x < 0 || y < 0 || x >= fb.width || y >= fb.height) return false;
  out = fb.pixels[static_cast<size_t>(y) * static_cast<size_t>(fb.width) + static_cast<size_t>(x)];
  return true;
}

}  // namespace platform::headless
