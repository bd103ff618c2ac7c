/*
 * Builds two small textures in code and plays a fixed drawing script against whatever surface the
 * caller passes in. RenderScene drives both frames through the same cycle of invalidating,
 * BeginScene, drawing, EndScene and Present. The textures must exist before it runs and are
 * released separately by the caller.
 */
#include "tools/render_scene/Scene.h"

#include "engine/graphics/FontTypes.h"

SceneTextures CreateSceneTextures() {
  SceneTextures t;
  t.sprite = CreateTexture(32, 32, 0);
  uint32_t* p = GetTexturePixels(t.sprite);
  // Rows are stepped by the width the texture reports rather than by an assumed 32.
  const int32_t stride = GetTextureWidth(t.sprite, 0);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const int dx = x - 16, dy = y - 16, d2 = dx * dx + dy * dy;
      // Alpha falls with the squared distance from (16, 16): at (16, 6) d2 is 100, giving 155.
      // Corners reach 512, so without the 256 cut-off the subtraction would go negative and wrap.
      const uint32_t a = d2 >= 256 ? 0 : static_cast<uint32_t>(255 - d2);
      p[y * stride + x] = a << 24 | static_cast<uint32_t>(x * 8) << 16 | static_cast<uint32_t>(y * 8) << 8 | 0x60;
    }
  t.tile = CreateTexture(10, 10, 0xFF204080);
  FillTextureRect(t.tile, 0, 0, 5, 5, 0xFFE0C040);
  FillTextureRect(t.tile, 5, 5, 5, 5, 0xC0FFFFFF);
  return t;
}

void ReleaseScene(const SceneTextures& t) {
  DestroyTexture(t.sprite);
  DestroyTexture(t.tile);
}

namespace {

void DrawFirstFrame(ISurface& s, const SceneTextures& t, bool withText) {
  s.Clear(0xFF303030);
  TextureRegion tile{t.tile, 0, 0, 10, 10, 255};
  s.DrawImage(nullptr, 0, 0, kSceneWidth, 40, 0, 0, &tile);  // a tiled band
  TextureRegion sprite{t.sprite, 0, 0, 32, 32, 255};
  for (int32_t mode = 1; mode <= 4; ++mode) {
    s.SetBlendMode(mode);
    s.DrawImage(nullptr, 8 + (mode - 1) * 40, 4, 0, 0, 0, 0, &sprite);
    sprite.alpha = 160;
    s.DrawImage(nullptr, 8 + (mode - 1) * 40, 44, 0, 0, 0, 0x40FF0000, &sprite);
    s.DrawImage(nullptr, 8 + (mode - 1) * 40, 80, 0, 0, 0xC000FF80, 0, &sprite);  // alpha mask in a colour
    // The region is reused by the next pass, whose first draw must be opaque again.
    sprite.alpha = 255;
  }
  // The loop leaves mode 4 set on the surface.
  s.SetBlendMode(1);
  s.FillRect(nullptr, 170, 44, 60, 40, 0xFFFFFFFF, 0x8000A0FF);
  s.FillRect(nullptr, 200, 60, 60, 40, 0x80FF0000, 0);
  s.DrawLine(nullptr, 170, 120, 310, 190, 0xFFFFFF00);
  s.DrawLine(nullptr, 310, 120, 170, 190, 0x80FFFFFF);
  const Rect clip{240, 4, 300, 36};
  s.DrawImage(&clip, 220, 0, 100, 50, 0, 0, &tile);  // repeated, clipped by the call
  if (withText) {
    s.DrawText(nullptr, 8, 122, 150, kTextOneLine, 0xFFFFFFFF, 0, "Vellmora麻将：一行太长的文字会被截断", 0);
    s.DrawText(nullptr, 8, 140, 96, 0, 0xFFFFE080, 0x40000000, "自动换行的中文文字ABC", 0);
  }
}

void DrawSecondFrame(ISurface& s, const SceneTextures& t, bool withText) {
  TextureRegion sprite{t.sprite, 0, 0, 32, 32, 255};
  s.FillRect(nullptr, 0, 0, kSceneWidth, kSceneHeight, 0, 0xFF102030);  // only shows in the dirty areas
  s.DrawImage(nullptr, 20, 20, 0, 0, 0, 0, &sprite);
  s.DrawImage(nullptr, 250, 150, 0, 0, 0, 0, &sprite);
  if (withText) s.DrawText(nullptr, 240, 180, 0, 0, 0xFF80FF80, 0, "第二帧", 0);
}

}  // namespace

void RenderScene(ISurface& s, const SceneTextures& t, bool withText) {
  s.InvalidateAll();
  s.BeginScene(0);
  DrawFirstFrame(s, t, withText);
  s.EndScene();
  s.Present(nullptr, 0);
  // These areas enclose what the second frame draws: the sprite at (20, 20) ends at 52, inside 16
  // to 64 across and 16 to 56 down.
  s.Invalidate(16, 16, 48, 40);
  s.Invalidate(236, 146, 84, 54);
  s.BeginScene(0);
  DrawSecondFrame(s, t, withText);
  s.EndScene();
  s.Present(nullptr, 0);
}
