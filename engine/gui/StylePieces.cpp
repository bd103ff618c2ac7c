/*
 * Turns the natural sizes of a skin's pieces into drawn rectangles. Each piece first gets its
 * natural size at the top-left corner; the case for the count then moves the fixed pieces with
 * at() and gives edges and middles the space left between their neighbours. Nothing is clamped, so
 * an area smaller than its corners yields zero or negative sizes, which the caller has to skip.
 */
#include "engine/gui/StylePieces.h"

bool IsStylePieceCount(int32_t n) { return n == 1 || n == 2 || n == 3 || n == 4 || n == 8 || n == 9; }

bool LayoutStylePieces(int32_t n, int vertical, int32_t L, int32_t T, int32_t W, int32_t H, const int32_t* w,
                       const int32_t* h, StylePiece* out) {
  if (!IsStylePieceCount(n)) return false;
  for (int32_t i = 0; i < n; ++i) out[i] = {L, T, w[i], h[i]};
  const int32_t R = L + W, B = T + H;
  auto at = [&](int32_t i, int32_t x, int32_t y) {
    out[i].x = x;
    out[i].y = y;
  };
  switch (n) {
    case 1:
      out[0] = {L, T, W, H};
      break;
    case 2:
      vertical ? at(1, L, B - h[1]) : at(1, R - w[1], T);
      break;
    case 3:
      if (vertical) {
        out[1] = {L, T + h[0], w[1], H - h[0] - h[2]};
        at(2, L, B - h[2]);
      } else {
        out[1] = {L + w[0], T, W - w[0] - w[2], h[1]};
        at(2, R - w[2], T);
      }
      break;
    case 4:
      at(1, R - w[1], T);
      at(2, L, B - h[2]);
      at(3, R - w[3], B - h[3]);
      break;
    case 8:
      out[1] = {L + w[0], T, W - w[0] - w[2], h[1]};
      at(2, R - w[2], T);
      // Without a centre piece, 3 and 4 are the left and right edges and the bottom row starts at
      // 5.
      out[3] = {L, T + h[0], w[3], H - h[0] - h[5]};
      out[4] = {R - w[4], T + h[2], w[4], H - h[2] - h[7]};
      at(5, L, B - h[5]);
      out[6] = {L + w[5], B - h[6], W - w[5] - w[7], h[6]};
      at(7, R - w[7], B - h[7]);
      break;
    case 9:
      out[1] = {L + w[0], T, W - w[0] - w[2], h[1]};
      at(2, R - w[2], T);
      out[3] = {L, T + h[0], w[3], H - h[0] - h[6]};
      // In an area 100 wide with sides of 10 and 15, the centre starts at L + 10 and is 75 wide.
      out[4] = {L + w[3], T + h[1], W - w[3] - w[5], H - h[1] - h[7]};
      out[5] = {R - w[5], T + h[2], w[5], H - h[2] - h[8]};
      at(6, L, B - h[6]);
      out[7] = {L + w[6], B - h[7], W - w[6] - w[8], h[7]};
      at(8, R - w[8], B - h[8]);
      break;
  }
  return true;
}
