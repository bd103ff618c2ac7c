// The tile art: for each way of showing tiles a body strip (face up, face
// down, and both again for the alternate set), a face strip of two sets of
// 44 faces, a wild-tile marker and three shadow pieces. Side seats' tiles
// lie turned, their faces rotated toward the table's centre.
#include <algorithm>
#include <cmath>

#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/TileFaces.h"

namespace {

struct TileSet {
  const char *block, *face, *joker, *head, *body, *tail;
  int32_t w, h;
  int32_t depth;     // the body's edge below the face
  int32_t rotation;  // of the faces, in quarter turns clockwise
  bool rowsVertical;  // rows of this set run down: shadow pieces lie across
};

const TileSet kSets[] = {
    {kResMahHandBlock, kResMahHandFace, kResMahHandJoker, kResMahHandShadowHead, kResMahHandShadowBody,
     kResMahHandShadowTail, 40, 60, 10, 0, false},
    {kResMahMeldBlock, kResMahMeldFace, kResMahMeldJoker, kResMahMeldShadowHead, kResMahMeldShadowBody,
     kResMahMeldShadowTail, 30, 44, 8, 0, false},
    {kResMahLeftBlock, kResMahLeftFace, kResMahLeftJoker, kResMahLeftShadowHead, kResMahLeftShadowBody,
     kResMahLeftShadowTail, 34, 28, 6, 1, true},
    {kResMahRightBlock, kResMahRightFace, kResMahRightJoker, kResMahRightShadowHead, kResMahRightShadowBody,
     kResMahRightShadowTail, 34, 28, 6, 3, true},
    {kResMahTopBlock, kResMahTopFace, kResMahTopJoker, kResMahTopShadowHead, kResMahTopShadowBody,
     kResMahTopShadowTail, 26, 38, 7, 2, false},
    {kResMahWallBlock, kResMahWallFace, kResMahWallJoker, kResMahWallShadowHead, kResMahWallShadowBody,
     kResMahWallShadowTail, 24, 32, 7, 0, false},
    {kResMahWallSideBlock, kResMahWallSideFace, kResMahWallSideJoker, kResMahWallSideShadowHead,
     kResMahWallSideShadowBody, kResMahWallSideShadowTail, 32, 24, 6, 1, true},
};

// Frames 0-3: face up, face down, and the same of the alternate set (blue).
bool DrawBlocks(DataSet& data, const TileSet& s) {
  Canvas c(4 * s.w, s.h);
  for (int f = 0; f < 4; ++f) {
    const int32_t left = f * s.w;
    const bool alt = f >= 2, down = f % 2 == 1;
    const Color32 back = alt ? 0xFF2A5CA8 : 0xFF2E8A4E;
    c.RoundRect(left, 0, s.w, s.h, 4, Mix(back, 0xFF000000, 60), Mix(back, 0xFF000000, 120));
    if (down) {
      c.RoundRect(left + 1, 1, s.w - 2, s.h - s.depth, 3, Mix(back, 0xFFFFFFFF, 60), back);
    } else {
      c.RoundRect(left + 1, s.h - s.depth - 2, s.w - 2, s.depth + 1, 3, back, Mix(back, 0xFF000000, 80));
      const Color32 top = alt ? 0xFFE4E8F8 : 0xFFFBF6E6, bottom = alt ? 0xFFC8D0EC : 0xFFE8DEC0;
      c.RoundRect(left + 1, 1, s.w - 2, s.h - s.depth - 2, 3, top, bottom);
    }
  }
  return data.AddStrip(s.block, c, 4);
}

// Two sets of faces; each face is drawn upright, then turned into place.
bool DrawFaces(DataSet& data, const TileSet& s) {
  const int32_t fw = s.w - 4, fh = s.h - s.depth - 4;
  const bool turned = s.rotation % 2 == 1;
  const int32_t uw = turned ? fh : fw, uh = turned ? fw : fh;
  Canvas c(2 * kTileFaceCount * fw, fh);
  for (int32_t i = 0; i < 2 * kTileFaceCount; ++i) {
    Canvas up(uw, uh);
    DrawTileFace(up, 0, 0, uw, uh, i % kTileFaceCount, i >= kTileFaceCount);
    for (int32_t y = 0; y < uh; ++y)
      for (int32_t x = 0; x < uw; ++x) {
        int32_t tx = x, ty = y;
        switch (s.rotation) {
          case 1: tx = uh - 1 - y, ty = x; break;
          case 2: tx = uw - 1 - x, ty = uh - 1 - y; break;
          case 3: tx = y, ty = uw - 1 - x; break;
          default: break;
        }
        c.Put(i * fw + tx, ty, up.Get(x, y));
      }
  }
  return data.AddStrip(s.face, c, 2 * kTileFaceCount);
}

// The wild-tile marker: a gold coin whose shine turns over four frames.
bool DrawJoker(DataSet& data, const TileSet& s) {
  const int32_t d = std::max<int32_t>(8, std::min(s.w, s.h) / 3);
  Canvas c(4 * d, d);
  for (int f = 0; f < 4; ++f) {
    const double cx = f * d + d / 2.0, cy = d / 2.0, r = d / 2.0 - 0.5;
    c.Disc(cx, cy, r, 0xFF8A5A10);
    c.Disc(cx, cy, r - 1.2, 0xFFF0B828);
    const double angle = f * 1.5708;
    c.Disc(cx + r * 0.45 * std::cos(angle), cy - r * 0.45 * std::sin(angle), r * 0.3, 0xFFFFF4C0);
  }
  return data.AddStrip(s.joker, c, 4);
}

// Three pieces of a soft shadow as long as a tile is high (rows across) or
// wide (rows down); the body is stretched along the row.
bool DrawShadows(DataSet& data, const TileSet& s) {
  constexpr int32_t kPiece = 4;
  const int32_t across = s.rowsVertical ? s.w : s.h;
  const char* names[3] = {s.head, s.body, s.tail};
  for (int p = 0; p < 3; ++p) {
    const int32_t w = s.rowsVertical ? across : kPiece, h = s.rowsVertical ? kPiece : across;
    Canvas c(w, h);
    for (int32_t y = 0; y < h; ++y)
      for (int32_t x = 0; x < w; ++x) {
        const int32_t along = s.rowsVertical ? y : x, side = s.rowsVertical ? x : y;
        int32_t alpha = 90;
        if (p == 0) alpha = alpha * (along + 1) / kPiece;
        if (p == 2) alpha = alpha * (kPiece - along) / kPiece;
        if (side < 3) alpha = alpha * (side + 1) / 4;
        if (side >= across - 3) alpha = alpha * (across - side) / 4;
        c.Put(x, y, static_cast<Color32>(alpha) << 24);
      }
    if (!data.AddStrip(names[p], c, 1)) return false;
  }
  return true;
}

}  // namespace

bool DrawTileArt(DataSet& data) {
  for (const TileSet& s : kSets)
    if (!DrawBlocks(data, s) || !DrawFaces(data, s) || !DrawJoker(data, s) || !DrawShadows(data, s)) return false;
  return true;
}
