// The blog editor's art: two parchment panels (with room for the screenshot
// preview, and without), a send button with its caption and a round close
// button (normal, hover, pressed, disabled), the counter's digit strip and
// the screenshot check box.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"

namespace {

constexpr int32_t kPanelW = 578;
constexpr int32_t kLargeH = 400, kSmallH = 190;
constexpr int32_t kSendW = 72, kSendH = 28, kClose = 20, kBox = 16, kDigitW = 10, kDigitH = 14;

// Where the editor puts its input and its counter on each background (the
// editor's own layout: the input 13 high, the counter's digits centred on
// its place).
struct PanelPlaces {
  int32_t inputX, inputY, inputW;
  int32_t counterX, counterY;
};

// A panel with a title band (the drag area), a sunken white field around
// the input and the counter's caption "还可输入 ... 字" around its digits.
bool DrawPanel(DataSet& data, const char* name, int32_t h, const PanelPlaces& at) {
  Canvas c(kPanelW, h);
  c.RoundRect(0, 0, kPanelW, h, 8, 0xFF8A5A2C, 0xFF5A3418);
  c.RoundRect(3, 3, kPanelW - 6, h - 6, 6, 0xFFF6EEDC, 0xFFE8DCC0);
  c.RoundRect(3, 3, kPanelW - 6, 32, 6, 0xFFB8482E, 0xFF8A2E1C);
  TextStyle title;
  title.height = 16;
  title.bold = true;
  title.colour = 0xFFFFF2D8;
  c.DrawString(16, 10, "发表微博", title);
  // The field ends 3 px below the 13 px input: with the preview the counter
  // sits only 22 px under the input, and its caption must stay clear of it.
  c.RoundRect(at.inputX - 5, at.inputY - 4, at.inputW + 10, 20, 3, 0xFF9A7A52, 0xFF9A7A52);
  c.RoundRect(at.inputX - 4, at.inputY - 3, at.inputW + 8, 18, 2, 0xFFFFFFFF, 0xFFFBF6EA);
  TextStyle caption;
  caption.height = 12;
  caption.colour = 0xFF5A3418;
  // The caption's characters stand on the digits' line (the digits fill
  // rows 2 to 11 of their 14 px cell, centred on the counter's place).
  c.DrawString(at.counterX - 72, at.counterY - 4, "还可输入", caption);
  c.DrawString(at.counterX + 20, at.counterY - 4, "字", caption);
  return data.AddStrip(name, c, 1);
}

bool DrawSend(DataSet& data) {
  Canvas c(4 * kSendW, kSendH);
  TextStyle caption;
  caption.height = 14;
  caption.colour = 0xFFFFF4DC;
  for (int state = 0; state < 4; ++state) {
    DrawButtonFace(c, state * kSendW, kSendW, kSendH, state);
    caption.colour = state == 3 ? 0xFFB0A8A0 : 0xFFFFF4DC;
    c.DrawString(state * kSendW + 22, 7 + (state == 2 ? 1 : 0), "发送", caption);
  }
  return data.AddStrip(kResBlogSend, c, 4);
}

bool DrawClose(DataSet& data) {
  constexpr Color32 kGrounds[4] = {0xFFB8482E, 0xFFD86040, 0xFF8A2E1C, 0xFF9A9090};
  Canvas c(4 * kClose, kClose);
  for (int state = 0; state < 4; ++state) {
    const int32_t left = state * kClose;
    c.Disc(left + 9.5, 9.5, 9.5, kGrounds[state]);
    for (int32_t i = 5; i < 15; ++i) {  // the cross
      c.Fill(left + i, i, 1, 1, 0xFFFFFFFF);
      c.Fill(left + i, 19 - i, 1, 1, 0xFFFFFFFF);
      c.Fill(left + i + 1, i, 1, 1, 0xFFFFFFFF);
      c.Fill(left + i + 1, 19 - i, 1, 1, 0xFFFFFFFF);
    }
  }
  return data.AddStrip(kResBlogClose, c, 4);
}

// Digits as small blocks of a five-row font, dark red on transparent.
bool DrawWordCount(DataSet& data) {
  static const char* const kGlyphs[12][5] = {
      {"###", "#.#", "#.#", "#.#", "###"}, {".#.", "##.", ".#.", ".#.", "###"}, {"###", "..#", "###", "#..", "###"},
      {"###", "..#", "###", "..#", "###"}, {"#.#", "#.#", "###", "..#", "..#"}, {"###", "#..", "###", "..#", "###"},
      {"###", "#..", "###", "#.#", "###"}, {"###", "..#", "..#", "..#", "..#"}, {"###", "#.#", "###", "#.#", "###"},
      {"###", "#.#", "###", "..#", "###"}, {"...", ".#.", "###", ".#.", "..."}, {"...", "...", "###", "...", "..."},
  };
  Canvas c(12 * kDigitW, kDigitH);
  for (int f = 0; f < 12; ++f)
    for (int row = 0; row < 5; ++row)
      for (int col = 0; col < 3; ++col)
        if (kGlyphs[f][row][col] == '#') c.Fill(f * kDigitW + 1 + col * 2 + 1, 2 + row * 2, 2, 2, 0xFF8A2E1C);
  return data.AddStrip(kResBlogWordCount, c, 12);
}

bool DrawCheckBox(DataSet& data) {
  Canvas c(2 * kBox, kBox);
  for (int checked = 0; checked < 2; ++checked) {
    const int32_t left = checked * kBox;
    c.RoundRect(left, 0, kBox, kBox, 3, 0xFF8A5A2C, 0xFF8A5A2C);
    c.RoundRect(left + 2, 2, kBox - 4, kBox - 4, 2, 0xFFFFFFFF, 0xFFF0E8D8);
    if (checked) c.RoundRect(left + 4, 4, kBox - 8, kBox - 8, 1, 0xFFB8482E, 0xFF8A2E1C);
  }
  return data.AddStrip(kResBlogCheckBox, c, 2);
}

}  // namespace

bool DrawBlogEditArt(DataSet& data) {
  // The editor's places: with the preview the input at (44, H - 120), 490
  // wide, and the counter at (W - 80, H - 98); without it (25, H - 103), 525
  // wide, and (W - 117, H - 139).
  const PanelPlaces large = {44, kLargeH - 120, 490, kPanelW - 80, kLargeH - 98};
  const PanelPlaces small = {25, kSmallH - 103, 525, kPanelW - 117, kSmallH - 139};
  return DrawPanel(data, kResBlogBackLarge, kLargeH, large) && DrawPanel(data, kResBlogBackSmall, kSmallH, small) &&
         DrawSend(data) && DrawClose(data) && DrawWordCount(data) && DrawCheckBox(data);
}
