// Digits drawn as seven segments: the number strips (two styles of twelve
// frames: 0-9, plus, minus; gold and red for dark plates, brown and red for
// light panels) and the clock (a background and twenty digit frames: 0-9
// light, 0-9 red for the warning look), with the clock's warning tick.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/Tones.h"

namespace {

// Segments a-g of each digit, bit 0 = a (top), clockwise, g the middle.
constexpr uint8_t kSegments[10] = {0x3F, 0x06, 0x5B, 0x4F, 0x66, 0x6D, 0x7D, 0x07, 0x7F, 0x6F};

struct Cell {
  int32_t left, top, w, h;
};

// One segment bar inside the cell; t is the bar thickness.
void Bar(Canvas& c, const Cell& cell, int segment, Color32 colour) {
  const int32_t t = cell.w >= 14 ? 3 : 2;
  const int32_t x0 = cell.left + 1, x1 = cell.left + cell.w - 1 - t;  // left and right bars
  const int32_t y0 = cell.top + 1, ym = cell.top + (cell.h - t) / 2, y1 = cell.top + cell.h - 1 - t;
  const int32_t across = x1 - x0 - t, upper = ym - y0 - t, lower = y1 - ym - t;
  switch (segment) {
    case 0: c.RoundRect(x0 + t, y0, across, t, 1, colour, colour); break;
    case 1: c.RoundRect(x1, y0 + t, t, upper, 1, colour, colour); break;
    case 2: c.RoundRect(x1, ym + t, t, lower, 1, colour, colour); break;
    case 3: c.RoundRect(x0 + t, y1, across, t, 1, colour, colour); break;
    case 4: c.RoundRect(x0, ym + t, t, lower, 1, colour, colour); break;
    case 5: c.RoundRect(x0, y0 + t, t, upper, 1, colour, colour); break;
    default: c.RoundRect(x0 + t, ym, across, t, 1, colour, colour); break;
  }
}

void Digit(Canvas& c, const Cell& cell, int digit, Color32 colour) {
  for (int s = 0; s < 7; ++s)
    if (kSegments[digit] & (1 << s)) Bar(c, cell, s, colour);
}

// The plus sign is the middle bar crossed by a short upright; the minus the
// middle bar alone.
void Sign(Canvas& c, const Cell& cell, bool plus, Color32 colour) {
  Bar(c, cell, 6, colour);
  if (!plus) return;
  const int32_t t = cell.w >= 14 ? 3 : 2;
  const int32_t half = (cell.w - 2 - t) / 2;
  c.RoundRect(cell.left + (cell.w - t) / 2, cell.top + (cell.h - t) / 2 - half + t / 2, t, 2 * half - t / 2 * 2 + t,
              1, colour, colour);
}

bool DrawNumberStrip(DataSet& data, const char* name, const Color32 (&styles)[2]) {
  constexpr int32_t kW = 12, kH = 18;
  Canvas c(24 * kW, kH);
  for (int style = 0; style < 2; ++style)
    for (int f = 0; f < 12; ++f) {
      const Cell cell{(style * 12 + f) * kW, 0, kW, kH};
      if (f < 10)
        Digit(c, cell, f, styles[style]);
      else
        Sign(c, cell, f == 10, styles[style]);
    }
  return data.AddStrip(name, c, 24);
}

// Gold reads on the dark plates (the base score, the turn clock) and hardly
// at all on the light panels: those take the panels' brown text colour.
bool DrawNumberStrips(DataSet& data) {
  static const Color32 kOnDark[2] = {0xFFF0C850, 0xFFE04A3A};
  static const Color32 kOnLight[2] = {0xFF7A2E1E, 0xFFC03020};
  return DrawNumberStrip(data, kResDigits, kOnDark) && DrawNumberStrip(data, kResDigitsOnLight, kOnLight);
}

bool DrawClock(DataSet& data) {
  // The background: a dark lacquer plate with a gold rim.
  constexpr int32_t kBackW = 58, kBackH = 40;
  Canvas back(kBackW, kBackH);
  back.RoundRect(0, 0, kBackW, kBackH, 8, 0xFFD8B25A, 0xFF7A5A1E);
  back.RoundRect(3, 3, kBackW - 6, kBackH - 6, 6, 0xFF3A1A14, 0xFF1E0C08);
  constexpr int32_t kW = 16, kH = 24;
  Canvas digits(20 * kW, kH);
  for (int f = 0; f < 20; ++f) Digit(digits, {f * kW, 0, kW, kH}, f % 10, f < 10 ? 0xFFF6ECD2 : 0xFFFF4A36);
  return data.AddStrip(kResClockBack, back, 1) && data.AddStrip(kResClockDigits, digits, 20) &&
         data.AddEffect(kSndClockWarn, ToneWav({1400, 1400, 40, 60, 0.35}));
}

}  // namespace

bool DrawDigitArt(DataSet& data) { return DrawNumberStrips(data) && DrawClock(data); }
