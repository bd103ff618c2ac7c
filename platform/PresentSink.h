#pragma once
// Showing a frame: a window's sink receives the 32-bit top-down back buffer
// (bytes B, G, R, A; rows strideBytes apart) and copies the dirty rectangles
// of it to the window. Three steps: create the sink for a window, present
// (rectangles), destroy.
#include <cstdint>
#include <memory>

#include "platform/Backend.h"

namespace platform {

// The native window a sink presents to (opaque to the engine).
using WindowHandle = void*;

struct PresentRect {
  int32_t left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive
};

struct PixelFrame {
  const uint32_t* pixels = nullptr;
  int32_t width = 0;
  int32_t height = 0;
  int32_t strideBytes = 0;
};

class PresentSink {
 public:
  virtual ~PresentSink() = default;
  // Cuts the rectangles to the frame, drops empty ones and copies the rest.
  // False for a frame without pixels or when the back end fails.
  bool Present(const PixelFrame& frame, const PresentRect* rects, int count);

 protected:
  // Every rectangle is non-empty and inside the frame.
  virtual bool CopyRects(const PixelFrame& frame, const PresentRect* rects, int count) = 0;
};

// The sink of the chosen back end for a window; null for a null window or
// when the back end has no way to present.
std::unique_ptr<PresentSink> CreatePresentSink(WindowHandle window);

// The window back end installs how its windows are presented; the headless
// back end's memory framebuffer is built in.
using PresentSinkFactory = std::unique_ptr<PresentSink> (*)(WindowHandle window);
void SetPresentSinkFactory(Backend backend, PresentSinkFactory factory);

}  // namespace platform
