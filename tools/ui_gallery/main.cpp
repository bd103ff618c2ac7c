// ui_gallery: builds one of the control scenes in code, runs it headless on
// an injected tick count and saves the last frame.
//
//   ui_gallery --scene NAME --out FILE.png [--frames N] [--dump FILE]
//   ui_gallery --list
//
// --frames runs N frames of 33 ms (default 1) before the picture is taken;
// --dump writes one line per control (SceneDump.h). The data set is read
// from $VM_DATA_DIR, else from the program's folder.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneDump.h"
#include "tools/ui_gallery/SceneHost.h"

namespace {

int Usage() {
  std::fputs("usage: ui_gallery --scene NAME --out FILE.png [--frames N] [--dump FILE]\n"
             "       ui_gallery --list\n",
             stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene, out, dump;
  long frames = 1;
  for (int i = 1; i < argc; ++i) {
    const bool more = i + 1 < argc;
    if (!std::strcmp(argv[i], "--list")) {
      int count = 0;
      const GalleryScene* scenes = GalleryScenes(&count);
      for (int s = 0; s < count; ++s) std::printf("%s\n", scenes[s].name);
      return 0;
    }
    if (!std::strcmp(argv[i], "--scene") && more) scene = argv[++i];
    else if (!std::strcmp(argv[i], "--out") && more) out = argv[++i];
    else if (!std::strcmp(argv[i], "--dump") && more) dump = argv[++i];
    else if (!std::strcmp(argv[i], "--frames") && more) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end || frames < 0 || frames > 100000) return Usage();
    } else {
      return Usage();
    }
  }
  if (scene.empty() || out.empty()) return Usage();
  // The engine resolves relative paths against the data folder; the user
  // means the current folder.
  out = std::filesystem::absolute(out).string();
  if (!dump.empty()) dump = std::filesystem::absolute(dump).string();
  const GalleryScene* found = FindGalleryScene(scene.c_str());
  if (!found) {
    std::fprintf(stderr, "ui_gallery: no scene named %s (--list shows them)\n", scene.c_str());
    return 2;
  }
  SceneHost host;
  if (!host.Open(found->width, found->height)) {
    std::fprintf(stderr, "ui_gallery: %s\n", host.Error().c_str());
    return 1;
  }
  if (!found->build(host)) {
    std::fprintf(stderr, "ui_gallery: the scene %s could not be built\n", scene.c_str());
    return 1;
  }
  host.Render();
  host.RunFrames(static_cast<int>(frames));
  if (!host.SavePng(out)) {
    std::fprintf(stderr, "ui_gallery: can't save %s\n", out.c_str());
    return 1;
  }
  if (!dump.empty()) {
    std::ofstream file(dump, std::ios::binary | std::ios::trunc);
    file << DumpControls(*host.Root());
    if (!file) {
      std::fprintf(stderr, "ui_gallery: can't write %s\n", dump.c_str());
      return 1;
    }
  }
  std::printf("saved %s\n", out.c_str());
  return 0;
}
