/*
 * Gives a control a texture of its own to paint on, held by a PaintSurface that is kept as the
 * control's class data. BeginPaint and EndPaint both work on the whole texture, set the alpha it
 * is drawn with and ask for a redraw; OnDraw then puts it on the target surface. OnSize resizes
 * the surface along with the control. CopyText stands apart as a helper for cutting text to a
 * buffer.
 */
#include "ui/controls/uiPaintCtrl.h"

#include <algorithm>
#include <cstring>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Rect.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/DbcsChars.h"
#include "ui/controls/PaintSurface.h"

const RuntimeClass uiPaintCtrl::kRuntimeClass = {"uiPaintCtrl", sizeof(uiPaintCtrl), &GUI::kRuntimeClass};

uiPaintCtrl::uiPaintCtrl() { SetClassData(new PaintSurface); }

uiPaintCtrl::~uiPaintCtrl() {
  auto* surface = GetPaintSurface();
  // Cleared before the delete, so that GetPaintSurface answers null and not a dangling pointer
  // from here on.
  SetClassData(nullptr);
  delete surface;
}

const RuntimeClass* uiPaintCtrl::GetRuntimeClass() const { return &kRuntimeClass; }

PaintSurface* uiPaintCtrl::GetPaintSurface() const { return static_cast<PaintSurface*>(GetClassData()); }

platform::PaintCanvas* uiPaintCtrl::GetPaintCanvas() const {
  PaintSurface* surface = GetPaintSurface();
  return surface ? &surface->Canvas() : nullptr;
}

namespace {
// Limits the value before narrowing it: 300 becomes 255, where a plain cast would give 44.
uint8_t ClampAlpha(int32_t alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0, 255)); }
}  // namespace

int uiPaintCtrl::BeginPaint(uint32_t clear, int32_t alpha) {
  PaintSurface* surface = GetPaintSurface();
  if (!surface) return 1;
  TextureRegion& r = surface->Region();
  FillTextureRect(r.texture, 0, 0, r.w, r.h, clear);
  r.alpha = ClampAlpha(alpha);
  Invalidate(nullptr, 1);
  return 1;
}

int uiPaintCtrl::EndPaint(uint32_t key, int32_t alpha) {
  PaintSurface* surface = GetPaintSurface();
  if (!surface) return 1;
  TextureRegion& r = surface->Region();
  WriteTexturePixels(r.texture, 0, 0, r.w, r.h, key, 32, nullptr, 0);
  r.alpha = ClampAlpha(alpha);
  Invalidate(nullptr, 1);
  return 1;
}

void uiPaintCtrl::OnSize(int32_t width, int32_t height) {
  GUI::OnSize(width, height);
  if (PaintSurface* surface = GetPaintSurface()) surface->Resize(width, height);
}

int uiPaintCtrl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  PaintSurface* surface = GetPaintSurface();
  if (!surface) return 1;
  const TextureRegion& r = surface->Region();
  if (r.texture == 0 || r.alpha == 0) return 1;
  Rect visible;
  // The clipping only decides whether to draw at all; the image is still drawn from the control's
  // full position.
  if (!ClipToVisible(Rect{x, y, x + width, y + height}, &visible, 0)) return 1;
  ISurface* target = GetSurface();
  if (!target) return 1;
  const bool stretched = IsStretched() != 0;
  target->DrawImage(nullptr, x, y, stretched ? width : 0, stretched ? height : 0, 0, 0, &r);
  return 1;
}

// Copies whole characters only and always ends the buffer with a zero; the answer leaves that zero
// out. With a capacity of 4 and two double-byte characters, the second would need 4 bytes plus the
// terminator, so the copy stops after 2. A null text gives an empty string.
size_t uiPaintCtrl::CopyText(char* buffer, size_t capacity, const char* text) {
  if (!buffer || capacity == 0) return 0;
  size_t used = 0;
  for (int w; text && (w = DbcsCharWidth(text + used)) != 0 && used + static_cast<size_t>(w) < capacity;)
    used += static_cast<size_t>(w);
  // memmove, unlike memcpy, allows the text to overlap the buffer.
  if (used) std::memmove(buffer, text, used);
  buffer[used] = '\0';
  return used;
}
