// The pictures of our own web pages (data/pages/, which the play server
// serves to the client's HTML views): tiles standing as the game's hand
// tiles do, each a few pixels high for the place its page fills, and a gold
// medal for the tournament's page. Saved as "pages/NAME.png" beside the pages.
#include <initializer_list>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"
#include "tools/make_data/TileFaces.h"

namespace {

constexpr int32_t kFaceRedDragon = 31, kFaceGreenDragon = 32, kFaceOneCharacter = 0;

// One face-up tile of w x h at (x, y), its green back showing below the face
// by depth, as the hand tiles (TileArt.cpp) look.
void Tile(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int32_t depth, int32_t face) {
  const Color32 back = 0xFF2E8A4E;
  c.RoundRect(x, y, w, h, 3, Mix(back, 0xFF000000, 60), Mix(back, 0xFF000000, 120));
  c.RoundRect(x + 1, y + h - depth - 2, w - 2, depth + 1, 2, back, Mix(back, 0xFF000000, 80));
  c.RoundRect(x + 1, y + 1, w - 2, h - depth - 2, 2, 0xFFFBF6E6, 0xFFE8DEC0);
  DrawTileFace(c, x + 2, y + 2, w - 4, h - depth - 4, face, false);
}

// Tiles side by side, each w x h with gap pixels between them.
bool Tiles(DataSet& data, const char* name, int32_t w, int32_t h, int32_t depth, int32_t gap,
           std::initializer_list<int32_t> faces) {
  const int32_t count = static_cast<int32_t>(faces.size());
  Canvas c(count * w + (count - 1) * gap, h);
  int32_t x = 0;
  for (int32_t face : faces) {
    Tile(c, x, 0, w, h, depth, face);
    x += w + gap;
  }
  return data.SavePicture(name, c);
}

// A gold medal on a red ribbon, 20 x 20.
bool Medal(DataSet& data) {
  Canvas c(20, 20);
  FillTriangle(c, {3, 0}, {9, 0}, {11, 10}, 0xFFC0302A);
  FillTriangle(c, {17, 0}, {11, 0}, {9, 10}, 0xFFA02420);
  c.Disc(10, 13, 7.0, 0xFFB8923E);
  c.Disc(10, 13, 5.5, 0xFFF2C94A);
  c.Disc(10, 13, 3.5, 0xFFE0AE30);
  return data.SavePicture("pages/medal.png", c);
}

}  // namespace

bool DrawPageArt(DataSet& data) {
  // The right bar's page (194 x 56): a pair of tiles 40 high; the title
  // bar's (200 x 24): one tile 18 high.
  return Tiles(data, "pages/tiles.png", 28, 40, 6, 2, {kFaceRedDragon, kFaceGreenDragon}) &&
         Tiles(data, "pages/tile.png", 14, 20, 3, 0, {kFaceOneCharacter}) && Medal(data);
}
