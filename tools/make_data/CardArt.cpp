// The playing-card art of card group 0 (71 x 96): the surface strip with
// one frame per card value (1-13 diamonds, 14-26 clubs, 27-39 hearts,
// 40-52 spades, ace to king; 53 and 54 the small and big joker; 55 the
// back), a soft shadow, the selection tint, the drag-overlay tint and the
// hover glow; and the cards list's row hint and close button. Ranks are
// glyphs of the font, suits are drawn shapes.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/CloseButton.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/NinePiece.h"

namespace {

constexpr int32_t kCardW = 71, kCardH = 96;
constexpr int32_t kValues = 55;  // frames of the surface strip
constexpr Color32 kRed = 0xFFC81E1E, kBlack = 0xFF1A1A1A;
constexpr Color32 kGold = 0xFFD8B25A;

// Fills the pixels of the box whose centres lie inside the shape, with
// 4 x 4 samples per pixel for soft edges.
void FillShape(Canvas& c, double x0, double y0, double x1, double y1, Color32 colour,
               const std::function<bool(double, double)>& inside) {
  for (int32_t y = static_cast<int32_t>(std::floor(y0)); y <= static_cast<int32_t>(std::ceil(y1)); ++y)
    for (int32_t x = static_cast<int32_t>(std::floor(x0)); x <= static_cast<int32_t>(std::ceil(x1)); ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) hits += inside(x + (sx + 0.5) / 4, y + (sy + 0.5) / 4) ? 1 : 0;
      if (hits) c.Blend(x, y, colour, hits * 255 / 16);
    }
}

// A triangle's inside test: the point lies on one side of all three edges.
bool InTriangle(double px, double py, double ax, double ay, double bx, double by, double cx, double cy) {
  const auto edge = [&](double x0, double y0, double x1, double y1) { return (x1 - x0) * (py - y0) - (y1 - y0) * (px - x0); };
  const double e0 = edge(ax, ay, bx, by), e1 = edge(bx, by, cx, cy), e2 = edge(cx, cy, ax, ay);
  return (e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0);
}

bool InDisc(double px, double py, double cx, double cy, double r) {
  return (px - cx) * (px - cx) + (py - cy) * (py - cy) <= r * r;
}

// One suit sign of height s centred on (cx, cy): 0 diamond, 1 club, 2 heart,
// 3 spade.
void DrawSuit(Canvas& c, int suit, double cx, double cy, double s) {
  const Color32 colour = suit == 0 || suit == 2 ? kRed : kBlack;
  const double h = s / 2;
  std::function<bool(double, double)> inside;
  switch (suit) {
    case 0:
      inside = [=](double x, double y) { return std::abs(x - cx) / (h * 0.75) + std::abs(y - cy) / h <= 1; };
      break;
    case 1:
      inside = [=](double x, double y) {
        const double r = h * 0.42;
        return InDisc(x, y, cx, cy - h * 0.48, r) || InDisc(x, y, cx - h * 0.48, cy + h * 0.08, r) ||
               InDisc(x, y, cx + h * 0.48, cy + h * 0.08, r) ||
               InTriangle(x, y, cx, cy - h * 0.1, cx - h * 0.4, cy + h, cx + h * 0.4, cy + h);
      };
      break;
    case 2:
      inside = [=](double x, double y) {
        const double r = h * 0.5;
        return InDisc(x, y, cx - h * 0.47, cy - h * 0.42, r) || InDisc(x, y, cx + h * 0.47, cy - h * 0.42, r) ||
               InTriangle(x, y, cx - h * 0.94, cy - h * 0.25, cx + h * 0.94, cy - h * 0.25, cx, cy + h);
      };
      break;
    default:
      inside = [=](double x, double y) {
        const double r = h * 0.45;
        return InDisc(x, y, cx - h * 0.45, cy + h * 0.2, r) || InDisc(x, y, cx + h * 0.45, cy + h * 0.2, r) ||
               InTriangle(x, y, cx - h * 0.88, cy + h * 0.05, cx + h * 0.88, cy + h * 0.05, cx, cy - h) ||
               InTriangle(x, y, cx, cy + h * 0.2, cx - h * 0.35, cy + h, cx + h * 0.35, cy + h);
      };
      break;
  }
  FillShape(c, cx - h, cy - h, cx + h, cy + h, colour, inside);
}

// The paper of a card face at frame left.
void DrawBlank(Canvas& c, int32_t left) {
  c.RoundRect(left, 0, kCardW, kCardH, 6, 0xFF8A8A8A, 0xFF6A6A6A);
  c.RoundRect(left + 1, 1, kCardW - 2, kCardH - 2, 5, 0xFFFFFFFF, 0xFFF0EEE8);
}

void DrawFace(Canvas& c, int32_t left, int32_t value) {
  static const char* const kRanks[13] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
  DrawBlank(c, left);
  const int suit = (value - 1) / 13, rank = (value - 1) % 13;
  const Color32 ink = suit == 0 || suit == 2 ? kRed : kBlack;
  // The corner index stays inside the strip a neighbour leaves uncovered.
  TextStyle corner{nullptr, 15, true, ink};
  c.DrawString(left + (rank == 9 ? 2 : 5), 4, kRanks[rank], corner);
  DrawSuit(c, suit, left + 10, 28, 11);
  if (rank >= 10) {
    // Court cards: a framed panel with the big letter over its suit.
    c.RoundOutline(left + 18, 14, kCardW - 28, kCardH - 28, 4, kGold);
    TextStyle big{nullptr, 30, true, ink};
    c.DrawString(left + 33, 24, kRanks[rank], big);
    DrawSuit(c, suit, left + 40, 70, 18);
  } else {
    DrawSuit(c, suit, left + 40, 50, rank == 0 ? 30 : 22);
  }
  DrawSuit(c, suit, left + kCardW - 11, kCardH - 14, 11);
}

void DrawJoker(Canvas& c, int32_t left, bool big) {
  DrawBlank(c, left);
  const Color32 ink = big ? kRed : kBlack;
  TextStyle letters{nullptr, 13, true, ink};
  const char* joker = "JOKER";
  for (int i = 0; i < 5; ++i) c.DrawString(left + 5, 4 + 14 * i, std::string(1, joker[i]), letters);
  c.Disc(left + 42, 50, 19, big ? 0xFFF4C040 : 0xFFB8B8C8);
  TextStyle king{nullptr, 28, true, ink};
  c.DrawString(left + 28, 36, "王", king);
}

// The back: a red field with a gold rim and a lattice of small diamonds.
void DrawBack(Canvas& c, int32_t left) {
  c.RoundRect(left, 0, kCardW, kCardH, 6, 0xFF8A8A8A, 0xFF6A6A6A);
  c.RoundRect(left + 1, 1, kCardW - 2, kCardH - 2, 5, 0xFFFFFFFF, 0xFFF0EEE8);
  c.RoundRect(left + 5, 5, kCardW - 10, kCardH - 10, 4, 0xFFB02A20, 0xFF7A1410);
  c.RoundOutline(left + 7, 7, kCardW - 14, kCardH - 14, 3, kGold);
  for (int32_t y = 14; y <= kCardH - 14; y += 10)
    for (int32_t x = 14 + (y / 10 % 2) * 5; x <= kCardW - 14; x += 10)
      FillShape(c, left + x - 3, y - 3, left + x + 3, y + 3, 0xC0F4D888,
                [=](double px, double py) { return std::abs(px - (left + x)) + std::abs(py - y) <= 3; });
}

bool DrawSurface(DataSet& data) {
  Canvas c(kValues * kCardW, kCardH);
  for (int32_t v = 1; v <= kValues; ++v) {
    const int32_t left = (v - 1) * kCardW;
    if (v <= 52) DrawFace(c, left, v);
    else if (v <= 54) DrawJoker(c, left, v == 54);
    else DrawBack(c, left);
  }
  return data.AddStrip(kResCardsSurface, c, kValues);
}

// A layer as large as the card: a soft shadow, a tint, or a rim.
bool DrawLayer(DataSet& data, const char* name, Color32 colour, bool rimOnly, int32_t rimWidth) {
  Canvas c(kCardW, kCardH);
  for (int32_t y = 0; y < kCardH; ++y)
    for (int32_t x = 0; x < kCardW; ++x) {
      const int32_t edge = std::min({x, y, kCardW - 1 - x, kCardH - 1 - y});
      int32_t alpha = 255;
      if (rimOnly) alpha = edge < rimWidth ? 255 * (rimWidth - edge) / rimWidth : 0;
      else if (edge < rimWidth) alpha = 255 * (edge + 1) / (rimWidth + 1);
      if (alpha) c.Put(x, y, (static_cast<Color32>(alpha * (colour >> 24) / 255) << 24) | (colour & 0xFFFFFF));
    }
  return data.AddStrip(name, c, 1);
}

// The close button's four states: a cross on a blue disc.
bool DrawListClose(DataSet& data) {
  return AddCloseButton(data, kResCardsListBtnClose, {0xFF2A4A8C, 0xFF4A6AB8, 0xFF1A2A5A, 0xFF8A8A8A});
}

// The row hint: a gold ring with a faint fill, laid over a row's cards.
bool DrawListHint(DataSet& data) {
  constexpr int32_t kPiece = 8, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(0, 0, kSide, kSide, 6, 0x60F4D888, 0x60F4D888);
  c.RoundOutline(0, 0, kSide, kSide, 6, kGold);
  c.RoundOutline(1, 1, kSide - 2, kSide - 2, 5, kGold);
  return AddNinePieceSkin(data, kResCardsListHint, c, kPiece);
}

}  // namespace

bool DrawCardArt(DataSet& data) {
  return DrawSurface(data) && DrawLayer(data, kResCardsShadow, 0x80000000, false, 5) &&
         DrawLayer(data, kResCardsChecked, 0xFF2860D0, false, 0) &&
         DrawLayer(data, kResCardsOverlay, 0xFFF0C020, false, 0) && DrawLayer(data, kResCardsGlow, 0xFFFFE070, true, 4) &&
         DrawListClose(data) && DrawListHint(data);
}
