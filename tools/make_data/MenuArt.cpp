// The menu entry highlight: a nine-piece skin of 6 x 6 pieces, a soft gold
// rounded band with a brighter rim (the menu shows it translucent).
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/NinePiece.h"

bool DrawMenuArt(DataSet& data) {
  constexpr int32_t kPiece = 6, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(0, 0, kSide, kSide, 4, 0xFFF8E4A0, 0xFFF8E4A0);
  c.RoundRect(1, 1, kSide - 2, kSide - 2, 3, 0xFFE8C060, 0xFFC89838);
  return AddNinePieceSkin(data, kResMenuHighlight, c, kPiece);
}
