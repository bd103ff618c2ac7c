#include "tools/gui_demo/DemoGuis.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "engine/graphics/GraphicsApi.h"
#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureRegion.h"

namespace {

constexpr uint32_t Rgb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | (r << 16) | (g << 8) | b; }

void Text(ISurface* s, int32_t x, int32_t y, uint32_t colour, const char* text) {
  s->DrawText(nullptr, x, y, 0, 0, colour, 0, text, static_cast<int32_t>(std::strlen(text)));
}

}  // namespace

uint32_t MakeSkinTexture() {
  constexpr int kSize = 32;
  uint32_t texture = CreateTexture(kSize, kSize, Rgb(20, 70, 50));
  std::vector<uint32_t> pixels(kSize * kSize);
  for (int y = 0; y < kSize; ++y)
    for (int x = 0; x < kSize; ++x) {
      const int d = (x + y) % kSize;
      const uint32_t shade = d < 2 ? 18 : 0;
      const bool cell = ((x / 16) + (y / 16)) % 2 == 0;
      pixels[y * kSize + x] = Rgb(20 + shade, (cell ? 92 : 80) + shade, (cell ? 62 : 54) + shade);
    }
  WriteTexturePixels(texture, 0, 0, kSize, kSize, 0, 32, pixels.data(), kSize * 4);
  return texture;
}

int SkinBackground::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* s = GetSurface();
  if (!s) return 1;
  TextureRegion region{texture_, 0, 0, 32, 32, 255};
  s->DrawImage(nullptr, x, y, width, height, 0, 0, &region);
  Text(s, x + 12, y + 10, Rgb(250, 230, 160), "Vellmora麻将 — GUI demo");
  return 1;
}

int PulseButton::OnTick(float elapsed) {
  if (hot_) {
    phase_ += elapsed * 6.0f;
    Invalidate(nullptr, 0);
  }
  return GUI::OnTick(elapsed);
}

int PulseButton::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* s = GetSurface();
  if (!s) return 1;
  const uint32_t glow = hot_ ? static_cast<uint32_t>(40 + 40 * std::sin(phase_)) : 0;
  const uint32_t face = down_ ? Rgb(150, 40, 30) : Rgb(190 + glow / 2, 60 + glow, 40);
  s->FillRect(nullptr, x, y, width, height, Rgb(250, 220, 120), face);
  char caption[64];
  std::snprintf(caption, sizeof caption, "点击 %d", clicks_);
  Text(s, x + 14, y + (height - 16) / 2, Rgb(255, 255, 255), caption);
  return 1;
}

void PulseButton::OnMouseEnter() {
  hot_ = true;
  Invalidate(nullptr, 0);
  GUI::OnMouseEnter();
}

void PulseButton::OnMouseLeave() {
  hot_ = false;
  Invalidate(nullptr, 0);
  GUI::OnMouseLeave();
}

void PulseButton::OnLButton(int32_t x, int32_t y, int32_t action) {
  down_ = action == kMouseDown;
  if (action == kMouseClick) ++clicks_;
  Invalidate(nullptr, 0);
  GUI::OnLButton(x, y, action);
}

int DragPanel::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* s = GetSurface();
  if (!s) return 1;
  s->FillRect(nullptr, x, y, width, height, Rgb(240, 240, 220), Rgb(40, 48, 70));
  s->FillRect(nullptr, x + 1, y + 1, width - 2, 22, 0, Rgb(70, 90, 140));
  Text(s, x + 8, y + 4, Rgb(255, 255, 255), "拖动我 (drag me)");
  return 1;
}

void DragPanel::OnMoved(int32_t, int32_t) {
  // The old area and the new one both have to be painted again.
  Invalidate(nullptr, 1);
}
