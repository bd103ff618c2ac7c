// The table's signs: the turn clock's face and seat pointers, the seat and
// round winds, the dice with their clatter, the ready, waiting-hand and
// piao signs and the plaque behind the base score.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TableArtKit.h"
#include "tools/make_data/Tones.h"

namespace {

constexpr Color32 kGold = 0xFFD8B25A;
constexpr Color32 kGoldDark = 0xFF7A5A1E;
constexpr Color32 kLacquer = 0xFF3A1A14;
constexpr Color32 kIvory = 0xFFF6ECD2;
constexpr Color32 kCinnabar = 0xFFC8382A;

// The clock face: a dark disc with a gold rim and four ticks.
bool DrawClockFace(DataSet& data) {
  constexpr int32_t kSide = 96;
  Canvas c(kSide, kSide);
  c.Disc(kSide / 2.0, kSide / 2.0, kSide / 2.0 - 0.5, kGoldDark);
  c.Disc(kSide / 2.0, kSide / 2.0, kSide / 2.0 - 3, kGold);
  c.Disc(kSide / 2.0, kSide / 2.0, kSide / 2.0 - 6, kLacquer);
  return data.AddStrip(kResMahClockBack, c, 1);
}

// A pointer per seat: a gold arrow head towards the seat (0 left, 1 down to
// the own seat, 2 right, 3 up).
bool DrawAspects(DataSet& data) {
  const char* names[4] = {kResMahAspect0, kResMahAspect1, kResMahAspect2, kResMahAspect3};
  constexpr int32_t kLong = 28, kShort = 18;
  for (int seat = 0; seat < 4; ++seat) {
    const bool across = seat == 1 || seat == 3;
    const int32_t w = across ? kLong : kShort, h = across ? kShort : kLong;
    Canvas c(w, h);
    ArtPoint a, b, tip;
    switch (seat) {
      case 0: a = {kShort - 1.0, 1}, b = {kShort - 1.0, kLong - 1.0}, tip = {1, kLong / 2.0}; break;
      case 1: a = {1, 1}, b = {kLong - 1.0, 1}, tip = {kLong / 2.0, kShort - 1.0}; break;
      case 2: a = {1, 1}, b = {1, kLong - 1.0}, tip = {kShort - 1.0, kLong / 2.0}; break;
      default: a = {1, kShort - 1.0}, b = {kLong - 1.0, kShort - 1.0}, tip = {kLong / 2.0, 1}; break;
    }
    FillTriangle(c, a, b, tip, kCinnabar);
    if (!data.AddStrip(names[seat], c, 1)) return false;
  }
  return true;
}

// Winds: round badges for the seats (the dealer's east in red) and plaques
// for the round.
bool DrawWinds(DataSet& data) {
  static const char* const kWinds[4] = {"东", "南", "西", "北"};
  static const char* const kRounds[4] = {"东风", "南风", "西风", "北风"};
  constexpr int32_t kBadge = 30;
  Canvas seats(4 * kBadge, kBadge);
  for (int f = 0; f < 4; ++f) {
    const double cx = f * kBadge + kBadge / 2.0;
    seats.Disc(cx, kBadge / 2.0, kBadge / 2.0 - 0.5, kGold);
    seats.Disc(cx, kBadge / 2.0, kBadge / 2.0 - 2.5, f == 0 ? kCinnabar : kLacquer);
    CentredText(seats, f * kBadge, 0, kBadge, kBadge, kWinds[f], 18, kIvory);
  }
  constexpr int32_t kW = 56, kH = 28;
  Canvas rounds(4 * kW, kH);
  for (int f = 0; f < 4; ++f) {
    rounds.RoundRect(f * kW, 0, kW, kH, 6, kGold, kGoldDark);
    rounds.RoundRect(f * kW + 2, 2, kW - 4, kH - 4, 4, kLacquer, kLacquer);
    CentredText(rounds, f * kW, 0, kW, kH, kRounds[f], 18, kGold);
  }
  return data.AddStrip(kResSeatWind, seats, 4) && data.AddStrip(kResRoundWind, rounds, 4);
}

// One die face of the given value in a cell, shifted and tilted a little
// while it tumbles.
void DieFace(Canvas& c, int32_t left, int32_t top, int32_t side, int value) {
  static const double kPips[7][6][2] = {
      {},
      {{0.5, 0.5}},
      {{0.28, 0.28}, {0.72, 0.72}},
      {{0.25, 0.25}, {0.5, 0.5}, {0.75, 0.75}},
      {{0.28, 0.28}, {0.72, 0.28}, {0.28, 0.72}, {0.72, 0.72}},
      {{0.25, 0.25}, {0.75, 0.25}, {0.5, 0.5}, {0.25, 0.75}, {0.75, 0.75}},
      {{0.28, 0.22}, {0.72, 0.22}, {0.28, 0.5}, {0.72, 0.5}, {0.28, 0.78}, {0.72, 0.78}},
  };
  c.RoundRect(left, top, side, side, side / 5, 0xFF9A9080, 0xFF9A9080);
  c.RoundRect(left + 1, top + 1, side - 2, side - 2, side / 5, 0xFFFFFFFF, 0xFFE8E0D0);
  const double r = value == 1 ? side * 0.14 : side * 0.09;
  for (int i = 0; i < value; ++i)
    c.Disc(left + kPips[value][i][0] * side, top + kPips[value][i][1] * side, r,
           value == 1 || value == 4 ? kCinnabar : 0xFF202020);
}

// Each die value rolls through other faces, bouncing, and lands on its own;
// the first frame clatters.
bool DrawDice(DataSet& data) {
  constexpr int32_t kCell = 36, kSide = 28;
  static const int32_t kBounce[kChipFrames] = {0, 5, 8, 4, 7, 2, 4, 4};
  if (!data.AddEffect(kSndChip, ToneWav({2600, 1500, 90, 35, 0.4}))) return false;
  for (int value = 1; value <= 6; ++value) {
    Canvas c(kChipFrames * kCell, kCell);
    std::vector<ScriptFrame> frames;
    for (int f = 0; f < kChipFrames; ++f) {
      const bool last = f == kChipFrames - 1;
      const int face = last ? value : (value + 2 * f + 1) % 6 + 1;
      DieFace(c, f * kCell + (kCell - kSide) / 2 + (last ? 0 : (f % 3) - 1), kBounce[f], kSide, face);
      frames.push_back({f * kCell, 0, kCell, kCell, last ? 0 : 2, f == 0 ? kSndChip : ""});
    }
    if (!data.AddTexture(kResChips[value - 1], c) || !data.AddAnimation(kResChips[value - 1], kCell, kCell, frames))
      return false;
  }
  return true;
}

// Signs beside a seat's name, and the base score's plaque.
bool DrawSigns(DataSet& data) {
  Canvas ready(52, 26);
  Plaque(ready, 0, 52, 26, kCinnabar);
  CentredText(ready, 0, 0, 52, 26, "准备", 18, kIvory);
  Canvas wait(30, 30);
  wait.Disc(15, 15, 14.5, kGold);
  wait.Disc(15, 15, 12.5, 0xFF1E5A8C);
  CentredText(wait, 0, 0, 30, 30, "听", 20, kIvory);
  static const char* const kPiao[3] = {"飘五", "飘", "不飘"};
  Canvas gou(3 * 52, 26);
  for (int f = 0; f < 3; ++f) {
    Plaque(gou, f * 52, 52, 26, f == 2 ? 0xFF5A5A5A : 0xFF2A7A3A);
    CentredText(gou, f * 52, 0, 52, 26, kPiao[f], 16, kIvory);
  }
  Canvas score(110, 28);
  Plaque(score, 0, 110, 28, kLacquer);
  CentredText(score, 4, 0, 40, 28, "底分", 16, kGold);
  return data.AddStrip(kResReadySign, ready, 1) && data.AddStrip(kResWaitSign, wait, 1) &&
         data.AddStrip(kResGouSign, gou, 3) && data.AddStrip(kResBaseScoreBack, score, 1);
}

}  // namespace

bool DrawTableArt(DataSet& data) {
  return DrawClockFace(data) && DrawAspects(data) && DrawWinds(data) && DrawDice(data) && DrawSigns(data);
}
