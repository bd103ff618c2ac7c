/*
 * Draws a four-frame strip of round close buttons, each a gold-rimmed disc in the caller's colour
 * under a white cross.
 */
#include "tools/make_data/CloseButton.h"

#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

bool AddCloseButton(DataSet& data, const char* name, const Color32 (&discs)[4]) {
  constexpr int32_t d = 18;
  constexpr Color32 kGold = 0xFFD8B25A;
  Canvas c(4 * d, d);
  for (int f = 0; f < 4; ++f) {
    // Frame 2 sits half a pixel lower, disc and cross together.
    const double cx = f * d + 9.0, cy = f == 2 ? 9.5 : 9.0;
    c.Disc(cx, cy, 8.5, kGold);
    c.Disc(cx, cy, 7.2, discs[f]);
    for (double t = -3.5; t <= 3.5; t += 0.25) {
      c.Disc(cx + t, cy + t, 1.1, 0xFFFFFFFF);
      c.Disc(cx + t, cy - t, 1.1, 0xFFFFFFFF);
    }
  }
  return data.AddStrip(name, c, 4);
}
