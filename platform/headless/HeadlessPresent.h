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

// One pixel of that framebuffer, without copying the rest (tests that probe
// many pixels would otherwise copy the whole picture for each); false when
// the window has no headless sink or (x, y) lies outside its picture.
bool ReadPixel(WindowHandle window, int32_t x, int32_t y, uint32_t& out);

}  // namespace platform::headless
