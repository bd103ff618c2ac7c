// The game area's own art: the settlement panel's two backgrounds (a dark
// lacquer board with a gold rim and a title band), the quick-phrase menu's
// back and highlight, the speech bubble, the trust panel's see-through veil
// (nine-piece skins), the title bar's
// settings, screenshot, blog and bugle buttons (the small buttons' height, so the title
// bar's border line stays clear) and the screenshot's shutter sound. Its
// other buttons are drawn with the table buttons.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "tools/make_data/NinePiece.h"
#include "tools/make_data/TableArtKit.h"
#include "tools/make_data/Tones.h"

namespace {

bool DrawBoard(DataSet& data, const char* name, int32_t w, int32_t h) {
  Canvas c(w, h);
  c.RoundRect(0, 0, w, h, 14, 0xFFB8923E, 0xFF7A5A1E);
  c.RoundRect(4, 4, w - 8, h - 8, 11, 0xF0402014, 0xF02A140C);
  c.RoundOutline(7, 7, w - 14, h - 14, 8, 0xFFD8B25A);
  // The title band and the rule above the score table.
  c.Fill(14, 60, w - 28, 2, 0xFFD8B25A);
  if (h > 220) c.Fill(14, 188, w - 28, 1, 0xFF9A7A3A);
  return data.AddStrip(name, c, 1);
}

bool DrawSkin(DataSet& data, const char* name, Color32 rim, Color32 top, Color32 bottom) {
  constexpr int32_t kPiece = 8, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(0, 0, kSide, kSide, 7, rim, rim);
  c.RoundRect(1, 1, kSide - 2, kSide - 2, 6, top, bottom);
  return AddNinePieceSkin(data, name, c, kPiece);
}

// A see-through skin: the rim a line, the inside keeping its own alpha (not
// laid over a filled rim), so what lies beneath (the text of the phrase the
// highlight marks) shows through.
bool DrawGlassSkin(DataSet& data, const char* name, Color32 rim, Color32 top, Color32 bottom) {
  constexpr int32_t kPiece = 8, kSide = 3 * kPiece;
  Canvas c(kSide, kSide);
  c.RoundRect(1, 1, kSide - 2, kSide - 2, 6, top, bottom);
  c.RoundOutline(0, 0, kSide, kSide, 7, rim);
  return AddNinePieceSkin(data, name, c, kPiece);
}

bool DrawTitleButton(DataSet& data, const char* name, const char* gbk) {
  constexpr int32_t kW = 44, kH = 24;
  Canvas c(4 * kW, kH);
  for (int state = 0; state < 4; ++state) {
    DrawButtonFace(c, state * kW, kW, kH, state);
    CentredText(c, state * kW, state == 2 ? 1 : 0, kW, kH, gbk, 14, state == 3 ? 0xFFE0E0E0 : 0xFFFFF4D8);
  }
  return data.AddStrip(name, c, 4, {"", kSndHover, kSndPress, ""});
}

}  // namespace

bool DrawGameAreaArt(DataSet& data) {
  return DrawBoard(data, kResEndPanelBack, 560, 350) && DrawBoard(data, kResEndPanelBackLimit, 560, 200) &&
         DrawSkin(data, kResMenuHintBack, 0xFFD8B25A, 0xE0301810, 0xE0201008) &&
         DrawGlassSkin(data, kResMenuHintSelect, 0xFFFFE08A, 0x58D8B25A, 0x58B8923E) &&
         DrawSkin(data, kResBubble, 0xFF7A5A1E, 0xF8FFFCF0, 0xF8F6ECD2) &&
         DrawGlassSkin(data, kResTrustVeil, 0xFFD8B25A, 0x38402014, 0x50402014) &&
         DrawTitleButton(data, kResTitleSetup, "设置") && DrawTitleButton(data, kResTitleShot, "截图") &&
         DrawTitleButton(data, kResTitleBlog, "微博") && DrawTitleButton(data, kResTitleBugle, "喇叭") &&
         data.AddEffect(kSndFlashlight, ToneWav({2400, 600, 120, 25, 0.5}));
}
