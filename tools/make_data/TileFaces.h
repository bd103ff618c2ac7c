#pragma once
// The pictures on the tiles: one face per tile code, drawn upright into a
// canvas region, for the tile art (TileArt.cpp).
#include <cstdint>

class Canvas;

// Faces in a set, in face-ID order: 9 characters, 9 bamboo, 9 dots, 4 winds,
// 3 dragons, 8 flowers, the "unknown" face and the blank of a face-down tile.
constexpr int32_t kTileFaceCount = 44;
constexpr int32_t kUnknownFace = 42;
constexpr int32_t kBackFace = 43;

// Draws face id into the w x h region at (x, y) of the canvas, upright; the
// alternate set (tinted) when alternate.
void DrawTileFace(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int32_t id, bool alternate);
