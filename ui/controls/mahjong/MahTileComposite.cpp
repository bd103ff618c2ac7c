#include "ui/controls/mahjong/MahTileComposite.h"

#include <algorithm>

#include "engine/graphics/Bitmap.h"
#include "engine/graphics/Surface.h"
#include "engine/gui/GUI.h"
#include "engine/gui/LayoutCoord.h"

namespace {

uint64_t buildCount = 0;

// Larger composites (a layer placed far off) are drawn in layers instead.
constexpr int32_t kMaxSide = 256;

// The layer's pixels may go over the composite only where each is clear or
// opaque, or where the composite below is opaque already: the blend then
// gives the same pixel whatever lies under the tile.
bool CoversExactly(const Bitmap& composite, int32_t dx, int32_t dy, const Bitmap& src, const TextureRegion& r) {
  for (int32_t row = 0; row < r.h; ++row) {
    const uint32_t* s = src.Row(r.y + row) + r.x;
    const uint32_t* d = composite.Row(dy + row) + dx;
    for (int32_t i = 0; i < r.w; ++i) {
      const uint32_t a = s[i] >> 24;
      if (a != 0 && a != 255 && (d[i] >> 24) != 255) return false;
    }
  }
  return true;
}

}  // namespace

bool MahTileComposite::ReadLayers(GUI* const* layers, size_t count, int32_t x, int32_t y, Layer* out, size_t* used) {
  *used = 0;
  for (size_t i = 0; i < count; ++i) {
    GUI* layer = layers[i];
    if (!layer->IsVisible()) continue;
    if (layer->GetChildCount() > 0) return false;
    GUI::DrawnImage image;
    if (!layer->GetDrawnImage(layer->GetWindowX(), layer->GetWindowY(), &image)) continue;
    if (image.stretched || image.clipped || image.playing || image.region.alpha != 255 ||
        (image.blendMode != 0 && image.blendMode != kBlendAlpha))
      return false;
    if (image.region.w <= 0 || image.region.h <= 0) continue;  // draws nothing
    // A layer further from the tile than the layout range reaches is never
    // part of one small image; within that range no sum below can overflow.
    const int64_t dx = int64_t{image.destination.left} - x, dy = int64_t{image.destination.top} - y;
    if (dx < -kLayoutCoordLimit || dx > kLayoutCoordLimit || dy < -kLayoutCoordLimit || dy > kLayoutCoordLimit)
      return false;
    out[(*used)++] = {image.region, static_cast<int32_t>(dx), static_cast<int32_t>(dy)};
  }
  return true;
}

bool MahTileComposite::Compose() {
  ++buildCount;
  bounds_ = {};
  for (size_t i = 0; i < layerCount_; ++i) {
    const Layer& l = layers_[i];
    const Rect r{l.x, l.y, l.x + l.region.w, l.y + l.region.h};
    bounds_ = i == 0 ? r : UnionRect(bounds_, r);
  }
  const int32_t w = bounds_.Width(), h = bounds_.Height();
  // An empty or negative size is refused as a large one is: neither is an
  // image the layers can be copied into.
  if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) return false;
  if (texture_ && (GetTextureWidth(texture_, 1) != w || GetTextureHeight(texture_) != h)) {
    DestroyTexture(texture_);
    texture_ = 0;
  }
  if (texture_)
    FillTextureRect(texture_, 0, 0, w, h, 0);
  else
    texture_ = CreateTexture(w, h, 0);
  Bitmap* out = LookupTexture(texture_);
  if (!out) return false;
  bool first = true;
  for (size_t i = 0; i < layerCount_; ++i) {
    const Layer& l = layers_[i];
    const Bitmap* src = LookupTexture(l.region.texture);
    if (!src) continue;  // a destroyed texture draws nothing
    const TextureRegion& r = l.region;
    if (r.x < 0 || r.y < 0 || r.x + r.w > src->Width() || r.y + r.h > src->Height()) return false;
    const int32_t dx = l.x - bounds_.left, dy = l.y - bounds_.top;
    if (first) {
      // Over nothing, the lowest layer's pixels are the composite's as they stand.
      out->CopyRect(dx, dy, *src, r.x, r.y, r.w, r.h);
      first = false;
    } else {
      if (!CoversExactly(*out, dx, dy, *src, r)) return false;
      out->Blend(dx, dy, *src, r.x, r.y, r.w, r.h);
    }
  }
  image_ = {texture_, 0, 0, w, h, 255};
  return true;
}

bool MahTileComposite::Draw(GUI* const* layers, size_t count, uint32_t looks, int32_t x, int32_t y, Rect* drawn,
                            bool* remade) {
  *remade = false;
  drawn_ = false;
  if (count == 0 || count > kMaxLayers) return false;
  ISurface* surface = layers[0]->GetSurface();
  if (!surface || surface->GetBlendMode() != kBlendAlpha) return false;
  Layer now[kMaxLayers];
  size_t used = 0;
  if (!ReadLayers(layers, count, x, y, now, &used) || used == 0) return false;
  if (!known_ || used != layerCount_ || !std::equal(now, now + used, layers_)) {
    std::copy(now, now + used, layers_);
    layerCount_ = used;
    known_ = true;
    exact_ = Compose();
    *remade = true;
  }
  if (!exact_) return false;
  drawn_ = true;
  looks_ = looks;
  return DrawAgain(surface, looks, x, y, drawn);
}

bool MahTileComposite::DrawAgain(ISurface* surface, uint32_t looks, int32_t x, int32_t y, Rect* drawn) {
  if (!drawn_ || looks != looks_ || !surface || surface->GetBlendMode() != kBlendAlpha) return false;
  *drawn = {x + bounds_.left, y + bounds_.top, x + bounds_.right, y + bounds_.bottom};
  surface->DrawImage(nullptr, drawn->left, drawn->top, 0, 0, 0, 0, &image_);
  return true;
}

void MahTileComposite::Release() {
  if (texture_) DestroyTexture(texture_);
  texture_ = 0;
  known_ = false;
  exact_ = false;
  drawn_ = false;
  image_ = {};
}

uint64_t MahTileCompositeBuildCount() { return buildCount; }
