// The tile art group's own pieces: the shown tile's shadow, the From badge of
// a meld (one arrow per seat: left, bottom, right, top), the meld-choice
// list's panel, highlight ring, pointer and close button, and the click of
// a pressed tile.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/CloseButton.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/NinePiece.h"
#include "tools/make_data/Tones.h"

namespace {

constexpr Color32 kGold = 0xFFD8B25A;
constexpr Color32 kGoldDark = 0xFF7A5A1E;

// A filled triangle, pixel centres inside all three edges.
void Triangle(Canvas& c, double ax, double ay, double bx, double by, double cx, double cy, Color32 colour) {
  const auto edge = [](double x0, double y0, double x1, double y1, double x, double y) {
    return (x1 - x0) * (y - y0) - (y1 - y0) * (x - x0);
  };
  const int32_t minX = static_cast<int32_t>(std::min({ax, bx, cx})), maxX = static_cast<int32_t>(std::max({ax, bx, cx}));
  const int32_t minY = static_cast<int32_t>(std::min({ay, by, cy})), maxY = static_cast<int32_t>(std::max({ay, by, cy}));
  for (int32_t y = minY; y <= maxY; ++y)
    for (int32_t x = minX; x <= maxX; ++x) {
      const double px = x + 0.5, py = y + 0.5;
      const double e0 = edge(ax, ay, bx, by, px, py), e1 = edge(bx, by, cx, cy, px, py), e2 = edge(cx, cy, ax, ay, px, py);
      if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) c.Put(x, y, colour);
    }
}

// A soft oval under the shown tile.
bool DrawShowShadow(DataSet& data) {
  constexpr int32_t w = 52, h = 20;
  Canvas c(w, h);
  for (int32_t y = 0; y < h; ++y)
    for (int32_t x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      const double d = dx * dx + dy * dy;
      if (d < 1) c.Put(x, y, static_cast<Color32>(static_cast<int32_t>(110 * (1 - d))) << 24);
    }
  return data.AddStrip(kResMahShowShadow, c, 1);
}

// Four badges, each an arrow toward the seat a tile was claimed from. The
// meld centres a badge's frame on the claimed tile's cell, so each frame is
// a clear 36 x 36 square with the 12-pixel arrow disc in its top right
// corner: the badge sits on the tile's corner and leaves its face readable.
bool DrawCombFrom(DataSet& data) {
  constexpr int32_t d = 36;
  Canvas c(4 * d, d);
  for (int f = 0; f < 4; ++f) {
    const double cx = f * d + d - 6.5, cy = 6.5;
    c.Disc(cx, cy, 6.2, 0xFF6A1010);
    c.Disc(cx, cy, 5.2, 0xFFD83A2A);
    // Seat 0 left, 1 bottom, 2 right, 3 top.
    const double angle[4] = {3.14159, 1.5708, 0.0, -1.5708};
    const double ux = std::cos(angle[f]), uy = std::sin(angle[f]);
    Triangle(c, cx + 4 * ux, cy + 4 * uy, cx - 2.5 * ux - 3.2 * uy, cy - 2.5 * uy + 3.2 * ux,
             cx - 2.5 * ux + 3.2 * uy, cy - 2.5 * uy - 3.2 * ux, 0xFFFFF4D8);
  }
  return data.AddStrip(kResMahCombFrom, c, 4);
}

// A nine-piece skin of 12-pixel pieces: a rim over a fill, or only the rim
// (a ring) when the fill is 0.
bool DrawNinePiece(DataSet& data, const char* name, Color32 rim, Color32 fill) {
  constexpr int32_t kPiece = 12, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  if (fill == 0) {  // a ring: two outlines, the inside left clear
    c.RoundOutline(0, 0, kSide, kSide, 8, rim);
    c.RoundOutline(1, 1, kSide - 2, kSide - 2, 7, rim);
  } else {
    c.RoundRect(0, 0, kSide, kSide, 8, rim, rim);
    c.RoundRect(2, 2, kSide - 4, kSide - 4, 6, fill, fill);
  }
  return AddNinePieceSkin(data, name, c, kPiece);
}

// The pointer: a gold triangle pointing left at the highlighted row.
bool DrawPointer(DataSet& data) {
  Canvas c(14, 16);
  Triangle(c, 1, 8, 13, 1, 13, 15, kGoldDark);
  Triangle(c, 3, 8, 12, 3, 12, 13, kGold);
  return data.AddStrip(kResMahCombListSelect, c, 1);
}

// The close button's four states: a cross on a red disc.
bool DrawClose(DataSet& data) {
  return AddCloseButton(data, kResMahCombListClose, {0xFF8C1E18, 0xFFC8463A, 0xFF5A100C, 0xFF8A8A8A});
}

}  // namespace

bool DrawTileGroupArt(DataSet& data) {
  return DrawShowShadow(data) && DrawCombFrom(data) &&
         DrawNinePiece(data, kResMahCombListBack, 0xFF7A5A1E, 0xE0302018) &&
         DrawNinePiece(data, kResMahCombListCircle, 0xFFF4D888, 0) && DrawPointer(data) && DrawClose(data) &&
         data.AddEffect(kSndMahMouseDown, ToneWav({900, 500, 45, 90, 0.55}));
}
