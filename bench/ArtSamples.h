#pragma once
// Source pictures shaped like what the game draws, for the blend benchmarks:
// random alpha (the worst case), a sprite (transparent margin, soft edge,
// opaque body: tiles, buttons, panels), fully opaque art, and glyph-like
// coverage (strokes of alpha 255 with soft edges over wide gaps).
#include <algorithm>
#include <cstdint>
#include <random>

#include "engine/graphics/Bitmap.h"

namespace bench_art {

enum class Art { Random, Sprite, Opaque, Text };

inline const char* ArtName(Art art) {
  switch (art) {
    case Art::Random: return "random";
    case Art::Sprite: return "sprite";
    case Art::Opaque: return "opaque";
    case Art::Text: return "text";
  }
  return "?";
}

// Alpha of a sprite pixel that lies `from` pixels inside the picture's edge.
inline uint32_t SpriteAlpha(int from, int margin) {
  constexpr uint32_t kEdge[] = {64, 128, 192};
  if (from < margin) return 0;
  if (from < margin + 3) return kEdge[from - margin];
  return 255;
}

// One sprite over the whole w x h area of b at (x, y).
inline void DrawSprite(Bitmap& b, int x0, int y0, int w, int h, std::mt19937& rng) {
  const int margin = std::max(2, std::min(w, h) / 16);
  const uint32_t body = rng() & 0xFFFFFF;
  for (int y = 0; y < h; ++y) {
    uint32_t* row = b.Row(y0 + y) + x0;
    for (int x = 0; x < w; ++x) {
      const int from = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y));
      const uint32_t shade = (rng() & 0x0F0F0F) ^ body;  // some texture in the colours
      row[x] = SpriteAlpha(from, margin) << 24 | shade;
    }
  }
}

// Glyph-like 16 x 16 cells: two horizontal and two vertical strokes, 2 pixels
// thick, with a soft pixel on each side of a stroke.
inline void DrawText(Bitmap& b, std::mt19937& rng) {
  b.Clear(0);
  constexpr int kCell = 16;
  const auto put = [&](int x, int y, uint32_t a) {
    if (x < 0 || y < 0 || x >= b.Width() || y >= b.Height()) return;
    uint32_t& p = b.Row(y)[x];
    if ((p >> 24) < a) p = a << 24 | 0x202020;
  };
  for (int cy = 0; cy < b.Height(); cy += kCell) {
    for (int cx = 0; cx < b.Width(); cx += kCell) {
      for (int k = 0; k < 2; ++k) {
        const int row = cy + 2 + static_cast<int>(rng() % 11), from = cx + 1 + static_cast<int>(rng() % 4);
        const int to = cx + 10 + static_cast<int>(rng() % 5);
        for (int x = from; x <= to; ++x) {
          put(x, row - 1, 96);
          put(x, row, 255);
          put(x, row + 1, 255);
          put(x, row + 2, 96);
        }
        const int col = cx + 2 + static_cast<int>(rng() % 11), top = cy + 1 + static_cast<int>(rng() % 4);
        const int bottom = cy + 10 + static_cast<int>(rng() % 5);
        for (int y = top; y <= bottom; ++y) {
          put(col - 1, y, 96);
          put(col, y, 255);
          put(col + 1, y, 255);
          put(col + 2, y, 96);
        }
      }
    }
  }
}

inline void FillArt(Bitmap& b, Art art, uint32_t seed) {
  std::mt19937 rng(seed);
  switch (art) {
    case Art::Random:
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.Row(y)[x] = rng();
      break;
    case Art::Sprite:
      b.Clear(0);
      DrawSprite(b, 0, 0, b.Width(), b.Height(), rng);
      break;
    case Art::Opaque:
      for (int y = 0; y < b.Height(); ++y)
        for (int x = 0; x < b.Width(); ++x) b.Row(y)[x] = 0xFF000000u | rng();
      break;
    case Art::Text:
      DrawText(b, rng);
      break;
  }
}

}  // namespace bench_art
