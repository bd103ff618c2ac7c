// x_screenshot: saves what the X server shows (the whole screen of $DISPLAY)
// as a PNG, so that a run of a real window under Xvfb can be compared with
// the headless picture.
//
//   x_screenshot out.png
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/graphics/GraphicsApi.h"

// Last: Xlib defines short macro names that clash with our headers.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: x_screenshot out.png\n");
    return 2;
  }
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::fprintf(stderr, "no X display\n");
    return 1;
  }
  Window root = DefaultRootWindow(display);
  XWindowAttributes attributes;
  XGetWindowAttributes(display, root, &attributes);
  XImage* image = XGetImage(display, root, 0, 0, static_cast<unsigned>(attributes.width),
                            static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  if (!image) {
    std::fprintf(stderr, "could not read the screen\n");
    XCloseDisplay(display);
    return 1;
  }
  const int w = attributes.width, h = attributes.height;
  std::vector<uint32_t> pixels(static_cast<size_t>(w) * h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) pixels[static_cast<size_t>(y) * w + x] = 0xFF000000u | XGetPixel(image, x, y);
  XDestroyImage(image);
  XCloseDisplay(display);
  // The engine reads a relative path from the program's own folder; the
  // person running the tool means the folder they are in.
  std::error_code error;
  const std::string out = std::filesystem::absolute(argv[1], error).string();
  if (error) {
    std::fprintf(stderr, "could not resolve %s\n", argv[1]);
    return 1;
  }
  StartGraphics();
  TextureHandle texture = CreateTexture(w, h, 0);
  WriteTexturePixels(texture, 0, 0, w, h, 0, 32, pixels.data(), w * 4);
  if (!SaveTexture(texture, out.c_str(), '#', 0)) {
    std::fprintf(stderr, "could not write %s\n", out.c_str());
    return 1;
  }
  std::printf("saved %s (%dx%d)\n", out.c_str(), w, h);
  return 0;
}
