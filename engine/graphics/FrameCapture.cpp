/*
 * Fetches a window's headless framebuffer and writes it as a PNG with rows of four bytes per
 * pixel, answering 0 without pixels.
 */
#include "engine/graphics/FrameCapture.h"

#include "engine/graphics/ImageCodecs.h"
#include "platform/headless/HeadlessPresent.h"

int SaveWindowFrame(platform::WindowHandle window, const char* path) {
  platform::headless::Framebuffer fb;
  if (!platform::headless::GetFramebuffer(window, fb) || fb.pixels.empty()) return 0;
  return WritePNGFile(path, fb.pixels.data(), fb.width, fb.height, fb.width * 4);
}
