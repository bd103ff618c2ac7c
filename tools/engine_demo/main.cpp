// engine_demo: a small skinned screen of the engine, built from the demo
// pack that the build draws and packs with a password (tools/demo_assets):
// a nine-piece frame, GBK labels, an edit box that takes Chinese from the
// keyboard or an input method, and an animated button with a click sound.
//
//   engine_demo                      opens the window (VM_BACKEND=sdl)
//   engine_demo --shot FILE [--type TEXT] [--frames N]
//                                    draws N frames (default 12) without a
//                                    frame thread, with TEXT (UTF-8) typed
//                                    into the edit box and submitted, and
//                                    saves the window as PNG
//
// The pack password is the VM_PACK_PASSWORD setting, else Config.ini
// [FRAMEWORK] PackPassword beside the program (the build writes one).
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/BaseApp.h"
#include "engine/BaseWnd.h"
#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "platform/Window.h"
#include "tools/engine_demo/DemoEditBox.h"
#include "tools/engine_demo/DemoScreen.h"

namespace {

struct DemoOptions {
  const char* shot = nullptr;
  const char* typed = "";
  int frames = 12;
};

class DemoWindow : public BaseWnd {
 public:
  explicit DemoWindow(DemoScreen* screen) : screen_(screen) {}
  int OnLoadResources(GuiShell*) override { return DemoScreen::LoadAssets("Demo.Dat") ? 1 : 0; }
  int OnInitFrameworks(GuiShell* shell) override { return screen_->Build(shell) ? 1 : 0; }

 private:
  DemoScreen* screen_;
};

bool ParseOptions(int argc, char** argv, DemoOptions* options) {
  for (int i = 1; i < argc; ++i) {
    const bool hasValue = i + 1 < argc;
    if (!std::strcmp(argv[i], "--shot") && hasValue) options->shot = argv[++i];
    else if (!std::strcmp(argv[i], "--type") && hasValue) options->typed = argv[++i];
    else if (!std::strcmp(argv[i], "--frames") && hasValue) options->frames = std::atoi(argv[++i]);
    else return false;
  }
  return options->frames > 0;
}

void SayFailure() {
  const std::string& reason = DemoScreen::FailureReason();
  std::fprintf(stderr, "engine_demo: %s\n", reason.empty() ? "the demo screen cannot be built" : reason.c_str());
}

// Frames drawn one after another on this thread, so the picture is the
// same on every run.
int TakeShot(DemoWindow& window, DemoScreen& screen, const DemoOptions& options) {
  GuiShell* shell = window.GetShell();
  if (!window.OnLoadResources(shell) || !window.OnInitFrameworks(shell)) {
    SayFailure();
    return 1;
  }
  screen.RunScripted(shell, options.typed, options.frames);
  if (!shell->GetSurface()->SaveScreenshot(options.shot, '#')) {
    std::fprintf(stderr, "engine_demo: can't write %s\n", options.shot);
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  DemoOptions options;
  if (!ParseOptions(argc, argv, &options)) {
    std::fputs("usage: engine_demo [--shot FILE [--type TEXT] [--frames N]]\n", stderr);
    return 2;
  }
  BaseApp app;
  EngineOptions engine;
  engine.Init();
  if (!app.Initialize(nullptr, &engine, "Engine demo starting.")) {
    std::fputs("engine_demo: engine start-up failed\n", stderr);
    return 1;
  }
  int result = 1;
  {
    DemoScreen screen;
    DemoWindow window(&screen);
    const uint32_t style = platform::kStyleCaption | platform::kStyleSysMenu | platform::kStyleMinimizeBox |
                           platform::kStyleDoubleClicks;
    if (!window.Create("Vellmora麻将 引擎演示", DemoScreen::kWidth, DemoScreen::kHeight, style, nullptr)) {
      std::fputs("engine_demo: cannot create the window\n", stderr);
    } else {
      if (options.shot)
        result = TakeShot(window, screen, options);
      else if (window.Start(0xFF102A1A, 30, 0, 0))
        result = app.Run(window.GetHwnd());
      else
        SayFailure();
      window.Destroy();
    }
  }
  app.Release(result == 0 ? "Engine demo finished." : "Engine demo failed.");
  return result;
}
