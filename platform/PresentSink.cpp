/*
 * Cuts dirty rectangles to the frame before a back end copies them, and creates the sink that does
 * the copying. The headless sink is built in; otherwise an installed factory must be there first,
 * or creation yields null.
 */
#include "platform/PresentSink.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "platform/headless/HeadlessPresent.h"

namespace platform {
namespace {

std::mutex factoryLock;
PresentSinkFactory sdlFactory = nullptr;

}  // namespace

bool PresentSink::Present(const PixelFrame& frame, const PresentRect* rects, int count) {
  // Pixels take 4 bytes, so a width of 800 needs a stride of at least 3200.
  if (!frame.pixels || frame.width <= 0 || frame.height <= 0 || frame.strideBytes < frame.width * 4) return false;
  if (!rects || count <= 0) return true;
  std::vector<PresentRect> cut;
  cut.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    PresentRect r = rects[i];
    r.left = std::max(r.left, 0);
    r.top = std::max(r.top, 0);
    r.right = std::min(r.right, frame.width);
    r.bottom = std::min(r.bottom, frame.height);
    // A rectangle outside the frame turns inside out: 900..950 in a width of 800 becomes 900..800
    // and is dropped.
    if (r.left < r.right && r.top < r.bottom) cut.push_back(r);
  }
  if (cut.empty()) return true;
  return CopyRects(frame, cut.data(), static_cast<int>(cut.size()));
}

void SetPresentSinkFactory(Backend backend, PresentSinkFactory factory) {
  std::lock_guard<std::mutex> guard(factoryLock);
  if (backend == Backend::Sdl) sdlFactory = factory;
}

std::unique_ptr<PresentSink> CreatePresentSink(WindowHandle window) {
  if (!window) return nullptr;
  if (CurrentBackend() == Backend::Headless) return headless::CreateFramebufferSink(window);
  // Held while the factory runs, so a factory must not call SetPresentSinkFactory.
  std::lock_guard<std::mutex> guard(factoryLock);
  return sdlFactory ? sdlFactory(window) : nullptr;
}

}  // namespace platform
