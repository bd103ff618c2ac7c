#pragma once
// Where the pieces of a resizable skin go: 1 piece fills the area; 2 or 3
// pieces make ends (and a repeated middle) side by side or stacked; 4 are
// corners; 8 are corners and edges; 9 make a nine-grid with a repeated
// centre. Pieces keep their natural size except the edges and middles,
// whose size follows the area (their pixels are repeated, never scaled).
#include <cstdint>

struct StylePiece {
  int32_t x = 0, y = 0;
  int32_t w = 0, h = 0;  // drawn size
};

// True for the piece counts a skin can be made of: 1, 2, 3, 4, 8 and 9.
bool IsStylePieceCount(int32_t n);

// Lays n pieces of the given natural sizes (w[i], h[i]) out over the area
// (left, top, width, height); vertical stacks 2 and 3 pieces. Answers false,
// with nothing written, for a count that makes no skin.
bool LayoutStylePieces(int32_t n, int vertical, int32_t left, int32_t top, int32_t width, int32_t height,
                       const int32_t* w, const int32_t* h, StylePiece* out);
