/*
 * Draws a list header button from skin pieces picked by its state, with the title left to a child
 * caption. OnCreate makes the caption, OnSize keeps it as large as the button, and SetState stores
 * the state and asks for the redraw in which OnDraw uses it.
 */
#include "ui/controls/ListHeadButton.h"

#include "engine/graphics/Surface.h"
#include "ui/controls/ListHeadCaption.h"

ListHeadButton::ListHeadButton() = default;

// The caption is a child and goes with the tree.
ListHeadButton::~ListHeadButton() = default;

int ListHeadButton::OnCreate(int32_t width, int32_t height) {
  auto* caption = new ListHeadCaption;
  // Until AddChild succeeds the caption belongs to this method, so a failure has to delete it.
  if (caption->Create("标题栏内容", width, height, nullptr, 0) != 1 || !AddChild(caption, 0, 0)) {
    delete caption;
    return 0;
  }
  caption_ = caption;
  caption->Enable(0);  // presses reach the button
  caption->SetColors(0xFFFFFFFF, 0xFF010101);
  caption->SetText(GetCaption(), uiBorderFontDraw::kDefaultFormat, 8, 1);
  return 1;
}

void ListHeadButton::OnSize(int32_t width, int32_t height) {
  // caption_ is null until OnCreate has finished.
  if (caption_) caption_->SetSize(width, height);
  uiButton::OnSize(width, height);
}

int ListHeadButton::Click() { return 0; }

void ListHeadButton::SetState(int32_t state, int) {
  state_ = static_cast<uint8_t>(state >= 0 && state <= 2 ? state : 0);
  Invalidate(nullptr, 0);
}

void ListHeadButton::SetCaptionColors(Color32 text, Color32 border) {
  if (caption_) caption_->SetColors(text, border);
}

int ListHeadButton::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (GetFrameCount() < kSkinFrames) return 1;
  if (!ClipToVisible(MakeRect(x, y, width, height), nullptr, 0)) return 1;
  ISurface* surface = GetSurface();
  // Each state owns three frames in a row: state 2 uses 6, 7 and 8.
  const TextureRegion* left = GetAnimationFrame(state_ * 3);
  const TextureRegion* middle = GetAnimationFrame(state_ * 3 + 1);
  const TextureRegion* right = GetAnimationFrame(state_ * 3 + 2);
  if (!surface || !left || !middle || !right) return 1;
  surface->DrawImage(nullptr, x, y, 0, 0, 0, 0, left);
  surface->DrawImage(nullptr, x + width - right->w, y, 0, 0, 0, 0, right);
  // A middle squeezed to nothing is left out: width 0 would draw it whole.
  const int32_t middleWidth = width - left->w - right->w;
  // A width of 60 with ends of 10 each leaves 40 to stretch over.
  if (middleWidth > 0) surface->DrawImage(nullptr, x + left->w, y, middleWidth, middle->h, 0, 0, middle);
  return 1;
}
