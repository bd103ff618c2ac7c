// The advertisement places' own backgrounds: what a place shows before its
// page has drawn, when no page is named for it, and when the web engine
// cannot run. A parchment plaque with a gold rim and the game's name, sized
// to its place (the title bar's strip, the right
// column's box, the tournament panel's strip, the table's centre).
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"

namespace {

struct AdPlace {
  const char* name;
  int32_t w, h, textSize;
  const char* gbk;
};

bool DrawAd(DataSet& data, const AdPlace& p) {
  Canvas c(p.w, p.h);
  const int32_t radius = p.h / 4 < 8 ? p.h / 4 : 8;
  c.RoundRect(0, 0, p.w, p.h, radius, 0xFFD8B25A, 0xFFB8923E);
  c.RoundRect(2, 2, p.w - 4, p.h - 4, radius > 2 ? radius - 2 : 0, 0xFFFFF6E0, 0xFFF0DEB4);
  CentredText(c, 0, 0, p.w, p.h, p.gbk, p.textSize, 0xFF8A2E1C);
  return data.AddStrip(p.name, c, 1);
}

}  // namespace

bool DrawAdArt(DataSet& data) {
  static const AdPlace kPlaces[] = {
      {kResAdTitle, 200, 24, 14, "Vellmora麻将 欢迎您"},
      {kResAdRight, 196, 56, 16, "Vellmora麻将"},
      {kResAdMatch, 184, 24, 14, "Vellmora麻将快棋赛"},
      {kResAdCenter, 240, 120, 20, "Vellmora麻将"},
  };
  for (const AdPlace& p : kPlaces)
    if (!DrawAd(data, p)) return false;
  return true;
}
