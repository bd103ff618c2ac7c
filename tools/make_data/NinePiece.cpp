/*
 * Evens out a skin canvas in place, then stores it as a texture and a nine-frame animation sharing
 * one name.
 */
#include "tools/make_data/NinePiece.h"

#include <vector>

#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

bool AddNinePieceSkin(DataSet& data, const std::string& name, Canvas& c, int32_t piece) {
  const int32_t side = 3 * piece;
  for (int32_t y = 0; y < side; ++y)
    for (int32_t x = piece; x < 2 * piece; ++x) c.Put(x, y, c.Get(side / 2, y));
  // Reads rows the first pass has already levelled, so the centre piece ends up one colour.
  for (int32_t y = piece; y < 2 * piece; ++y)
    for (int32_t x = 0; x < side; ++x) c.Put(x, y, c.Get(x, side / 2));
  std::vector<ScriptFrame> pieces;
  for (int32_t i = 0; i < 9; ++i) pieces.push_back({(i % 3) * piece, (i / 3) * piece, piece, piece, 0, {}});
  return data.AddTexture(name, c) && data.AddAnimation(name, side, side, pieces);
}
