// The list view's art: the header item skin (nine 8 x 20 frames: normal,
// hover and pressed, each as left, middle and right pieces; the middle piece
// repeats along the item) and four 16 x 16 row icons for image cells.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kPiece = 8, kHeadHeight = 20, kIcon = 16;

// One header item in a state over three pieces: a rounded bar whose
// gradient turns over when pressed, with a dark seam at its right end that
// separates it from the next column.
void HeadState(Canvas& c, int32_t left, int state) {
  struct Look {
    Color32 top, bottom, rim;
  };
  static const Look kLooks[3] = {
      {0xFF8C5A2A, 0xFF5A3414, 0xFF3A2008},  // normal
      {0xFFAA7238, 0xFF704420, 0xFF4A2A0C},  // hover: lighter
      {0xFF4E2E10, 0xFF7C4E24, 0xFF2A1604},  // pressed: shading turned over
  };
  const Look& look = kLooks[state];
  const int32_t w = 3 * kPiece;
  c.RoundRect(left, 0, w, kHeadHeight, 3, look.rim, look.rim);
  c.RoundRect(left + 1, 1, w - 2, kHeadHeight - 2, 2, look.top, look.bottom);
  for (int32_t x = left + 2; x < left + w - 2; ++x) c.Blend(x, 2, 0xFFFFFFFF, state == 2 ? 20 : 60);
  // The middle piece repeats: every column of it is the centre column.
  for (int32_t y = 0; y < kHeadHeight; ++y)
    for (int32_t x = left + kPiece; x < left + 2 * kPiece; ++x) c.Put(x, y, c.Get(left + w / 2, y));
  for (int32_t y = 3; y < kHeadHeight - 3; ++y) c.Put(left + w - 2, y, 0xFF2A1604);
}

bool DrawHeadSkin(DataSet& data) {
  Canvas c(9 * kPiece, kHeadHeight);
  for (int state = 0; state < 3; ++state) HeadState(c, state * 3 * kPiece, state);
  return data.AddStrip(kResListHead, c, 9);
}

// Gems in four colours, for cells that show a small picture.
bool DrawRowIcons(DataSet& data) {
  static const Color32 kGems[4][2] = {
      {0xFFF6D86A, 0xFFB08A1E}, {0xFFE8625A, 0xFF8C1E18}, {0xFF7CD67A, 0xFF2A7A28}, {0xFF7AA8F0, 0xFF24508C}};
  Canvas c(4 * kIcon, kIcon);
  for (int32_t i = 0; i < 4; ++i) {
    const double cx = i * kIcon + 8.0;
    c.Disc(cx, 8.0, 6.5, kGems[i][1]);
    c.Disc(cx - 0.5, 7.5, 5.0, kGems[i][0]);
    c.Disc(cx - 2.0, 5.5, 1.6, 0xFFFFFFFF);
  }
  return data.AddStrip(kResListIcons, c, 4);
}

}  // namespace

bool DrawListArt(DataSet& data) { return DrawHeadSkin(data) && DrawRowIcons(data); }
