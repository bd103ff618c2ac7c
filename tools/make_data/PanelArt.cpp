// The panel skin: nine 12 x 12 pieces (corners, edges, centre in rows) of a
// parchment panel with a gold rim; the edges and centre repeat.
#include <algorithm>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

bool DrawPanelArt(DataSet& data) {
  constexpr int32_t kPiece = 12, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(0, 0, kSide, kSide, 8, 0xFF7A5A1E, 0xFF7A5A1E);
  c.RoundRect(2, 2, kSide - 4, kSide - 4, 6, 0xFFD8B25A, 0xFFD8B25A);
  c.RoundRect(4, 4, kSide - 8, kSide - 8, 4, 0xFFF6ECD2, 0xFFF6ECD2);
  // The middle row and column repeat, so they must be the same all along:
  // copy the centre line of each edge over its whole piece.
  for (int32_t y = 0; y < kSide; ++y)
    for (int32_t x = kPiece; x < 2 * kPiece; ++x) c.Put(x, y, c.Get(kSide / 2, y));
  for (int32_t y = kPiece; y < 2 * kPiece; ++y)
    for (int32_t x = 0; x < kSide; ++x) c.Put(x, y, c.Get(x, kSide / 2));
  std::vector<ScriptFrame> pieces;
  for (int32_t i = 0; i < 9; ++i) pieces.push_back({(i % 3) * kPiece, (i / 3) * kPiece, kPiece, kPiece, 0, {}});
  return data.AddTexture(kResPanel, c) && data.AddAnimation(kResPanel, kSide, kSide, pieces);
}
