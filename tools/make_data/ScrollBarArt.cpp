// Scroll bars, horizontal and vertical: thirteen 16 x 16 frames each, the
// back button, the thumb and the forward button in the four button states
// (normal, hover, pressed, disabled), then the track, which repeats along
// the bar. The list views' own bars have the same parts in a darker brown.
#include <algorithm>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kSide = 16;

struct Look {
  Color32 top, bottom, rim, ink;
};
// Button states, as the buttons' own art: lighter when hovered, shading
// turned over when pressed, grey when disabled.
constexpr Look kLooks[4] = {
    {0xFFE8CC84, 0xFFB88A3A, 0xFF7A5A1E, 0xFF3A2410},
    {0xFFF6E0A4, 0xFFD0A04C, 0xFF8C6A28, 0xFF3A2410},
    {0xFFA87A30, 0xFFD8B060, 0xFF5A4010, 0xFF2A1A0C},
    {0xFFC4C4C4, 0xFFA0A0A0, 0xFF8A8A8A, 0xFF6E6E6E},
};

// Fills the triangle (ax, ay), (bx, by), (cx, cy) with 4 x 4 samples a pixel,
// so its edges are smooth.
void Triangle(Canvas& c, double ax, double ay, double bx, double by, double cx, double cy, Color32 colour) {
  auto side = [](double px, double py, double x0, double y0, double x1, double y1) {
    return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0);
  };
  const int32_t left = static_cast<int32_t>(std::min({ax, bx, cx})), right = static_cast<int32_t>(std::max({ax, bx, cx}));
  const int32_t top = static_cast<int32_t>(std::min({ay, by, cy})), bottom = static_cast<int32_t>(std::max({ay, by, cy}));
  for (int32_t y = top; y <= bottom; ++y)
    for (int32_t x = left; x <= right; ++x) {
      int inside = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
          const double px = x + (sx + 0.5) / 4, py = y + (sy + 0.5) / 4;
          const double d0 = side(px, py, ax, ay, bx, by), d1 = side(px, py, bx, by, cx, cy),
                       d2 = side(px, py, cx, cy, ax, ay);
          if ((d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0)) ++inside;
        }
      c.Blend(x, y, colour, inside * 255 / 16);
    }
}

// A button face with an arrow; direction 0 left, 1 right, 2 up, 3 down.
void ArrowButton(Canvas& c, int32_t left, int state, int direction, const Look (&looks)[4]) {
  const Look& look = looks[state];
  const int32_t dy = state == 2 ? 1 : 0;
  c.RoundRect(left, 0, kSide, kSide, 3, look.rim, look.rim);
  c.RoundRect(left + 1, 1, kSide - 2, kSide - 2, 2, look.top, look.bottom);
  const double mx = left + 8.0, my = 8.0 + dy;
  switch (direction) {
    case 0:
      Triangle(c, mx - 3.5, my, mx + 2.5, my - 4, mx + 2.5, my + 4, look.ink);
      break;
    case 1:
      Triangle(c, mx + 3.5, my, mx - 2.5, my - 4, mx - 2.5, my + 4, look.ink);
      break;
    case 2:
      Triangle(c, mx, my - 3.5, mx - 4, my + 2.5, mx + 4, my + 2.5, look.ink);
      break;
    default:
      Triangle(c, mx, my + 3.5, mx - 4, my - 2.5, mx + 4, my - 2.5, look.ink);
      break;
  }
}

// The thumb: a rounded bar with three grip lines across the bar.
void Thumb(Canvas& c, int32_t left, int state, bool vertical, const Look (&looks)[4]) {
  const Look& look = looks[state];
  c.RoundRect(left, 0, kSide, kSide, 4, look.rim, look.rim);
  c.RoundRect(left + 1, 1, kSide - 2, kSide - 2, 3, look.top, look.bottom);
  for (int32_t i = -3; i <= 3; i += 3)
    for (int32_t j = 4; j < kSide - 4; ++j) {
      if (vertical)
        c.Blend(left + j, 8 + i, look.ink, 150);
      else
        c.Blend(left + 8 + i, j, look.ink, 150);
    }
}

// The track: a sunken groove, the same all along the bar so it can repeat.
void Track(Canvas& c, int32_t left, bool vertical) {
  for (int32_t a = 0; a < kSide; ++a)
    for (int32_t b = 0; b < kSide; ++b) {
      // a runs across the bar: dark edges, a lighter middle.
      const int32_t edge = std::min(a, kSide - 1 - a);
      const Color32 colour = edge == 0 ? 0xFF5A4010 : Mix(0xFF6E5428, 0xFFA08450, edge * 255 / 7);
      if (vertical)
        c.Put(left + a, b, colour);
      else
        c.Put(left + b, a, colour);
    }
}

// The list views' bars: the same parts in the darker brown of the list
// headers.
constexpr Look kListLooks[4] = {
    {0xFFB07C44, 0xFF7A4E24, 0xFF4A2A0C, 0xFFF0DEC0},
    {0xFFC89458, 0xFF8E5E2E, 0xFF5A3410, 0xFFFFF0D8},
    {0xFF6E4620, 0xFF9C6A38, 0xFF3A2008, 0xFFE0CCA8},
    {0xFFC4C4C4, 0xFFA0A0A0, 0xFF8A8A8A, 0xFF6E6E6E},
};

bool DrawBar(DataSet& data, const char* name, bool vertical, const Look (&looks)[4] = kLooks) {
  Canvas c(13 * kSide, kSide);
  for (int state = 0; state < 4; ++state) {
    ArrowButton(c, state * kSide, state, vertical ? 2 : 0, looks);
    Thumb(c, (4 + state) * kSide, state, vertical, looks);
    ArrowButton(c, (8 + state) * kSide, state, vertical ? 3 : 1, looks);
  }
  Track(c, 12 * kSide, vertical);
  return data.AddStrip(name, c, 13);
}

}  // namespace

bool DrawScrollBarArt(DataSet& data) {
  return DrawBar(data, kResScrollBarH, false) && DrawBar(data, kResScrollBarV, true) &&
         DrawBar(data, kResScrollBarMaxH, false, kListLooks) && DrawBar(data, kResScrollBarMaxV, true, kListLooks) &&
         DrawBar(data, kResChatScrollBarMaxV, true);
}
