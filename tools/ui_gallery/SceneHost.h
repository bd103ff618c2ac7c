#pragma once
// The stage of the control gallery and of the control tests: a headless
// window with the data set loaded, the tick count held in hand (controls read
// time only through platform::TickCount), scripted input through the shell's
// real routing, and a record of the sound effects played.
//
//   SceneHost host;
//   if (!host.Open(320, 240)) ...;          // window, data set, sound
//   host.Root()->AddChild(button, 10, 10);   // the scene root fills the window
//   host.Click(20, 20);                      // move, press, release
//   host.RunFrames(3);                       // tick += 33 ms, tick tree, draw
//   host.PlayedEffects();                    // {"Framework.snd_press", ...}
//   host.SavePng("scene.png");
//
// The scene root passes every notification of its children to a callback,
// so a test can record them (tests/support/ControlFixture.h does).
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/BaseWnd.h"
#include "engine/SoundModule.h"
#include "engine/gui/GUI.h"

class GuiShell;

// A notification as a control sent it to its parent or listener.
struct NotifyRecord {
  GUI* sender = nullptr;
  uint32_t code = 0;
  uintptr_t wparam = 0;
  intptr_t lparam = 0;
  bool operator==(const NotifyRecord&) const = default;
};
using NotifySink = std::function<void(const NotifyRecord&)>;

// A plain GUI that hands every child notification to a sink and answers 0.
// Scenes use it as a parent or listener wherever notifications are wanted.
// With a fill colour it paints its area first (the scene root does, so that
// translucent controls are drawn over a fresh ground every frame).
class NotifyRecorder : public GUI {
 public:
  void SetSink(NotifySink sink) { sink_ = std::move(sink); }
  void SetFill(uint32_t colour) { fill_ = colour; }
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;
  int OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) override;

 private:
  NotifySink sink_;
  uint32_t fill_ = 0;
};

class SceneHost {
 public:
  static constexpr uint32_t kFrameMillis = 33;
  static constexpr int32_t kScreenX = 100, kScreenY = 50;  // where the window sits
  static constexpr uint32_t kGround = 0xFF20402Cu;          // the scene root's colour

  SceneHost() = default;
  ~SceneHost() { Close(); }
  SceneHost(const SceneHost&) = delete;
  SceneHost& operator=(const SceneHost&) = delete;

  // Opens the window with the data set of dataFolder (empty: $VM_DATA_DIR,
  // else the executable's folder) and the tick count at startTick. False
  // with Error() telling why.
  bool Open(int32_t width, int32_t height, uint32_t startTick = 1000, const std::string& dataFolder = "");
  void Close();
  // The same stage on the real (sdl) back end, for checks with real input
  // on a display (scripts/edit-gallery-xvfb.sh): the real tick count, and
  // RunLive shows the window (build the scene first), dispatches its
  // messages and draws a frame every 33 ms, calling afterFrame after each,
  // until afterFrame answers false or the quit message arrives. Scripted input and PixelAt/SavePng need Open.
  bool OpenLive(int32_t width, int32_t height, const std::string& dataFolder = "");
  void RunLive(const std::function<bool()>& afterFrame);
  const std::string& Error() const { return error_; }
  // The audio device of the next Open ("null" by default; "wavstep:FILE" mixes
  // what plays into a WAV file).
  void SetAudioDevice(std::string device) { audioDevice_ = std::move(device); }

  GuiShell* Shell() const { return shell_; }
  NotifyRecorder* Root() const { return root_; }
  void* Window() const { return wnd_.GetHwnd(); }

  // The injected tick count.
  uint32_t Tick() const { return tick_.load(); }
  void SetTick(uint32_t tick) { tick_.store(tick); }
  void AdvanceTick(uint32_t millis) { tick_.store(tick_.load() + millis); }

  // One frame as the frame thread paces it: the tick count moves on by
  // millis, then the tree is ticked with that elapsed time and drawn.
  void RunFrame(uint32_t millis = kFrameMillis);
  void RunFrames(int count, uint32_t millis = kFrameMillis);
  // The web engine draws the scene's chat pages in processes of its own, in
  // real time, which the frames above do not wait for: runs frames a real
  // frame apart until the engine's picture of each such page holds all its
  // lines, then one more for the window. False when the seconds given ran
  // out first; true at once for a scene without them.
  bool SettleWebPages(double seconds);
  // Draws without ticking.
  void Render();

  // Input at client coordinates, through the shell's routing.
  void Move(int32_t x, int32_t y);
  void Press(int32_t x, int32_t y);
  void Release(int32_t x, int32_t y);
  void Click(int32_t x, int32_t y);        // move, press, release
  void DoubleClick(int32_t x, int32_t y);  // click, then the double-click press and its release
  void RightClick(int32_t x, int32_t y);
  void Wheel(int32_t x, int32_t y, int32_t delta);  // one notch is +-120
  void Key(uint32_t virtualKey);                     // key down and up
  void Char(uint32_t code);
  // A key as a keyboard types it: key down, the control character it types
  // with the modifiers held now (Ctrl+A is 1 ...), key up.
  void Stroke(uint32_t virtualKey);
  // Holds or releases a modifier key (VK_SHIFT, VK_CONTROL, VK_MENU).
  void HoldKey(uint32_t virtualKey, bool held);
  // Typed text as the window system commits it (UTF-8, u8"..." since the
  // narrow literals of this code base are GBK): one character message per
  // GBK byte.
  void Type(const char8_t* utf8);
  // A message of the input method (WM_IME_*), through the shell's routing.
  void Ime(uint32_t message, uintptr_t wparam = 0);

  // The framebuffer's pixel (0 outside), and the framebuffer as a PNG.
  uint32_t PixelAt(int32_t x, int32_t y) const;
  bool SavePng(const std::string& path) const;

  // Full names of the effects played since Open or the last ClearEffects, in
  // order ("?" for a sample the data set does not name).
  std::vector<std::string> PlayedEffects() const;
  void ClearEffects() { played_.clear(); }

 private:
  bool OpenOn(const char* backend, int32_t width, int32_t height, const std::string& dataFolder);
  void Mouse(uint32_t message, int32_t x, int32_t y, uintptr_t wparam = 0);
  static void OnEffect(SoundHandle sample, void* self);

  BaseWnd wnd_;
  GuiShell* shell_ = nullptr;
  NotifyRecorder* root_ = nullptr;
  std::atomic<uint32_t> tick_{0};
  std::vector<SoundHandle> played_;
  std::string error_;
  std::string audioDevice_ = "null";
  bool open_ = false;
};
