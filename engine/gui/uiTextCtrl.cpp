/*
 * Keeps a label's text and attributes in block_ and draws them from a stored measurement. Setting
 * a non-empty text, the font, the placement, the line limit or word break ends in SetAutoSize,
 * which either resizes the control to the text or only measures it. Colour changes just
 * invalidate. OnDraw places the text by the measured size and does not measure again unless the
 * font is still 0.
 */
#include "engine/gui/uiTextCtrl.h"

#include <cstdarg>
#include <cstdio>

#include "engine/graphics/Surface.h"

const RuntimeClass uiTextCtrl::kRuntimeClass = {"uiTextCtrl", 8, &GUI::kRuntimeClass};

uiTextCtrl::uiTextCtrl() { SetClassData(&block_); }

uiTextCtrl::~uiTextCtrl() { SetClassData(nullptr); }

const RuntimeClass* uiTextCtrl::GetRuntimeClass() const { return &kRuntimeClass; }

int32_t uiTextCtrl::SetText(const char* text, int32_t n) {
  if (!text || !*text) {
    ClearText();
    return 0;
  }
  int32_t set = block_.SetText(text, n);
  // Passing the block's own font keeps it, looks up the default if it is still 0, and measures the
  // new text.
  SetFont(block_.font);
  return set;
}

int32_t uiTextCtrl::SetTextFormat(const char* format, ...) {
  // An empty format leaves the label alone, but a format whose result is empty reaches SetText and
  // clears it.
  if (!format || !*format) return 0;
  va_list args;
  va_start(args, format);
  // The first pass uses up args while counting, so the second pass needs its own copy.
  va_list again;
  va_copy(again, args);
  int length = std::vsnprintf(nullptr, 0, format, args);
  va_end(args);
  char* out = nullptr;
  if (length >= 0) {
    block_.scratch.Clear();
    // The count leaves out the terminator: "12 px" counts 5 and needs 6 bytes. Formatting into
    // scratch keeps the present text intact, so GetText() may be among the arguments.
    out = block_.scratch.Reserve(static_cast<size_t>(length) + 1);
    if (out) std::vsnprintf(out, static_cast<size_t>(length) + 1, format, again);
  }
  va_end(again);
  return out ? SetText(out, 0) : 0;
}

void uiTextCtrl::ClearText() {
  InvalidateAll();
  block_.text.Clear();
}

Color32 uiTextCtrl::SetTextColor(Color32 colour) {
  InvalidateAll();
  Color32 old = block_.TextColor;
  block_.TextColor = colour;
  return old;
}

Color32 uiTextCtrl::SetBackColor(Color32 colour) {
  InvalidateAll();
  Color32 old = block_.BackColor;
  block_.BackColor = colour;
  return old;
}

int uiTextCtrl::SetEndEllipsis(int on) {
  InvalidateAll();
  int old = block_.EndEllipsis;
  block_.EndEllipsis = on;
  return old;
}

void uiTextCtrl::SetAutoSize(int on) {
  InvalidateAll();
  block_.AutoSize = on;
  if (on)
    FitToText();
  else
    block_.Measure(GetWidth());
}

void uiTextCtrl::FitToText() {
  // Comes before SetSize, while the control still has its old area.
  InvalidateAll();
  if (block_.Measure(GetWidth())) SetSize(block_.measuredWidth, block_.measuredHeight);
}

// Lays out again even when the font stays the same; SetText, SetLineLimit and SetWordBreak rely on
// this to measure after their change.
FontHandle uiTextCtrl::SetFont(FontHandle font) {
  if (font == 0) {
    ISurface* surface = GetSurface();
    font = surface ? surface->GetDefaultFont() : 0;
  }
  FontHandle old = block_.font;
  block_.font = font;
  Relayout();
  return old;
}

void uiTextCtrl::SetLayout(int32_t horizontal, int32_t vertical) {
  block_.HorLayout = horizontal < 0 ? -1 : horizontal > 0 ? 1 : 0;
  block_.VerLayout = vertical < 0 ? -1 : vertical > 0 ? 1 : 0;
  Relayout();
}

int32_t uiTextCtrl::SetLineLimit(int32_t pixels) {
  int32_t old = block_.LineLimit;
  block_.LineLimit = pixels;
  SetFont(block_.font);
  return old;
}

int uiTextCtrl::SetWordBreak(int on) {
  int old = block_.WordBreak;
  block_.WordBreak = on;
  SetFont(block_.font);
  return old;
}

namespace {

// Where a span of the given size starts inside [origin, origin + room).
int32_t Place(int32_t layout, int32_t origin, int32_t room, int32_t size) {
  // With origin 10, room 100 and size 40, centred starts at 40, right at 70 and left at 10. A
  // centred size of 120 starts at 0, before the origin.
  if (layout == 0) return origin + (room - size) / 2;
  return layout > 0 ? origin + room - size : origin;
}

}  // namespace

int uiTextCtrl::OnDraw(int32_t x, int32_t y, int32_t width, int32_t height) {
  ISurface* surface = GetSurface();
  Rect clip;
  if (!surface || !ClipToVisible(MakeRect(x, y, width, height), &clip, 0)) return 1;
  // The font stays 0 if it was set without a surface; it is fetched here so that the text is
  // measured before it is placed.
  if (block_.font == 0) SetFont(0);
  FontHandle previous = surface->SetFont(block_.font);
  surface->DrawText(&clip, Place(block_.HorLayout, x, width, block_.measuredWidth),
                    Place(block_.VerLayout, y, height, block_.measuredHeight), block_.LineWidth(width),
                    block_.LayoutFlags(), block_.TextColor, block_.BackColor, block_.text.Data(),
                    block_.text.GetCount());
  surface->SetFont(previous);
  return 1;
}
