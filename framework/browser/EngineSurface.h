#pragma once
// One web view's pixels and input on the engine's side: an offscreen view
// backend whose frames arrive as shared-memory buffers (premultiplied BGRA),
// copied into a texture of our own - only the rows and columns that changed,
// which also give the area the control must draw again - and the host's
// input handed to the engine in its own terms.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Rect.h"
#include "framework/browser/WebView.h"

struct wpe_view_backend;
typedef struct _WebKitWebViewBackend WebKitWebViewBackend;

class EngineSurface {
 public:
  // The largest side of a view's picture: far more than the layouts' strips
  // and chat ask for, and a 2048 x 2048 picture is 16 MiB, so the chat's web
  // process keeps both chat views within its memory limit. A view the
  // layout makes larger is drawn at this side from its top-left, the rest of
  // its place left to its control; left to the engine, a view as large as
  // the layout's range fills its web process's memory (gigabytes in
  // seconds) faster than the memory limit looks.
  static constexpr int32_t kMaxSide = 2048;

  EngineSurface();
  ~EngineSurface();
  EngineSurface(const EngineSurface&) = delete;
  EngineSurface& operator=(const EngineSurface&) = delete;

  // The backend for one web view, which owns it from then on (it goes
  // with the web view); null when the backend cannot be made. Both take
  // each side within 1 to kMaxSide.
  WebKitWebViewBackend* MakeViewBackend(int32_t width, int32_t height);
  void Resize(int32_t width, int32_t height);
  // Whether the host shows the view (it is at first). The engine paints a
  // view that is not shown not at all, nor runs its animations; shown
  // again, it paints it anew.
  void SetShown(bool shown);
  int32_t Width() const { return width_; }
  int32_t Height() const { return height_; }

  // The texture holding the last frame (0 before the first).
  TextureHandle Texture() const { return texture_; }
  // Draws the part of the last frame that lies inside clip, the frame's
  // top-left at view's; nothing before the first frame.
  void DrawTo(ISurface* surface, const Rect& view, const Rect& clip) const;
  // The area changed since the last call, in view coordinates.
  bool TakeChanged(Rect* area);
  uint64_t FrameCount() const { return frames_; }

  // Input in view coordinates. Buttons: 1 left, 2 right, 3 middle.
  void PointerMove(int32_t x, int32_t y);
  void PointerButton(int32_t x, int32_t y, uint32_t button, bool pressed);
  // One notch; positive scrolls up.
  void Wheel(int32_t x, int32_t y, int32_t notches);
  // An XKB key symbol pressed or released, with our modifier bits.
  void Key(uint32_t keysym, bool pressed);
  // A typed character (Unicode), as a press and release of its key.
  void Text(uint32_t codepoint);
  // The host's input at (x, y) of the view; 0 for what the page takes not.
  int Input(const WebInputEvent& event, int32_t x, int32_t y);
  // The key symbol of a virtual key that has no character, or 0.
  static uint32_t KeysymOf(uint32_t virtualKey);

  // The frame's buffer: called by the backend with the buffer's rows.
  void OnFrame(const uint8_t* rows, int32_t stride, int32_t width, int32_t height);

  // What the backend's callbacks reach: it lives as long as the backend,
  // which goes with the web view and may outlive this object.
  struct Core;
  void ForgetCore() { core_ = nullptr; }

 private:
  Core* core_ = nullptr;
  int32_t width_ = 0, height_ = 0;
  TextureHandle texture_ = 0;
  std::vector<uint32_t> last_;  // the last frame as it came (for the compare)
  Rect changed_{};
  uint64_t frames_ = 0;
  uint32_t pointerButtons_ = 0;
  bool shown_ = true;
};
