// The emotion picker: a strip of 100 faces 24 x 24 (ten colours, each with
// ten expressions), the 30 x 30 cell a face sits on (neighbouring cells
// share their one-pixel rim) and the highlight ring that follows the mouse.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kFace = 24, kCell = 30, kFaces = 100;
constexpr Color32 kInk = 0xFF2A1A0C;

// Face n: colour n % 10, eyes and mouth from n / 10.
void DrawFace(Canvas& c, int32_t left, int n) {
  static const Color32 kColours[10] = {0xFFF0C020, 0xFFE87850, 0xFF60B0E8, 0xFF78C860, 0xFFE890C8,
                                       0xFFF0A040, 0xFFB088E8, 0xFF50C8B8, 0xFFD0D0C0, 0xFFE8E070};
  const double cx = left + 11.5, cy = 11.5;
  c.Disc(cx, cy, 11.5, 0xFF5A3A10);
  c.Disc(cx, cy, 10.5, kColours[n % 10]);
  const int look = n / 10;
  // Eyes: dots, or closed lines for the second half of the looks.
  for (double ex : {cx - 4, cx + 4}) {
    if (look < 5) {
      c.Disc(ex, cy - 3, 1.6, kInk);
    } else {
      for (int d = -2; d <= 2; ++d) c.Put(static_cast<int32_t>(ex) + d, static_cast<int32_t>(cy) - 3, kInk);
    }
  }
  // Mouth: smile, grin, open, flat or frown.
  switch (look % 5) {
    case 0:
      for (int d = -4; d <= 4; ++d) c.Put(static_cast<int32_t>(cx) + d, static_cast<int32_t>(cy) + 4 + (d * d) / 10, kInk);
      break;
    case 1:
      c.Fill(static_cast<int32_t>(cx) - 5, static_cast<int32_t>(cy) + 3, 11, 3, kInk);
      c.Fill(static_cast<int32_t>(cx) - 4, static_cast<int32_t>(cy) + 3, 9, 1, 0xFFFFFFFF);
      break;
    case 2:
      c.Disc(cx, cy + 5, 2.5, kInk);
      break;
    case 3:
      c.Fill(static_cast<int32_t>(cx) - 4, static_cast<int32_t>(cy) + 5, 9, 1, kInk);
      break;
    default:
      for (int d = -4; d <= 4; ++d) c.Put(static_cast<int32_t>(cx) + d, static_cast<int32_t>(cy) + 7 - (d * d) / 10, kInk);
      break;
  }
}

}  // namespace

bool DrawEmotionPickerArt(DataSet& data) {
  Canvas strip(kFaces * kFace, kFace);
  for (int n = 0; n < kFaces; ++n) DrawFace(strip, n * kFace, n);
  Canvas cell(kCell, kCell, 0xFFB89848);
  cell.Fill(1, 1, kCell - 2, kCell - 2, 0xFFFBF3DC);
  Canvas ring(kCell, kCell);
  ring.RoundOutline(0, 0, kCell, kCell, 4, 0xFFE06018);
  ring.RoundOutline(1, 1, kCell - 2, kCell - 2, 3, 0xFFF09838);
  return data.AddStrip(kResEmotionStrip, strip, kFaces) && data.AddStrip(kResEmotionCell, cell, 1) &&
         data.AddStrip(kResEmotionSelect, ring, 1);
}
