// gui_demo: opens a window with a small GUI tree (a skinned background, a
// pulsing button and a draggable panel) and runs its frame cycle.
//
//   gui_demo [--frames N] [--out file.png] [--script]
//
// With --frames the demo closes itself after N frames and, with --out, saves
// the last frame as a PNG. --script feeds a scripted click and drag (the
// default with the headless back end) so that a run without a user shows
// the routing at work.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/BaseApp.h"
#include "engine/BaseWnd.h"
#include "engine/LogFile.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "platform/Backend.h"
#include "platform/MessageQueue.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "tools/gui_demo/DemoGuis.h"
#include "tools/gui_demo/DemoResources.h"

namespace {

struct Options {
  int frames = 0;
  std::string out;
  bool script = false;
};

// A scripted mouse: client positions and messages fed on given frames.
struct ScriptStep {
  int frame;
  uint32_t message;
  int32_t x, y;
};
constexpr ScriptStep kScript[] = {
    {5, platform::WM_MOUSEMOVE, 90, 300},   {6, platform::WM_MOUSEMOVE, 100, 305},
    {8, platform::WM_LBUTTONDOWN, 100, 305}, {9, platform::WM_LBUTTONUP, 100, 305},
    {12, platform::WM_MOUSEMOVE, 330, 130},  {13, platform::WM_LBUTTONDOWN, 330, 130},
    {14, platform::WM_MOUSEMOVE, 360, 160},  {15, platform::WM_MOUSEMOVE, 400, 190},
    {16, platform::WM_LBUTTONUP, 400, 190},  {18, platform::WM_MOUSEMOVE, 100, 305},
};

// The root's own tick counts frames, plays the script and ends the run.
class DemoRoot : public SkinBackground {
 public:
  explicit DemoRoot(const Options& options) : options_(options) {}
  int OnTick(float elapsed) override {
    ++frame_;
    if (options_.script) PlayScript();
    if (options_.frames > 0 && frame_ == options_.frames) Finish();
    return SkinBackground::OnTick(elapsed);
  }

 private:
  void PlayScript() {
    void* window = GetHwnd();
    int32_t ox = 0, oy = 0;
    platform::GetClientOrigin(window, &ox, &oy);
    for (const ScriptStep& s : kScript) {
      if (s.frame != frame_) continue;
      if (platform::IsHeadless()) platform::HeadlessSetCursor(ox + s.x, oy + s.y, window);
      platform::PostMessage(window, s.message, 0, platform::MakeMouseLparam(s.x, s.y));
    }
  }
  void Finish() {
    if (!options_.out.empty()) {
      ISurface* surface = GetSurface();
      if (surface && surface->SaveScreenshot(options_.out.c_str(), '#'))
        std::printf("saved %s\n", options_.out.c_str());
      else
        std::fprintf(stderr, "could not save %s\n", options_.out.c_str());
    }
    CloseWindow();
  }
  Options options_;
  int frame_ = 0;
};

class DemoWnd : public BaseWnd {
 public:
  explicit DemoWnd(const Options& options) : options_(options) {}
  int OnInitFrameworks(GuiShell* shell) override {
    auto* root = new DemoRoot(options_);
    if (!root->CreateTextured("background", "demo.skin", 0, 0, 0, 0, nullptr, 0)) return 0;
    root->SetStretched(1);
    shell->AddChild(root, 0, 0);
    root->SetSize(shell->GetWidth(), shell->GetHeight());
    button_ = new PulseButton;
    if (!button_->CreateAnimated("button", "demo.button", 0, 0, nullptr, 0)) return 0;
    button_->SetCursor(platform::LoadSystemCursor(platform::kCursorHand));
    root->AddChild(button_, 40, 285);
    auto* panel = new DragPanel;
    panel->Create("panel", 220, 140, nullptr, 0);
    panel->SetDraggable(1);
    root->AddChild(panel, 300, 110);
    return 1;
  }
  PulseButton* button_ = nullptr;

 private:
  Options options_;
};

Options ParseOptions(int argc, char** argv) {
  Options o;
  o.script = platform::IsHeadless();
  for (int i = 1; i < argc; ++i) {
    if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) o.frames = std::atoi(argv[++i]);
    else if (!std::strcmp(argv[i], "--out") && i + 1 < argc) o.out = argv[++i];
    else if (!std::strcmp(argv[i], "--script")) o.script = true;
  }
  // Without a user there must be an end.
  if (platform::IsHeadless() && o.frames <= 0) o.frames = 60;
  return o;
}

}  // namespace

int main(int argc, char** argv) {
  if (!platform::SelectBackend()) return 2;
  const Options options = ParseOptions(argc, argv);
  BaseApp app;
  EngineOptions engine;
  engine.Init();
  engine.flags |= kEngineNoLogFile | kEngineStartSound;
  if (!app.Initialize(nullptr, &engine, "GUI demo")) {
    std::fprintf(stderr, "engine start-up failed\n");
    return 1;
  }
  if (!MakeDemoResources()) {
    std::fprintf(stderr, "could not make the demo's resources\n");
    app.Release(nullptr);
    return 1;
  }
  DemoWnd wnd(options);
  if (!wnd.Create("Vellmora麻将 GUI demo", 640, 400, 0x1601, nullptr)) {
    std::fprintf(stderr, "no window could be made (is there a display? VM_BACKEND=headless runs without one)\n");
    app.Release(nullptr);
    return 1;
  }
  wnd.Start(0, 30, 0, 1);
  SetMainWindow(wnd.GetHwnd());
  const int code = app.Run(wnd.GetHwnd());
  const int clicks = wnd.button_ ? wnd.button_->Clicks() : 0;
  wnd.Destroy();
  app.Release(nullptr);
  std::printf("frames done, %d click(s)\n", clicks);
  return code;
}
