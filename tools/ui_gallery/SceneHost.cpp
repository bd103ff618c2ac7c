/*
 * Runs a control tree in a window, either headless on an injected tick count or live on the sdl
 * back end. Both ways of opening first close the previous scene, then bring up the back end,
 * graphics, resources, sound, window and scene root in that order. A frame is the same sequence in
 * both: main-context work, mouse check, tree tick, drawing. Mouse and key helpers hand their
 * messages straight to the shell instead of the message queue. Effects played are collected
 * through a watcher that points back at the host until it is closed.
 */
#include "tools/ui_gallery/SceneHost.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/EngineStartup.h"
#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GuiShell.h"
#include "engine/resources/ResourceManager.h"
#include "engine/resources/ResourceName.h"
#include "platform/Backend.h"
#include "platform/Clock.h"
#include "platform/KeyState.h"
#include "platform/MainContextPump.h"
#include "platform/MessageQueue.h"
#include "platform/Process.h"
#include "platform/TextInput.h"
#include "platform/Threads.h"
#include "platform/Window.h"
#include "platform/WindowMessageCodes.h"
#include "platform/WindowMessages.h"
#include "platform/headless/HeadlessPresent.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/uiRichView.h"

// Passes the notification to the sink if there is one and answers 0 either way; the base class is
// not asked.
int NotifyRecorder::OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) {
  if (sink_) sink_({sender, code, wparam, lparam});
  return 0;
}

int NotifyRecorder::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* surface = GetSurface();
  // A fill of 0 means no background. Filling has to come before the base class draws, or it would
  // cover that drawing.
  if (fill_ && surface) surface->FillRect(nullptr, x, y, width, height, fill_, fill_);
  return GUI::OnDraw(x, y, width, height);
}

bool SceneHost::Open(int32_t width, int32_t height, uint32_t startTick, const std::string& dataFolder) {
  Close();
  // Stored before the counter is injected, so the first reading already gives startTick.
  tick_.store(startTick);
  platform::InjectTickCount(&tick_);
  return OpenOn("headless", width, height, dataFolder);
}

// Injects no tick count, and Close has withdrawn the one from an earlier Open, so the scene
// follows the platform's own time.
bool SceneHost::OpenLive(int32_t width, int32_t height, const std::string& dataFolder) {
  Close();
  // Real windows are created hidden; RunLive shows this one.
  return OpenOn("sdl", width, height, dataFolder);
}

// Returns on WM_QUIT or when afterFrame answers false, and leaves the scene open. afterFrame must
// hold a callable, since it is called unchecked.
void SceneHost::RunLive(const std::function<bool()>& afterFrame) {
  if (!shell_) return;
  // Shown once the scene is built, so that input reaching the window finds
  // its controls in place.
  platform::ShowNativeWindow(wnd_.GetHwnd(), platform::kShowNormal);
  uint32_t nextFrame = platform::TickCount();
  for (;;) {
    platform::Message m;
    while (platform::PeekMessage(&m, nullptr, true)) {
      if (m.message == platform::WM_QUIT) return;
      platform::DispatchMessage(m);
    }
    // The signed difference survives the counter's wrap: with nextFrame at 0xFFFFFFF8 and the tick
    // at 4 it is 12, so the frame is due, where a plain comparison would say it is not.
    if (static_cast<int32_t>(platform::TickCount() - nextFrame) >= 0) {
      // Steps from the planned time and not from the current one, so late frames are made up one
      // per pass and the average rate holds.
      nextFrame += kFrameMillis;
      platform::RunFrameWork();
      shell_->UpdateMouseInside();
      shell_->TickTree(static_cast<float>(kFrameMillis) / 1000.0f);
      shell_->Render();
      if (!afterFrame()) return;
    }
    platform::SleepMs(2);
  }
}

bool SceneHost::OpenOn(const char* backend, int32_t width, int32_t height, const std::string& dataFolder) {
  // Set before the first step that can fail, so that Close also tidies up after a half-finished
  // opening.
  open_ = true;
  // The comma keeps the message in error_ and returns false; the failures below use the same form.
  if (!platform::SelectBackend(backend)) return error_ = std::string("no ") + backend + " back end", false;
  std::string folder = dataFolder;
  if (folder.empty()) {
    // $VM_DATA_DIR (set by CTest), else beside the program, else the build
    // tree's data set (a test binary run by hand).
    const char* env = std::getenv("VM_DATA_DIR");
    folder = env && *env ? env : platform::ExecutableDir();
    // An empty variable counts as unset. A folder named by the variable is not replaced when it
    // lacks the index; loading then fails below with the path in the message.
    if (!(env && *env) && !std::filesystem::exists(folder + "/" + kFrameworkIndex)) folder = VM_BUILD_DATA_DIR;
  }
  SetBaseDir(folder.c_str());
  if (!StartGraphics()) return error_ = "the graphics engine did not start", false;
  ResourceManager& rm = GetResourceManager();
  rm.Init();
  // Effects load only with the audio library: on the null device (or the
  // device set for the scene), whatever device the caller's environment
  // names.
  setenv("VM_AUDIO_DEVICE", audioDevice_.c_str(), 1);
  InitSound(nullptr, 0);
  // The watcher holds a plain pointer to this host, so Close has to remove it.
  SetEffectWatcher(&SceneHost::OnEffect, this);
  const std::string index = ResolvePath(kFrameworkIndex);
  if (!rm.LoadResourceIndex(index.c_str(), 0, nullptr, 1))
    return error_ = "the data set's index " + index + " did not load (was make_data run?)", false;
  if (!wnd_.Create("Scene", width, height, 0x1601, nullptr) || !(shell_ = wnd_.GetShell()))
    return error_ = "no window", false;
  // Mouse and Wheel add kScreenX and kScreenY to turn window positions into screen ones, so the
  // window must sit exactly there.
  platform::MoveNativeWindow(wnd_.GetHwnd(), kScreenX, kScreenY, width, height);
  shell_->SetSize(width, height);
  root_ = new NotifyRecorder;
  if (!root_->Create("SceneRoot", width, height, nullptr, 0) || !shell_->AddChild(root_, 0, 0))
    return error_ = "no scene root", false;
  root_->SetFill(kGround);
  return true;
}

// Does nothing unless an opening was begun, so repeated calls are harmless. error_ is kept, so the
// reason for a failed opening can still be read afterwards.
void SceneHost::Close() {
  if (!open_) return;
  open_ = false;
  if (wnd_.GetHwnd()) wnd_.Destroy();
  shell_ = nullptr;
  root_ = nullptr;
  // Emptied after the window is destroyed, so that messages left over from it don't reach the next
  // scene.
  platform::GetMessageQueue().Reset();
  SetEffectWatcher(nullptr, nullptr);
  GetResourceManager().ReleaseAll();
  UnloadSound();
  // The injected pointer leads to this object's tick_, so it must be withdrawn before the host
  // goes away.
  platform::InjectTickCount(nullptr);
  played_.clear();
}

// The tick moves first, so all work in the frame sees the new time. TickTree takes seconds: 40
// milliseconds become 0.04.
void SceneHost::RunFrame(uint32_t millis) {
  if (!shell_) return;
  AdvanceTick(millis);
  platform::RunFrameWork();
  shell_->UpdateMouseInside();
  shell_->TickTree(static_cast<float>(millis) / 1000.0f);
  shell_->Render();
}

void SceneHost::RunFrames(int count, uint32_t millis) {
  for (int i = 0; i < count; ++i) RunFrame(millis);
}

// Runs frames until each chat view found reports its engine's picture drawn; true at once when
// there are none, false on timeout. The limit counts real seconds, not scene ticks. Views are
// gathered once at the start, so none may be destroyed during the wait.
bool SceneHost::SettleWebPages(double seconds) {
  std::vector<const uiRichView*> chats;
  std::function<void(GUI*)> find = [&](GUI* gui) {
    // Views with a negative EngineFrames are left out; they would otherwise be waited for too.
    if (const auto* chat = dynamic_cast<const uiRichView*>(gui); chat != nullptr && chat->EngineFrames() >= 0)
      chats.push_back(chat);
    for (GUI* child = gui->GetNextChild(nullptr); child != nullptr; child = gui->GetNextChild(child)) find(child);
  };
  if (root_ != nullptr) find(root_);
  if (chats.empty()) return true;
  const double deadline = platform::MonotonicSeconds() + seconds;
  for (;;) {
    platform::WaitMainContext(kFrameMillis);
    RunFrame();
    if (std::all_of(chats.begin(), chats.end(), [](const uiRichView* chat) { return chat->EngineDrawn(); })) {
      RunFrame();  // the engine's last pictures reach the window
      return true;
    }
    // Tested after the frame, so even a limit of 0 gives one full round.
    if (platform::MonotonicSeconds() >= deadline) return false;
  }
}

void SceneHost::Render() {
  if (shell_) shell_->Render();
}

void SceneHost::Mouse(uint32_t message, int32_t x, int32_t y, uintptr_t wparam) {
  if (!shell_) return;
  // The right and bottom edges are outside: in a window 360 wide, x = 359 is inside and 360 is
  // not.
  const bool inside = x >= 0 && y >= 0 && x < shell_->GetWidth() && y < shell_->GetHeight();
  // The cursor is moved before the message is sent, so code asking for its position agrees with
  // the message. A point outside has no window under it, yet the message is still delivered.
  platform::HeadlessSetCursor(kScreenX + x, kScreenY + y, inside ? wnd_.GetHwnd() : nullptr);
  // The frame checks whether the mouse is inside between messages; a move
  // comes after such a check.
  if (message == platform::WM_MOUSEMOVE) shell_->UpdateMouseInside();
  shell_->HandleMessage(message, wparam, platform::MakeMouseLparam(x, y));
}

void SceneHost::Move(int32_t x, int32_t y) { Mouse(platform::WM_MOUSEMOVE, x, y); }
void SceneHost::Press(int32_t x, int32_t y) { Mouse(platform::WM_LBUTTONDOWN, x, y, platform::MK_LBUTTON); }
void SceneHost::Release(int32_t x, int32_t y) { Mouse(platform::WM_LBUTTONUP, x, y); }

void SceneHost::Click(int32_t x, int32_t y) {
  Move(x, y);
  Press(x, y);
  Release(x, y);
}

// The second press arrives as WM_LBUTTONDBLCLK in place of another WM_LBUTTONDOWN.
void SceneHost::DoubleClick(int32_t x, int32_t y) {
  Click(x, y);
  Mouse(platform::WM_LBUTTONDBLCLK, x, y, platform::MK_LBUTTON);
  Release(x, y);
}

void SceneHost::RightClick(int32_t x, int32_t y) {
  Move(x, y);
  Mouse(platform::WM_RBUTTONDOWN, x, y, platform::MK_RBUTTON);
  Mouse(platform::WM_RBUTTONUP, x, y);
}

// Narrowing the delta to 16 bits keeps a negative one from spilling into higher bits: -120 becomes
// 0xFF88 and wparam 0xFF880000. The delta must therefore fit a signed 16-bit value.
void SceneHost::Wheel(int32_t x, int32_t y, int32_t delta) {
  if (!shell_) return;
  Move(x, y);
  // The wheel message carries screen coordinates and the delta in the high word.
  const uintptr_t wparam = static_cast<uintptr_t>(static_cast<uint16_t>(static_cast<int16_t>(delta))) << 16;
  shell_->HandleMessage(platform::WM_MOUSEWHEEL, wparam, platform::MakeMouseLparam(kScreenX + x, kScreenY + y));
}

// Sends no WM_CHAR; Stroke does. The lparam is a repeat count of 1, and on release the top two
// bits are also set, marking a key that was down and is going up.
void SceneHost::Key(uint32_t virtualKey) {
  if (!shell_) return;
  shell_->HandleMessage(platform::WM_KEYDOWN, virtualKey, 1);
  shell_->HandleMessage(platform::WM_KEYUP, virtualKey, static_cast<intptr_t>(0xC0000001u));
}

void SceneHost::Char(uint32_t code) {
  if (shell_) shell_->HandleMessage(platform::WM_CHAR, code, 1);
}

void SceneHost::Stroke(uint32_t virtualKey) {
  if (!shell_) return;
  shell_->HandleMessage(platform::WM_KEYDOWN, virtualKey, 1);
  // Control and Alt (VK_MENU) are read from the held state, so call HoldKey before the stroke. A
  // code of 0 means the key gives no control character, and WM_CHAR is left out.
  const uint32_t code = platform::ControlCharOfKey(virtualKey, platform::IsKeyHeld(platform::VK_CONTROL),
                                                   platform::IsKeyHeld(platform::VK_MENU));
  if (code) shell_->HandleMessage(platform::WM_CHAR, code, 1);
  shell_->HandleMessage(platform::WM_KEYUP, virtualKey, static_cast<intptr_t>(0xC0000001u));
}

void SceneHost::HoldKey(uint32_t virtualKey, bool held) { platform::HeadlessSetKeyHeld(virtualKey, held); }

void SceneHost::Type(const char8_t* utf8) {
  const char* text = utf8 ? reinterpret_cast<const char*>(utf8) : "";
  // Each GBK byte is its own WM_CHAR, so 中 arrives as 0xD6 and then 0xD0. The unsigned type keeps
  // such bytes from turning into huge codes by sign extension.
  for (unsigned char byte : platform::TypedTextToGbk(text)) Char(byte);
}

void SceneHost::Ime(uint32_t message, uintptr_t wparam) {
  if (shell_) shell_->HandleMessage(message, wparam, 0);
}

// Answers 0 when the pixel can't be read, which looks the same as a pixel whose value is 0.
uint32_t SceneHost::PixelAt(int32_t x, int32_t y) const {
  uint32_t pixel = 0;
  return platform::headless::ReadPixel(wnd_.GetHwnd(), x, y, pixel) ? pixel : 0;
}

bool SceneHost::SavePng(const std::string& path) const {
  platform::headless::Framebuffer fb;
  if (!platform::headless::GetFramebuffer(wnd_.GetHwnd(), fb) || fb.width <= 0 || fb.height <= 0) return false;
  const TextureHandle t = CreateTexture(fb.width, fb.height, 0);
  if (!t) return false;
  Color32* pixels = GetTexturePixels(t);
  // The texture's rows may be longer than the framebuffer's, so each side steps by its own width:
  // with widths 360 and stride 512, pixel (2, 1) goes from index 362 to 514.
  const int32_t stride = GetTextureWidth(t, 0);
  for (int32_t y = 0; y < fb.height; ++y)
    for (int32_t x = 0; x < fb.width; ++x)
      pixels[y * stride + x] = fb.pixels[static_cast<size_t>(y * fb.width + x)] | 0xFF000000u;
  // The result is kept so that the texture is destroyed whether or not saving worked.
  const int saved = SaveTexture(t, path.c_str(), '#', 0);
  DestroyTexture(t);
  return saved != 0;
}

void SceneHost::OnEffect(SoundHandle sample, void* self) { static_cast<SceneHost*>(self)->played_.push_back(sample); }

// Names the effects in the order played, repeats included, with "?" for a handle no row matches.
// Handles are looked up at the time of the call, so ask before Close, which releases the resources
// and clears the list.
std::vector<std::string> SceneHost::PlayedEffects() const {
  std::vector<std::string> names;
  for (SoundHandle sample : played_) {
    const char* name = "?";
    for (const DataName& row : kDataNames)
      if (row.kind == DataKind::kEffect && GetResourceManager().GetEffect(row.name) == sample) name = row.name;
    names.push_back(name);
  }
  return names;
}
