// Presents a window's back buffer into its SDL window surface.
#include <SDL.h>

#include <cstring>
#include <vector>

#include "platform/PresentSink.h"
#include "platform/sdl/SdlVideo.h"

namespace platform {
namespace {

// Copies changed rectangles of a 32-bit frame into the window surface, then asks SDL to show just
// those. The window is borrowed: it must outlive the sink.
class SdlPresentSink final : public PresentSink {
 public:
  explicit SdlPresentSink(SDL_Window* window) : window_(window) {}

 protected:
  bool CopyRects(const PixelFrame& frame, const PresentRect* rects, int count) override {
    // The window surface is remade when the window is resized: ask each time.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return false;
    // Comes after the surface request, because that call may have made the new X window whose name
    // needs writing.
    KeepSdlWindowName(window_);
    std::vector<SDL_Rect> updated;
    updated.reserve(static_cast<size_t>(count));
    // Both formats lay out red, green and blue as the frame does, so rows can be copied without
    // conversion.
    const bool direct = target->format->format == SDL_PIXELFORMAT_ARGB8888 ||
                        target->format->format == SDL_PIXELFORMAT_RGB888;
    if (SDL_MUSTLOCK(target)) SDL_LockSurface(target);
    for (int i = 0; i < count; ++i) {
      PresentRect r = rects[i];
      // Only right and bottom are clipped; left and top must not be negative. On a surface 800
      // wide, 700 to 900 copies 100 pixels, and a rectangle starting at 800 is skipped.
      if (r.right > target->w) r.right = target->w;
      if (r.bottom > target->h) r.bottom = target->h;
      if (r.left >= r.right || r.top >= r.bottom) continue;
      const int w = r.right - r.left, h = r.bottom - r.top;
      const auto* src = reinterpret_cast<const uint8_t*>(frame.pixels) + static_cast<size_t>(r.top) * frame.strideBytes +
                        static_cast<size_t>(r.left) * 4;
      auto* dst = static_cast<uint8_t*>(target->pixels) + static_cast<size_t>(r.top) * target->pitch +
                  static_cast<size_t>(r.left) * target->format->BytesPerPixel;
      if (direct) {
        // Goes row by row because the frame's stride and the surface's pitch may differ.
        for (int y = 0; y < h; ++y)
          std::memcpy(dst + static_cast<size_t>(y) * target->pitch, src + static_cast<size_t>(y) * frame.strideBytes,
                      static_cast<size_t>(w) * 4);
      } else {
        SDL_ConvertPixels(w, h, SDL_PIXELFORMAT_ARGB8888, src, frame.strideBytes, target->format->format, dst,
                          target->pitch);
      }
      updated.push_back({r.left, r.top, w, h});
    }
    if (SDL_MUSTLOCK(target)) SDL_UnlockSurface(target);
    // Everything was clipped away: nothing to show, which counts as success.
    if (updated.empty()) return true;
    return SDL_UpdateWindowSurfaceRects(window_, updated.data(), static_cast<int>(updated.size())) == 0;
  }

 private:
  SDL_Window* window_;
};

}  // namespace

std::unique_ptr<PresentSink> CreateSdlPresentSink(WindowHandle window) {
  if (!window) return nullptr;
  return std::make_unique<SdlPresentSink>(static_cast<SDL_Window*>(window));
}

}  // namespace platform
