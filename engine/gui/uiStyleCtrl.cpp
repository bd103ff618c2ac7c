/*
 * Draws the frames of the bound animation as one resizable skin. OnDraw collects the natural sizes
 * of the frames, has LayoutStylePieces spread them over the control's area and draws them in index
 * order, so a later piece covers an earlier one where they overlap. The layout word is handed to
 * the base as class data for the control's lifetime.
 */
#include "engine/gui/uiStyleCtrl.h"

#include "engine/graphics/Surface.h"
#include "engine/graphics/TextureRegion.h"
#include "engine/gui/StylePieces.h"
#include "engine/resources/AnimationPlayer.h"

const RuntimeClass uiStyleCtrl::kRuntimeClass = {"uiStyleCtrl", 8, &GUI::kRuntimeClass};

uiStyleCtrl::uiStyleCtrl() { SetClassData(&layout_); }

// Runs before layout_ and the base are destroyed, so the base is not left pointing at a dead
// member.
uiStyleCtrl::~uiStyleCtrl() { SetClassData(nullptr); }

const RuntimeClass* uiStyleCtrl::GetRuntimeClass() const { return &kRuntimeClass; }

int32_t uiStyleCtrl::SetVertical(int32_t layout) {
  int32_t old = layout_;
  layout_ = layout;
  return old;
}

int uiStyleCtrl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  const int32_t n = GetFrameCount();
  // This test also keeps n within the nine entries of the arrays below.
  if (!IsStylePieceCount(n)) return GUI::OnDraw(x, y, width, height);
  if (const AnimationPlayer* player = Props()->player) {
    x += player->GetShiftX();
    y += player->GetShiftY();
  }
  const Rect area = MakeRect(x, y, width, height);
  Rect visible;
  if (!ClipToVisible(area, &visible, 0)) return 1;
  ISurface* surface = GetSurface();
  if (!surface) return 1;
  const TextureRegion* regions[9] = {};
  // A missing frame counts as 0 by 0, so the edges and middles beside it grow into its place.
  int32_t w[9] = {}, h[9] = {};
  for (int32_t i = 0; i < n; ++i) {
    regions[i] = GetAnimationFrame(i);
    if (regions[i]) {
      w[i] = regions[i]->w;
      h[i] = regions[i]->h;
    }
  }
  StylePiece pieces[9];
  LayoutStylePieces(n, layout_, x, y, width, height, w, h, pieces);
  for (int32_t i = 0; i < n; ++i) {
    // A piece squeezed to nothing is left out: a size of 0 would draw it at
    // its natural size.
    if (!regions[i] || pieces[i].w <= 0 || pieces[i].h <= 0) continue;
    surface->DrawImage(&area, pieces[i].x, pieces[i].y, pieces[i].w, pieces[i].h, 0, 0, regions[i]);
  }
  return 1;
}
