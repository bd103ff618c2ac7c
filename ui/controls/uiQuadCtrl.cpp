/*
 * Stores a texture rectangle and draws it. Both SetQuad forms end in the same checks, and OnDraw
 * reads what they stored, drawing nothing while the texture is 0.
 */
#include "ui/controls/uiQuadCtrl.h"

#include <algorithm>

#include "engine/graphics/Rect.h"
#include "engine/graphics/Surface.h"

const RuntimeClass uiQuadCtrl::kRuntimeClass = {"uiQuadCtrl", sizeof(uiQuadCtrl), &GUI::kRuntimeClass};

uiQuadCtrl::uiQuadCtrl() = default;
uiQuadCtrl::~uiQuadCtrl() { region_ = TextureRegion{0, 0, 0, 0, 0, 0}; }

const RuntimeClass* uiQuadCtrl::GetRuntimeClass() const { return &kRuntimeClass; }

int uiQuadCtrl::SetQuad(const TextureRegion* region) {
  if (!region || region->texture == 0) {
    region_ = TextureRegion{0, 0, 0, 0, 0, 0};
  } else {
    // Tested before the copy, so a refused region leaves the earlier one on show.
    if (region->x < 0 || region->y < 0 || region->w <= 0 || region->h <= 0) return 0;
    region_ = *region;
  }
  if (region_.w >= 0 && region_.h >= 0) SetSize(region_.w, region_.h);
  Invalidate(nullptr, 1);
  return 1;
}

int uiQuadCtrl::SetQuad(uint32_t texture, int32_t x, int32_t y, int32_t width, int32_t height, int32_t alpha) {
  // Clamped before narrowing to a byte: 300 becomes 255, where a plain cast would give 44.
  const TextureRegion region{texture, x, y, width, height, static_cast<uint8_t>(std::clamp(alpha, 0, 255))};
  return SetQuad(&region);
}

int uiQuadCtrl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (region_.texture == 0) return 1;
  const bool stretched = IsStretched() != 0;
  const Rect shown = stretched ? MakeRect(x, y, width, height) : MakeRect(x, y, region_.w, region_.h);
  Rect visible;
  // The clipped rectangle serves just as a test; the whole region is passed to DrawImage even when
  // partly covered.
  if (!ClipToVisible(shown, &visible, 0)) return 1;
  ISurface* target = GetSurface();
  if (!target) return 1;
  target->DrawImage(nullptr, x, y, stretched ? width : 0, stretched ? height : 0, 0, 0, &region_);
  return 1;
}
