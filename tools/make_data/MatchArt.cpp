// The tournament's panels over the table: the diploma (a cream sheet in a
// gold and lacquer frame with its title, the lines the texts are written on
// and a red seal; the layout writes the date) and the failure panel (the same frame, a plainer sheet).
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"

namespace {

constexpr int32_t kPanelW = 400;

void Frame(Canvas& c, int32_t h, Color32 sheetTop, Color32 sheetBottom) {
  c.RoundRect(0, 0, kPanelW, h, 12, 0xFFB8923E, 0xFF7A5A1E);
  c.RoundRect(5, 5, kPanelW - 10, h - 10, 9, 0xFF8A2E1C, 0xFF6A2010);
  c.RoundRect(11, 11, kPanelW - 22, h - 22, 6, sheetTop, sheetBottom);
  c.RoundOutline(15, 15, kPanelW - 30, h - 30, 4, 0xFFD8B25A);
}

bool DrawDiploma(DataSet& data) {
  constexpr int32_t kH = 240;
  Canvas c(kPanelW, kH);
  Frame(c, kH, 0xFFFFF8E6, 0xFFF2E2BE);
  CentredText(c, 0, 22, kPanelW, 34, "奖  状", 26, 0xFFB8482E);
  for (int32_t y : {90, 118, 144, 170})  // the lines under the name, match, rank and prizes
    c.Fill(56, y, 290, 1, 0xFFD8C08A);
  c.Disc(80, 198, 18, 0xFFC8382A);  // the seal
  CentredText(c, 62, 189, 36, 18, "赛", 14, 0xFFFFF4D8);
  // The date's characters are texts of the layout, each after its number.
  return data.AddStrip(kResMatchDiplomaBack, c, 1);
}

bool DrawFailure(DataSet& data) {
  constexpr int32_t kH = 170;
  Canvas c(kPanelW, kH);
  Frame(c, kH, 0xFFF4EEE2, 0xFFE2D8C4);
  CentredText(c, 0, 22, kPanelW, 30, "很遗憾，您已被淘汰", 20, 0xFF5A3418);
  c.Fill(56, 106, 290, 1, 0xFFC8B890);
  return data.AddStrip(kResMatchFailureBack, c, 1);
}

}  // namespace

bool DrawMatchArt(DataSet& data) { return DrawDiploma(data) && DrawFailure(data); }
