// Item slots: the slot back (normal, hover, pressed), the red corner behind
// the count, and item icons 40 x 40: ids 1-3 listed as "Items.Icons_<id>",
// ids 4-6 as files of the item icon folder "ItemIcons/<id>.png", and the
// prop bar's page buttons (the small button face with an arrow up or down).
#include <string>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"

namespace {

constexpr int32_t kBackW = 52, kBackH = 56, kIcon = 40;

void DrawBack(Canvas& c, int32_t left, int state) {
  static const Color32 kRims[3] = {0xFF7A5A1E, 0xFFF4C850, 0xFFE06018};
  const Color32 top = state == 2 ? 0xFFE8D8B0 : 0xFFFBF3DC, bottom = state == 2 ? 0xFFF6ECD2 : 0xFFE8D8B0;
  c.RoundRect(left, 0, kBackW, kBackH, 6, kRims[state], kRims[state]);
  c.RoundRect(left + 2, 2, kBackW - 4, kBackH - 4, 4, top, bottom);
}

// A gem of the item's colour with its id written on it.
void DrawIcon(Canvas& c, int id) {
  static const Color32 kColours[6] = {0xFFD03030, 0xFF3070D0, 0xFF30A040, 0xFFB050C0, 0xFFE0A020, 0xFF20A0A0};
  const Color32 colour = kColours[(id - 1) % 6];
  c.RoundRect(2, 2, kIcon - 4, kIcon - 4, 10, Mix(colour, 0xFFFFFFFF, 90), Mix(colour, 0xFF000000, 60));
  c.RoundOutline(2, 2, kIcon - 4, kIcon - 4, 10, Mix(colour, 0xFF000000, 120));
  const std::string digit = std::to_string(id);
  c.DrawString(15, 11, digit, TextStyle{nullptr, 18, true, 0xFFFFFFFF});
}

// A page button 24 x 22 in four states with an arrow pointing up (the
// previous page) or down (the next).
bool DrawPageButton(DataSet& data, const char* name, bool up) {
  constexpr int32_t kW = 24, kH = 22;
  Canvas c(4 * kW, kH);
  for (int state = 0; state < 4; ++state) {
    const double left = state * kW, dy = state == 2 ? 1 : 0;
    DrawButtonFace(c, state * kW, kW, kH, state);
    const Color32 ink = state == 3 ? 0xFFE0E0E0 : 0xFFFFF4D8;
    if (up)
      FillTriangle(c, {left + 12, 6 + dy}, {left + 6, 15 + dy}, {left + 18, 15 + dy}, ink);
    else
      FillTriangle(c, {left + 6, 7 + dy}, {left + 18, 7 + dy}, {left + 12, 16 + dy}, ink);
  }
  return data.AddStrip(name, c, 4, {"", kSndHover, kSndPress, ""});
}

}  // namespace

bool DrawItemArt(DataSet& data) {
  if (!DrawPageButton(data, kResButtonPrev, true) || !DrawPageButton(data, kResButtonNext, false)) return false;
  Canvas back(3 * kBackW, kBackH);
  for (int state = 0; state < 3; ++state) DrawBack(back, state * kBackW, state);
  Canvas corner(22, 14);
  corner.RoundRect(0, 0, 22, 14, 6, 0xFFE04040, 0xFFA01818);
  if (!data.AddStrip(kResItemCaseBack, back, 3) || !data.AddStrip(kResItemCountBack, corner, 1)) return false;
  const char* const listed[] = {kResItemIcon1, kResItemIcon2, kResItemIcon3};
  for (int id = 1; id <= 3; ++id) {
    Canvas c(kIcon, kIcon);
    DrawIcon(c, id);
    if (!data.AddTexture(listed[id - 1], c)) return false;
  }
  for (int id = kFirstFileItemIcon; id <= kLastFileItemIcon; ++id) {
    Canvas c(kIcon, kIcon);
    DrawIcon(c, id);
    if (!data.SavePicture(std::string(kItemIconFolderName) + "/" + std::to_string(id) + ".png", c)) return false;
  }
  return true;
}
