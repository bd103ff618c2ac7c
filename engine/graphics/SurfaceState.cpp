// Dirty marking, clip, auxiliary rectangles, blend mode, fonts and the
// recording calls of a window surface.
#include "engine/graphics/Surface.h"

// Works on the window canvas whatever the current target is, unlike Invalidate and InvalidateRect,
// which follow target_.
void ISurface::InvalidateAll() {
  if (windowCanvas_) windowCanvas_->Dirty().SetAll(windowCanvas_->Bounds());
}

uint32_t ISurface::GetDirtyCount() const { return target_ ? target_->Dirty().Count() : 0; }

// With no target or an empty dirty list, out keeps its old contents, so the caller should set it
// beforehand or check GetDirtyCount.
void ISurface::GetLastDirtyRect(Rect* out) const {
  if (out && target_ && target_->Dirty().Count() > 0) *out = target_->Dirty().At(target_->Dirty().Last());
}

void ISurface::Invalidate(int32_t x, int32_t y, int32_t w, int32_t h) {
  // A zero width or height is turned into a null rectangle rather than an empty one, so AddDirty
  // receives null.
  if (w == 0 || h == 0) {
    InvalidateRect(nullptr, nullptr);
    return;
  }
  const Rect r = MakeRect(x, y, w, h);
  InvalidateRect(&r, nullptr);
}

void ISurface::InvalidateRect(const Rect* r, Rect* out) {
  if (target_) target_->AddDirty(r, out);
}

void ISurface::GetClipRect(Rect* out) const {
  if (out && target_) *out = target_->clip;
}

// Takes a position and size, while SetClipRect takes edges: 10, 20, 30, 40 becomes left 10, top
// 20, right 40, bottom 60. A zero width or height resets the clip to the all-zero rectangle.
void ISurface::SetClip(int32_t x, int32_t y, int32_t w, int32_t h) {
  if (w == 0 || h == 0) {
    SetClipRect(nullptr, nullptr);
    return;
  }
  const Rect r = MakeRect(x, y, w, h);
  SetClipRect(&r, nullptr);
}

// The clip belongs to the target canvas, so one set during a scene on another canvas does not
// change the window canvas. Without a target, previous is not written.
void ISurface::SetClipRect(const Rect* r, Rect* previous) {
  if (!target_) return;
  if (previous) *previous = target_->clip;
  target_->clip = r ? *r : Rect{};
}

// Shared by both auxiliary rectangles; the member pointer selects aux1 or aux2. They live on the
// window canvas, so a scene drawn elsewhere does not affect them.
uint32_t ISurface::SetExtraRect(Rect CanvasDC::*which, const Rect* r, Rect* previous) {
  CanvasDC* canvas = windowCanvas_.get();
  if (!canvas) return 0;
  Rect& aux = canvas->*which;
  if (previous) *previous = aux;
  // The old rectangle is marked dirty before it is overwritten; afterwards its position would be
  // lost and the area it covered could stay stale on screen.
  canvas->AddDirty(&aux, nullptr);
  aux = r ? *r : Rect{};
  return canvas->UpdateExtraRects();
}

void ISurface::GetExtraRect1(Rect* out) const {
  if (out && windowCanvas_) *out = windowCanvas_->aux1;
}
uint32_t ISurface::SetExtraRect1(int32_t x, int32_t y, int32_t w, int32_t h) {
  const Rect r = MakeRect(x, y, w, h);
  // A zero width or height passes null, which clears the rectangle to all zeros.
  return SetExtraRectPtr1(w == 0 || h == 0 ? nullptr : &r, nullptr);
}
uint32_t ISurface::SetExtraRectPtr1(const Rect* r, Rect* previous) { return SetExtraRect(&CanvasDC::aux1, r, previous); }

void ISurface::GetExtraRect2(Rect* out) const {
  if (out && windowCanvas_) *out = windowCanvas_->aux2;
}
uint32_t ISurface::SetExtraRect2(int32_t x, int32_t y, int32_t w, int32_t h) {
  const Rect r = MakeRect(x, y, w, h);
  return SetExtraRectPtr2(w == 0 || h == 0 ? nullptr : &r, nullptr);
}
uint32_t ISurface::SetExtraRectPtr2(const Rect* r, Rect* previous) { return SetExtraRect(&CanvasDC::aux2, r, previous); }

int32_t ISurface::SetBlendMode(int32_t mode) {
  // Zero is not a valid mode, so callers can tell a refused change from a previous mode. The mode
  // is kept per canvas, not per surface.
  if (mode < kBlendAlpha || mode > kBlendGrey || !target_) return 0;
  const int32_t previous = target_->blendMode;
  target_->blendMode = mode;
  return previous;
}

int32_t ISurface::GetBlendMode() const { return target_ ? target_->blendMode : 0; }

// Like the other three drawing calls, this only records into the target canvas; the recorded
// commands are flushed by EndScene. Without a target it returns 0.
int ISurface::DrawImage(const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h, Color32 colour, Color32 back,
                        const TextureRegion* region) {
  if (!target_) return 0;
  return target_->Recording().RecordDrawImage(target_->Context(), clip, x, y, w, h, colour, back, region);
}

int ISurface::DrawText(const Rect* clip, int32_t x, int32_t y, int32_t maxWidth, uint32_t flags, Color32 textColour,
                       Color32 back, const char* text, int32_t count) {
  if (!target_) return 0;
  return target_->Recording().RecordDrawText(target_->Context(), clip, x, y, maxWidth, flags, textColour, back,
                                             GetFont(), text, count);
}

int ISurface::FillRect(const Rect* clip, int32_t x, int32_t y, int32_t w, int32_t h, Color32 frame, Color32 fill) {
  if (!target_) return 0;
  return target_->Recording().RecordFillRect(target_->Context(), clip, x, y, w, h, frame, fill);
}

int ISurface::DrawLine(const Rect* clip, int32_t x1, int32_t y1, int32_t x2, int32_t y2, Color32 colour) {
  if (!target_) return 0;
  return target_->Recording().RecordDrawLine(target_->Context(), clip, x1, y1, x2, y2, colour);
}

// Returns the stored handle, not the effective one: 0 means the default font was in use, and
// passing that 0 back later restores it. GetFont, by contrast, resolves 0 to the default font.
FontHandle ISurface::SetFont(FontHandle font) {
  const FontHandle previous = currentFont_;
  currentFont_ = font;
  return previous;
}

FontHandle ISurface::GetDefaultFont() const { return defaultFont_; }
FontHandle ISurface::GetFont() const { return currentFont_ ? currentFont_ : defaultFont_; }
