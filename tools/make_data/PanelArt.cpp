// The panel skins: nine 12 x 12 pieces (corners, edges, centre in rows) of a
// parchment panel with a gold rim, and of the dark chat page; the edges and
// centre repeat.
#include <algorithm>

#include "framework/browser/ChatColours.h"
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/NinePiece.h"

bool DrawPanelArt(DataSet& data) {
  constexpr int32_t kPiece = 12, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(0, 0, kSide, kSide, 8, 0xFF7A5A1E, 0xFF7A5A1E);
  c.RoundRect(2, 2, kSide - 4, kSide - 4, 6, 0xFFD8B25A, 0xFFD8B25A);
  c.RoundRect(4, 4, kSide - 8, kSide - 8, 4, 0xFFF6ECD2, 0xFFF6ECD2);
  return AddNinePieceSkin(data, kResPanel, c, kPiece);
}

// The chat page: a deep brown the chat's pale and bright colours stand out
// on (its centre is what the chat view's text lies on).
bool DrawChatPageArt(DataSet& data) {
  constexpr int32_t kPiece = 12, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  // A one-pixel rim: the chat views lie on the page from its very edge.
  c.RoundRect(0, 0, kSide, kSide, 4, 0xFF7A5A1E, 0xFF7A5A1E);
  c.RoundRect(1, 1, kSide - 2, kSide - 2, 3, chat_colours::kChatPageColour, chat_colours::kChatPageColour);
  return AddNinePieceSkin(data, kResChatPage, c, kPiece);
}
