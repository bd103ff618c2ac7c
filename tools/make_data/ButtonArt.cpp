// Buttons (four frames: normal, hover, pressed, disabled), check boxes and
// radio buttons (two frames: unchecked, checked).
#include <cmath>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr Color32 kInk = 0xFF2A1A0C;
constexpr Color32 kGold = 0xFFD8B25A;
constexpr Color32 kGoldDark = 0xFF7A5A1E;

}  // namespace

// Pressed sits one pixel lower and darker, disabled is grey and flat.
void DrawButtonFace(Canvas& c, int32_t left, int32_t w, int32_t h, int state) {
  struct Look {
    Color32 top, bottom, rim;
  };
  static const Look kLooks[4] = {
      {0xFFC8463A, 0xFF8C1E18, kGold},      // normal
      {0xFFE2645A, 0xFFA8302A, 0xFFF4D888},  // hover: lighter, brighter rim
      {0xFF7E1A14, 0xFFA8342C, kGoldDark},   // pressed: shading turned over
      {0xFF9A9A9A, 0xFF7A7A7A, 0xFFB8B8B8},  // disabled
  };
  const Look& look = kLooks[state];
  const int32_t dy = state == 2 ? 1 : 0;
  c.RoundRect(left, dy, w, h - 1, 6, look.rim, look.rim);
  c.RoundRect(left + 2, dy + 2, w - 4, h - 5, 4, look.top, look.bottom);
  // A highlight band on the upper half, except when pressed or disabled.
  if (state < 2)
    for (int32_t x = left + 5; x < left + w - 5; ++x) c.Blend(x, dy + 4, 0xFFFFFFFF, 90);
  // Shadow under the button (not under the pressed one, which sits on it).
  if (dy == 0)
    for (int32_t x = left + 4; x < left + w - 4; ++x) c.Blend(x, h - 1, 0xFF000000, 70);
}

namespace {

bool DrawButtons(DataSet& data, const char* name, int32_t w, int32_t h) {
  Canvas c(4 * w, h);
  for (int state = 0; state < 4; ++state) DrawButtonFace(c, state * w, w, h, state);
  return data.AddStrip(name, c, 4, {"", kSndHover, kSndPress, ""});
}

// A 16 x 16 box with a tick when checked.
bool DrawCheckBox(DataSet& data) {
  constexpr int32_t kSize = 16;
  Canvas c(2 * kSize, kSize);
  for (int f = 0; f < 2; ++f) {
    const int32_t left = f * kSize;
    c.RoundRect(left + 1, 1, 14, 14, 3, kGoldDark, kGoldDark);
    c.RoundRect(left + 2, 2, 12, 12, 2, 0xFFFFF8E8, 0xFFE8D8B8);
    if (f == 1) {
      // The tick: two strokes of discs.
      for (double t = 0; t <= 1.0; t += 0.05) c.Disc(left + 4.5 + 3 * t, 8 + 3 * t, 1.3, kInk);
      for (double t = 0; t <= 1.0; t += 0.05) c.Disc(left + 7.5 + 5 * t, 11 - 7 * t, 1.3, kInk);
    }
  }
  return data.AddStrip(kResCheckBox, c, 2, {"", kSndCheck});
}

// A 16 x 16 round button with a dot when checked.
bool DrawRadio(DataSet& data) {
  constexpr int32_t kSize = 16;
  Canvas c(2 * kSize, kSize);
  for (int f = 0; f < 2; ++f) {
    const double cx = f * kSize + 8.0;
    c.Disc(cx, 8.0, 7.0, kGoldDark);
    c.Disc(cx, 8.0, 5.8, 0xFFFFF8E8);
    if (f == 1) c.Disc(cx, 8.0, 3.2, 0xFFB02A20);
  }
  return data.AddStrip(kResRadio, c, 2, {"", kSndCheck});
}

}  // namespace

bool DrawButtonArt(DataSet& data) {
  return DrawButtons(data, kResButton, 88, 30) && DrawButtons(data, kResButtonSmall, 24, 22) && DrawCheckBox(data) &&
         DrawRadio(data);
}
