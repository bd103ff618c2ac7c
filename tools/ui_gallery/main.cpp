// ui_gallery: builds one of the control scenes in code, runs it headless on
// an injected tick count and saves the last frame.
//
//   ui_gallery --scene NAME --out FILE.png [--frames N] [--dump FILE]
//   ui_gallery --list
//   ui_gallery --scene NAME --live [--text FILE]
//
// --frames runs N frames of 33 ms (default 1) before the picture is taken,
// then pages the web engine draws (the chat's) get real time to be drawn
// (at most five minutes, stretched by the tests' time scale when one is set:
// the engine's processes may be slow to start on a busy machine);
// --dump writes one line per control (SceneDump.h). The data set is read
// from $VM_DATA_DIR, else from the program's folder.
//
// --live shows the scene in a real window (the sdl back end) for real input
// until SIGTERM or SIGINT asks it to go (it then exits 0). --text keeps FILE
// holding the GBK text of the edit control with the keyboard focus: it is
// rewritten whole (through a rename, so a reader never sees half of it)
// each time that text changes, and left alone while no edit has the focus.
// A script driving the window waits on it for its clicks and keys to land.
#include <signal.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TimeScale.h"
#include "tools/ui_gallery/GalleryScenes.h"
#include "tools/ui_gallery/SceneDump.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/controls/uiEditCtrl.h"

namespace {

// How long a picture waits at most for the web engine to draw the scene's
// pages (the first page also starts the engine's web process): a second or
// two on a quiet machine, up to a minute on one whose processors other
// programs keep busy. The wait ends as soon as the pages are drawn.
constexpr double kWebPageSeconds = 300;

int Usage() {
  std::fputs("usage: ui_gallery --scene NAME --out FILE.png [--frames N] [--dump FILE]\n"
             "       ui_gallery --scene NAME --live [--text FILE]\n"
             "       ui_gallery --list\n",
             stderr);
  return 2;
}

volatile sig_atomic_t g_stop = 0;

void OnStopSignal(int) { g_stop = 1; }

// The text of the focused edit, when an edit has the focus.
bool FocusedEditText(const SceneHost& host, std::string* text) {
  GUI* focus = host.Root()->GetShellRole(kRoleFocus);
  if (!focus || !focus->IsKindOf(&uiEditCtrl::kRuntimeClass)) return false;
  *text = static_cast<uiEditCtrl*>(focus)->GetText();
  return true;
}

// Replaces the file's content in one step: written beside it, then renamed.
bool ReplaceFile(const std::string& path, const std::string& content) {
  const std::string part = path + ".part";
  {
    std::ofstream file(part, std::ios::binary | std::ios::trunc);
    file << content;
    if (!file.flush()) return false;
  }
  return std::rename(part.c_str(), path.c_str()) == 0;
}

// The scene in a real window until a signal asks it to go; the focused
// edit's text written back as it changes.
int RunLive(const std::string& name, std::string textFile) {
  const GalleryScene* found = FindGalleryScene(name.c_str());
  if (!found) {
    std::fprintf(stderr, "ui_gallery: no scene named %s (--list shows them)\n", name.c_str());
    return 2;
  }
  if (!textFile.empty()) textFile = std::filesystem::absolute(textFile).string();
  struct sigaction stop = {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  sigaction(SIGTERM, &stop, nullptr);
  sigaction(SIGINT, &stop, nullptr);
  SceneHost host;
  if (!host.OpenLive(found->width, found->height) || !found->build(host)) {
    std::fprintf(stderr, "ui_gallery: the scene %s could not be shown: %s\n", name.c_str(), host.Error().c_str());
    return 1;
  }
  bool written = false, failed = false;
  std::string last;
  host.RunLive([&] {
    std::string text;
    if (!textFile.empty() && FocusedEditText(host, &text) && (!written || text != last)) {
      if (!ReplaceFile(textFile, text)) {
        std::fprintf(stderr, "ui_gallery: can't write %s\n", textFile.c_str());
        failed = true;
        return false;
      }
      written = true;
      last = std::move(text);
    }
    return g_stop == 0;
  });
  return failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string scene, out, dump, text;
  bool live = false;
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
    else if (!std::strcmp(argv[i], "--text") && more) text = argv[++i];
    else if (!std::strcmp(argv[i], "--live")) live = true;
    else if (!std::strcmp(argv[i], "--frames") && more) {
      char* end = nullptr;
      frames = std::strtol(argv[++i], &end, 10);
      if (!end || *end || frames < 0 || frames > 100000) return Usage();
    } else {
      return Usage();
    }
  }
  if (live) return scene.empty() ? Usage() : RunLive(scene, text);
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
  const double settleSeconds = testing_support::Scaled(kWebPageSeconds);
  if (!host.SettleWebPages(settleSeconds))
    std::fprintf(stderr, "ui_gallery: the web engine was still drawing after %g s; the picture is as it was then\n",
                 settleSeconds);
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
