#pragma once
// The headless present sink: every window presents into a framebuffer in
// memory (stride = width pixels), which tests and tools read or save.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/PresentSink.h"

namespace platform::headless {

struct Framebuffer {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // width * height, top row first
  uint32_t presentCount = 0;
  std::vector<PresentRect> lastRects;  // what the last present copied
};

std::unique_ptr<PresentSink> CreateFramebufferSink(WindowHandle window);

// A copy of the framebuffer a window presents to; false when the window has
// no headless sink.
bool GetFramebuffer(WindowHandle window, Framebuffer& out);

}  // namespace platform::headless
