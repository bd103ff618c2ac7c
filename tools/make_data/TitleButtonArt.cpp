// The title bar's buttons: the small button face (four frames: normal,
// hover, pressed, disabled) with the mark of what each does drawn on it:
// a bar to minimize, a frame to maximize, two frames to restore, a cross
// to close.
#include "tools/make_data/ArtFamilies.h"
#include "tools/make_data/ButtonFace.h"
#include "tools/make_data/Canvas.h"
#include "tools/make_data/DataSet.h"
#include "ui/controls/DataNames.h"

namespace {

constexpr int32_t kW = 24, kH = 22;

enum class Mark { kMinimize, kMaximize, kRestore, kClose };

// A frame one pixel thick with a thicker top edge, as window marks have.
void Frame(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, Color32 ink) {
  c.Fill(x, y, w, 2, ink);
  c.Fill(x, y + h - 1, w, 1, ink);
  c.Fill(x, y, 1, h, ink);
  c.Fill(x + w - 1, y, 1, h, ink);
}

void DrawMark(Canvas& c, int32_t left, int32_t dy, Mark mark, Color32 ink) {
  const int32_t cx = left + kW / 2, top = 5 + dy;
  switch (mark) {
    case Mark::kMinimize:
      c.Fill(cx - 5, top + 9, 10, 2, ink);
      break;
    case Mark::kMaximize:
      Frame(c, cx - 5, top + 1, 10, 10, ink);
      break;
    case Mark::kRestore:
      Frame(c, cx - 3, top, 8, 7, ink);
      Frame(c, cx - 6, top + 4, 8, 7, ink);
      break;
    case Mark::kClose:
      for (double t = -3.5; t <= 3.5; t += 0.25) {
        c.Disc(cx + t, top + 5.5 + t, 0.9, ink);
        c.Disc(cx + t, top + 5.5 - t, 0.9, ink);
      }
      break;
  }
}

bool DrawTitleButton(DataSet& data, const char* name, Mark mark) {
  Canvas c(4 * kW, kH);
  for (int state = 0; state < 4; ++state) {
    DrawButtonFace(c, state * kW, kW, kH, state);
    DrawMark(c, state * kW, state == 2 ? 1 : 0, mark, state == 3 ? 0xFFD8D8D8 : 0xFFFFFFFF);
  }
  return data.AddStrip(name, c, 4, {"", kSndHover, kSndPress, ""});
}

}  // namespace

bool DrawTitleButtonArt(DataSet& data) {
  return DrawTitleButton(data, kResTitleMinimize, Mark::kMinimize) &&
         DrawTitleButton(data, kResTitleMaximize, Mark::kMaximize) &&
         DrawTitleButton(data, kResTitleRestore, Mark::kRestore) &&
         DrawTitleButton(data, kResTitleClose, Mark::kClose);
}
