#include "framework/browser/EngineSurface.h"

#include <wayland-server.h>
#include <wpe/fdo.h>
#include <wpe/unstable/fdo-shm.h>
#include <wpe/webkit.h>
#include <wpe/wpe.h>

#include <algorithm>
#include <cstring>

#include "engine/graphics/Surface.h"
#include "platform/Clock.h"
#include "platform/MainContextPump.h"

struct EngineSurface::Core {
  EngineSurface* owner = nullptr;
  wpe_view_backend_exportable_fdo* exportable = nullptr;
  uint64_t drawnInFrame = 0;  // the program's frame in which the engine was last let draw
  guint heldComplete = 0;     // while the next draw is held: the timer that ends the hold at the latest
};

namespace {

// The engine draws a view's next frame once the last is taken. While the
// program runs frames, it is let draw one frame for each of the program's:
// a frame that comes in the frame the engine was last let draw in is held
// until the next frame begins. A page that changes is drawn at once and
// shown at the next frame as before, while an animation (a scroll bar
// fading out, a page's own) is drawn at the program's frame rate, not at the
// engine's own 60 frames a second, which it could never show. Without
// frames (a tool or a test waiting in the main context) nothing is held.
constexpr uint32_t kFramesRunningMicros = 100000;  // a frame began this recently: frames run
constexpr guint kHoldLimitMs = 100;                // a hold that no frame ends is ended by this

std::vector<EngineSurface::Core*>& HeldCores() {
  static std::vector<EngineSurface::Core*> held;
  return held;
}

void CompleteFrame(EngineSurface::Core* core) {
  core->drawnInFrame = platform::FramesBegun();
  wpe_view_backend_exportable_fdo_dispatch_frame_complete(core->exportable);
}

void EndHold(EngineSurface::Core* core) {
  if (!core->heldComplete) return;
  g_source_remove(core->heldComplete);
  core->heldComplete = 0;
  std::erase(HeldCores(), core);
}

gboolean OnHoldLimit(gpointer data) {
  auto* core = static_cast<EngineSurface::Core*>(data);
  core->heldComplete = 0;  // the source ends with this call
  std::erase(HeldCores(), core);
  CompleteFrame(core);
  return G_SOURCE_REMOVE;
}

// A frame begins: every held view may draw again.
void OnFrameStart(void*) {
  std::vector<EngineSurface::Core*> held;
  held.swap(HeldCores());
  for (EngineSurface::Core* core : held) {
    g_source_remove(core->heldComplete);
    core->heldComplete = 0;
    CompleteFrame(core);
  }
}

// Premultiplied to straight alpha, which the engine's image drawing takes.
inline uint32_t Unpremultiply(uint32_t p) {
  const uint32_t a = p >> 24;
  if (a == 255 || a == 0) return a == 0 ? 0 : p;
  auto channel = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
  return a << 24 | channel((p >> 16) & 0xFF) << 16 | channel((p >> 8) & 0xFF) << 8 | channel(p & 0xFF);
}

void PaceFrame(EngineSurface::Core* core) {
  if (!platform::FramesRunning(kFramesRunningMicros) || core->drawnInFrame != platform::FramesBegun()) {
    CompleteFrame(core);
    return;
  }
  if (core->heldComplete) return;
  static const bool hooked = (platform::SetFrameStartWork(OnFrameStart, nullptr), true);
  (void)hooked;
  core->heldComplete = g_timeout_add(kHoldLimitMs, OnHoldLimit, core);
  HeldCores().push_back(core);
}

void ExportShm(void* data, wpe_fdo_shm_exported_buffer* buffer) {
  auto* core = static_cast<EngineSurface::Core*>(data);
  wl_shm_buffer* shm = wpe_fdo_shm_exported_buffer_get_shm_buffer(buffer);
  if (core->owner && shm) {
    wl_shm_buffer_begin_access(shm);
    core->owner->OnFrame(static_cast<const uint8_t*>(wl_shm_buffer_get_data(shm)), wl_shm_buffer_get_stride(shm),
                         wl_shm_buffer_get_width(shm), wl_shm_buffer_get_height(shm));
    wl_shm_buffer_end_access(shm);
  }
  wpe_view_backend_exportable_fdo_dispatch_release_shm_exported_buffer(core->exportable, buffer);
  PaceFrame(core);
}

void DestroyCore(void* data) {
  auto* core = static_cast<EngineSurface::Core*>(data);
  EndHold(core);
  if (core->owner) core->owner->ForgetCore();
  wpe_view_backend_exportable_fdo_destroy(core->exportable);
  delete core;
}

const wpe_view_backend_exportable_fdo_client kClient = {nullptr, nullptr, ExportShm, nullptr, nullptr};

int32_t DrawnSide(int32_t side) { return std::clamp(side, 1, EngineSurface::kMaxSide); }

}  // namespace

EngineSurface::EngineSurface() = default;

EngineSurface::~EngineSurface() {
  if (core_) core_->owner = nullptr;
  if (texture_) DestroyTexture(texture_);
}

WebKitWebViewBackend* EngineSurface::MakeViewBackend(int32_t width, int32_t height) {
  if (core_) return nullptr;
  width_ = DrawnSide(width);
  height_ = DrawnSide(height);
  auto* core = new Core;
  core->owner = this;
  core->exportable = wpe_view_backend_exportable_fdo_create(&kClient, core, width_, height_);
  if (!core->exportable) {
    delete core;
    return nullptr;
  }
  core_ = core;
  wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(core->exportable);
  // Without these states the engine paints nothing.
  wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible | wpe_view_activity_state_focused |
                                                   wpe_view_activity_state_in_window);
  return webkit_web_view_backend_new(backend, DestroyCore, core);
}

void EngineSurface::SetShown(bool shown) {
  if (!core_ || shown == shown_) return;
  shown_ = shown;
  wpe_view_backend* backend = wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable);
  if (shown)
    wpe_view_backend_add_activity_state(backend, wpe_view_activity_state_visible);
  else
    wpe_view_backend_remove_activity_state(backend, wpe_view_activity_state_visible);
}

void EngineSurface::Resize(int32_t width, int32_t height) {
  width = DrawnSide(width);
  height = DrawnSide(height);
  if (width == width_ && height == height_) return;
  width_ = width;
  height_ = height;
  if (core_)
    wpe_view_backend_dispatch_set_size(wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable),
                                       static_cast<uint32_t>(width), static_cast<uint32_t>(height));
}

bool EngineSurface::TakeChanged(Rect* area) {
  if (changed_.IsEmpty()) return false;
  if (area) *area = changed_;
  changed_ = {};
  return true;
}

void EngineSurface::OnFrame(const uint8_t* rows, int32_t stride, int32_t width, int32_t height) {
  if (!rows || width <= 0 || height <= 0 || stride < width * 4) return;
  ++frames_;
  const bool fresh = !texture_ || GetTextureWidth(texture_, 1) != width || GetTextureHeight(texture_) != height;
  if (fresh) {
    if (texture_) DestroyTexture(texture_);
    texture_ = CreateTexture(width, height, 0);
    last_.assign(static_cast<size_t>(width) * height, 0);
  }
  uint32_t* pixels = texture_ ? GetTexturePixels(texture_) : nullptr;
  if (!pixels) return;
  const int32_t pitch = GetTextureWidth(texture_, 0);
  // Only what differs from the last frame is converted and marked.
  Rect changed{};
  for (int32_t y = 0; y < height; ++y) {
    const auto* src = reinterpret_cast<const uint32_t*>(rows + static_cast<size_t>(y) * stride);
    uint32_t* old = last_.data() + static_cast<size_t>(y) * width;
    if (!fresh && std::memcmp(src, old, static_cast<size_t>(width) * 4) == 0) continue;
    int32_t first = 0, last = width - 1;
    if (!fresh) {
      while (src[first] == old[first]) ++first;
      while (src[last] == old[last]) --last;
    }
    uint32_t* dst = pixels + static_cast<size_t>(y) * pitch;
    for (int32_t x = first; x <= last; ++x) dst[x] = Unpremultiply(src[x]);
    std::memcpy(old + first, src + first, static_cast<size_t>(last - first + 1) * 4);
    changed = UnionRect(changed, Rect{first, y, last + 1, y + 1});
  }
  changed_ = UnionRect(changed_, changed);
}

void EngineSurface::PointerMove(int32_t x, int32_t y) {
  if (!core_) return;
  wpe_input_pointer_event e{wpe_input_pointer_event_type_motion, platform::TickCount(), x, y, 0, 0,
                            pointerButtons_};
  wpe_view_backend_dispatch_pointer_event(wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable), &e);
}

void EngineSurface::PointerButton(int32_t x, int32_t y, uint32_t button, bool pressed) {
  if (!core_ || button < 1 || button > 3) return;
  // The modifiers of a pointer event carry the buttons held.
  const uint32_t bit = wpe_input_pointer_modifier_button1 << (button - 1);
  pointerButtons_ = pressed ? pointerButtons_ | bit : pointerButtons_ & ~bit;
  wpe_input_pointer_event e{wpe_input_pointer_event_type_button, platform::TickCount(), x, y, button,
                            pressed ? 1u : 0u, pointerButtons_};
  wpe_view_backend_dispatch_pointer_event(wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable), &e);
}

void EngineSurface::Wheel(int32_t x, int32_t y, int32_t notches) {
  if (!core_ || notches == 0) return;
  // Axis 0 is vertical; a positive value scrolls up.
  wpe_input_axis_event e{wpe_input_axis_event_type_motion, platform::TickCount(), x, y, 0, notches, 0};
  wpe_view_backend_dispatch_axis_event(wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable), &e);
}

void EngineSurface::Key(uint32_t keysym, bool pressed) {
  if (!core_ || !keysym) return;
  wpe_input_keyboard_event e{platform::TickCount(), keysym, 0, pressed, 0};
  wpe_view_backend_dispatch_keyboard_event(wpe_view_backend_exportable_fdo_get_view_backend(core_->exportable), &e);
}

void EngineSurface::Text(uint32_t codepoint) {
  const uint32_t keysym = wpe_unicode_to_key_code(codepoint);
  Key(keysym, true);
  Key(keysym, false);
}

uint32_t EngineSurface::KeysymOf(uint32_t virtualKey) {
  if (virtualKey >= 0x70 && virtualKey <= 0x7B) return 0xFFBE + (virtualKey - 0x70);  // F1..F12
  switch (virtualKey) {
    case 0x08: return 0xFF08;  // back space
    case 0x09: return 0xFF09;  // tab
    case 0x0D: return 0xFF0D;  // return
    case 0x1B: return 0xFF1B;  // escape
    case 0x21: return 0xFF55;  // page up
    case 0x22: return 0xFF56;  // page down
    case 0x23: return 0xFF57;  // end
    case 0x24: return 0xFF50;  // home
    case 0x25: return 0xFF51;  // left
    case 0x26: return 0xFF52;  // up
    case 0x27: return 0xFF53;  // right
    case 0x28: return 0xFF54;  // down
    case 0x2D: return 0xFF63;  // insert
    case 0x2E: return 0xFFFF;  // delete
    default: return 0;         // printable keys arrive as characters
  }
}

int EngineSurface::Input(const WebInputEvent& e, int32_t x, int32_t y) {
  switch (e.kind) {
    case WebInputEvent::kMouseMove: PointerMove(x, y); return 1;
    case WebInputEvent::kButtonDown: PointerButton(x, y, e.button, true); return 1;
    case WebInputEvent::kButtonUp: PointerButton(x, y, e.button, false); return 1;
    case WebInputEvent::kWheel: Wheel(x, y, e.notches); return 1;
    case WebInputEvent::kKeyDown:
    case WebInputEvent::kKeyUp: {
      const uint32_t keysym = KeysymOf(e.key);
      if (!keysym) return 0;
      Key(keysym, e.kind == WebInputEvent::kKeyDown);
      return 1;
    }
    case WebInputEvent::kChar:
      // Control characters come as keys.
      if (e.key < 0x20 || e.key == 0x7F) return 0;
      Text(e.key);
      return 1;
  }
  return 0;
}

void EngineSurface::DrawTo(ISurface* surface, const Rect& view, const Rect& clip) const {
  if (!surface || !texture_) return;
  const Rect area = IntersectRect(view, clip);
  if (area.IsEmpty()) return;
  TextureRegion region;
  region.texture = texture_;
  region.x = area.left - view.left;
  region.y = area.top - view.top;
  region.w = std::min(area.Width(), GetTextureWidth(texture_, 1) - region.x);
  region.h = std::min(area.Height(), GetTextureHeight(texture_) - region.y);
  if (region.w <= 0 || region.h <= 0) return;
  surface->DrawImage(&area, area.left, area.top, 0, 0, 0, 0, &region);
}
