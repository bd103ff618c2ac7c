// Tile faces: characters and honours in the real glyphs of the installed
// font (the literals here are GBK), bamboo and dots as shapes.
#include "tools/make_data/TileFaces.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/make_data/Canvas.h"

namespace {

// Each colour has a full alpha byte in front, so the shapes drawn with these four are opaque.
constexpr Color32 kRed = 0xFFC0241C;
constexpr Color32 kGreen = 0xFF1E7A34;
constexpr Color32 kBlue = 0xFF1E3C9A;
constexpr Color32 kBlack = 0xFF1A1A1A;

struct Pos {
  double x, y;
};

// Where the pieces of a bamboo or dots tile of rank 1-9 sit, in 0..1.
const std::vector<Pos>& Layout(int rank) {
  // Slot 0 is an empty list, so a rank indexes the table directly and rank 0 would draw no pieces.
  // The order within a list matters too, because Dots and Bamboo choose colours by a piece's
  // position in it.
  static const std::vector<Pos> kLayouts[10] = {
      {},
      {{0.5, 0.5}},
      {{0.5, 0.27}, {0.5, 0.73}},
      {{0.25, 0.2}, {0.5, 0.5}, {0.75, 0.8}},
      {{0.28, 0.27}, {0.72, 0.27}, {0.28, 0.73}, {0.72, 0.73}},
      {{0.26, 0.2}, {0.74, 0.2}, {0.5, 0.5}, {0.26, 0.8}, {0.74, 0.8}},
      {{0.3, 0.18}, {0.7, 0.18}, {0.3, 0.5}, {0.7, 0.5}, {0.3, 0.82}, {0.7, 0.82}},
      {{0.2, 0.14}, {0.5, 0.24}, {0.8, 0.34}, {0.3, 0.6}, {0.7, 0.6}, {0.3, 0.86}, {0.7, 0.86}},
      {{0.3, 0.13}, {0.7, 0.13}, {0.3, 0.38}, {0.7, 0.38}, {0.3, 0.62}, {0.7, 0.62}, {0.3, 0.87}, {0.7, 0.87}},
      {{0.2, 0.18}, {0.5, 0.18}, {0.8, 0.18}, {0.2, 0.5}, {0.5, 0.5}, {0.8, 0.5}, {0.2, 0.82}, {0.5, 0.82},
       {0.8, 0.82}},
  };
  // Clamping keeps an out-of-range rank inside the table: 12 gives the nine-piece layout, -1 the
  // empty one.
  return kLayouts[std::clamp(rank, 0, 9)];
}

Color32 Tint(Color32 c, bool alternate) { return alternate ? Mix(c, 0xFF6A3AA8, 120) : c; }

// One glyph centred horizontally in the region at height size.
void Glyph(Canvas& c, int32_t x, int32_t y, int32_t w, const std::string& gbk, int32_t size, Color32 colour) {
  TextStyle style;
  style.height = size;
  style.bold = true;
  style.colour = colour;
  // GBK lead bytes start at 0x81, so such a character is taken to be as wide as it is high. An
  // ASCII one like "?" counts as half that, which keeps it centred.
  const int32_t glyphWidth = static_cast<unsigned char>(gbk[0]) >= 0x81 ? size : size / 2;
  c.DrawString(x + (w - glyphWidth) / 2, y, gbk, style);
}

void Dots(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int rank, bool alt) {
  // The narrower of the width and two thirds of the height sets the radius. A 34 x 44 region gives
  // min(34, 29) = 29, so a lone dot has radius 11.6, ranks 2-4 about 6.1 and higher ranks about
  // 4.4.
  const double unit = std::min(w, h * 2 / 3);
  const double r = rank == 1 ? unit * 0.4 : rank <= 4 ? unit * 0.21 : unit * 0.15;
  const Color32 colours[3] = {kBlue, kGreen, kRed};
  int i = 0;
  for (const Pos& p : Layout(rank)) {
    const double cx = x + p.x * w, cy = y + p.y * h;
    // The single dot is red; other ranks cycle blue, green, red in layout order.
    const Color32 col = Tint(colours[(rank == 1 ? 2 : i) % 3], alt);
    // Largest disc first: each smaller one covers the middle of the last, leaving a ring, a pale
    // band and a coloured centre.
    c.Disc(cx, cy, r, col);
    c.Disc(cx, cy, r * 0.6, 0xFFF4EEDC);
    c.Disc(cx, cy, r * 0.3, col);
    ++i;
  }
}

void Bamboo(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int rank, bool alt) {
  // Stalks shrink as the rank grows so that they fit the layout. In a 34 x 44 region rank 1 is 8 x
  // 33, ranks 2-4 are 4 x 17 and the rest 4 x 11. The lower limits keep a stalk visible on tiny
  // tiles.
  const int32_t sw = std::max<int32_t>(2, rank == 1 ? w / 4 : w / 7);
  const int32_t sh = std::max<int32_t>(4, rank == 1 ? h * 3 / 4 : rank <= 4 ? h * 2 / 5 : h / 4);
  int i = 0;
  for (const Pos& p : Layout(rank)) {
    const int32_t cx = x + static_cast<int32_t>(p.x * w), cy = y + static_cast<int32_t>(p.y * h);
    // From rank 5 on, one stalk is red: index rank / 2, which is the centre one for 5 (index 2)
    // and 9 (index 4).
    const Color32 col = Tint((rank == 1 || (rank >= 5 && i == rank / 2)) ? kRed : kGreen, alt);
    c.RoundRect(cx - sw / 2, cy - sh / 2, sw, sh, sw / 2, col, Mix(col, kBlack, 80));
    c.Fill(cx - sw / 2, cy, sw, 1, 0xFFF4EEDC);  // the node of the stalk
    ++i;
  }
}

}  // namespace

// The tests run in ascending order and each relies on the ones before it for its lower bound, so a
// new range must go in at its place. The id must not be negative, since it indexes kNumbers
// directly.
void DrawTileFace(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, int32_t id, bool alt) {
  static const char* const kNumbers[9] = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  static const char* const kWinds[4] = {"东", "南", "西", "北"};
  static const char* const kFlowers[8] = {"春", "夏", "秋", "冬", "梅", "兰", "竹", "菊"};
  const int32_t big = std::max<int32_t>(6, std::min(w - 2, h * 3 / 5));
  if (id < 9) {
    // At most half the height, so the numeral ends at the middle line where the second character
    // begins: with h = 46 they take rows 0-22 and 23-45.
    const int32_t size = std::max<int32_t>(6, std::min(w - 2, h / 2));
    Glyph(c, x, y + h / 2 - size, w, kNumbers[id], size, Tint(kBlack, alt));
    Glyph(c, x, y + h / 2, w, "万", size, Tint(kRed, alt));
  } else if (id < 18) {
    // Ids 9-17 become ranks 1-9; the dots below do the same with 18-26.
    Bamboo(c, x + 1, y + 1, w - 2, h - 2, id - 8, alt);
  } else if (id < 27) {
    Dots(c, x + 1, y + 1, w - 2, h - 2, id - 17, alt);
  } else if (id < 31) {
    Glyph(c, x, y + (h - big) / 2, w, kWinds[id - 27], big, Tint(kBlack, alt));
  } else if (id == 31) {
    Glyph(c, x, y + (h - big) / 2, w, "中", big, Tint(kRed, alt));
  } else if (id == 32) {
    Glyph(c, x, y + (h - big) / 2, w, "发", big, Tint(kGreen, alt));
  } else if (id == 33) {
    // The white dragon: an empty blue frame.
    const Color32 col = Tint(kBlue, alt);
    const int32_t fx = x + w / 6, fy = y + h / 6, fw = w - w / 3, fh = h - h / 3;
    c.Fill(fx, fy, fw, 2, col);
    c.Fill(fx, fy + fh - 2, fw, 2, col);
    c.Fill(fx, fy, 2, fh, col);
    c.Fill(fx + fw - 2, fy, 2, fh, col);
  } else if (id < 42) {
    const Color32 colours[4] = {kGreen, kRed, 0xFFB06A10, kBlue};
    const int32_t size = std::max<int32_t>(6, std::min(w - 2, h / 2));
    Glyph(c, x, y + (h - size) / 2, w, kFlowers[id - 34], size, Tint(colours[(id - 34) % 4], alt));
    // Ids 34-37 are numbered 1-4 and 38-41 start again at 1, in step with the four colours.
    const std::string number(1, static_cast<char>('1' + (id - 34) % 4));
    TextStyle style;
    style.height = std::max<int32_t>(6, size / 2);
    style.colour = Tint(kRed, alt);
    c.DrawString(x + 1, y + 1, number, style);
  } else if (id == kUnknownFace) {
    Glyph(c, x, y + (h - big) / 2, w, "?", big, Tint(0xFF707070, alt));
  }
  // kBackFace: blank.
}
