// The list view's art: the header item skins (nine 8 x 20 frames: normal,
// hover and pressed, each as left, middle and right pieces; the middle piece
// repeats along the item), the player list's three of them, and four
// 16 x 16 row icons for image cells.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kPiece = 8, kHeadHeight = 20, kIcon = 16;

// One header item in a state over three pieces: a rounded bar whose
// gradient turns over when pressed, with a dark seam at its right end that
// separates it from the next column. An end that is not rounded runs
// straight to the edge, so the items of a header join into one bar.
void HeadState(Canvas& c, int32_t left, int state, bool roundLeft = true, bool roundRight = true) {
  struct Look {
    Color32 top, bottom, rim;
  };
  static const Look kLooks[3] = {
      {0xFF8C5A2A, 0xFF5A3414, 0xFF3A2008},  // normal
      {0xFFAA7238, 0xFF704420, 0xFF4A2A0C},  // hover: lighter
      {0xFF4E2E10, 0xFF7C4E24, 0xFF2A1604},  // pressed: shading turned over
  };
  const Look& look = kLooks[state];
  const int32_t w = 3 * kPiece, pad = 4;
  // Drawn on a wider scratch canvas and copied: a straight end is the bar
  // continuing past the piece.
  Canvas t(w + 2 * pad, kHeadHeight);
  const int32_t x0 = roundLeft ? pad : 0, x1 = roundRight ? pad + w : w + 2 * pad;
  t.RoundRect(x0, 0, x1 - x0, kHeadHeight, 3, look.rim, look.rim);
  t.RoundRect(x0 + 1, 1, x1 - x0 - 2, kHeadHeight - 2, 2, look.top, look.bottom);
  for (int32_t x = x0 + 2; x < x1 - 2; ++x) t.Blend(x, 2, 0xFFFFFFFF, state == 2 ? 20 : 60);
  for (int32_t y = 0; y < kHeadHeight; ++y)
    for (int32_t x = 0; x < w; ++x) c.Put(left + x, y, t.Get(pad + x, y));
  // The middle piece repeats: every column of it is the centre column.
  for (int32_t y = 0; y < kHeadHeight; ++y)
    for (int32_t x = left + kPiece; x < left + 2 * kPiece; ++x) c.Put(x, y, c.Get(left + w / 2, y));
  for (int32_t y = 3; y < kHeadHeight - 3; ++y) c.Put(left + w - 2, y, 0xFF2A1604);
}

bool DrawHeadSkin(DataSet& data, const char* name, bool roundLeft, bool roundRight) {
  Canvas c(9 * kPiece, kHeadHeight);
  for (int state = 0; state < 3; ++state) HeadState(c, state * 3 * kPiece, state, roundLeft, roundRight);
  return data.AddStrip(name, c, 9);
}

// The player list's header: the first column's item rounded on the left,
// the last one's on the right, those between straight on both ends.
bool DrawUserListHeads(DataSet& data) {
  return DrawHeadSkin(data, kResUserListHeaderL, true, false) &&
         DrawHeadSkin(data, kResUserListHeaderM, false, false) &&
         DrawHeadSkin(data, kResUserListHeaderR, false, true);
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

bool DrawListArt(DataSet& data) {
  return DrawHeadSkin(data, kResListHead, true, true) && DrawUserListHeads(data) && DrawRowIcons(data);
}
