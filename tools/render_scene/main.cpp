// render_scene: draws the scripted scene with the headless back end and
// saves the presented framebuffer as a PNG.
//   render_scene OUT.png [--no-text]
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/FrameCapture.h"
#include "platform/Backend.h"
#include "platform/headless/HeadlessPresent.h"
#include "tools/render_scene/Scene.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s OUT.png [--no-text]\n", argv[0]);
    return 2;
  }
  // The engine resolves relative paths against its own folder; a path typed
  // on the command line means the current directory.
  std::string out = argv[1];
  if (!out.empty() && out[0] != '/') {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) out = std::string(cwd) + "/" + out;
  }
  const bool withText = !(argc > 2 && std::strcmp(argv[2], "--no-text") == 0);
  if (!platform::SelectBackend("headless") || !StartGraphics()) {
    std::fprintf(stderr, "render_scene: the graphics engine did not start\n");
    return 1;
  }
  int window = 0;
  const SurfaceHandle handle = CreateSurface(&window, kSceneWidth, kSceneHeight);
  if (!handle) {
    std::fprintf(stderr, "render_scene: no surface (is the font installed?)\n");
    return 1;
  }
  const SceneTextures textures = CreateSceneTextures();
  RenderScene(*GetSurface(handle), textures, withText);
  platform::headless::Framebuffer fb;
  platform::headless::GetFramebuffer(&window, fb);
  const int ok = SaveWindowFrame(&window, out.c_str());
  ReleaseScene(textures);
  DestroySurface(handle);
  if (!ok) {
    std::fprintf(stderr, "render_scene: could not write %s\n", argv[1]);
    return 1;
  }
  std::printf("%s: %d x %d, %u presents\n", argv[1], fb.width, fb.height, fb.presentCount);
  return 0;
}
