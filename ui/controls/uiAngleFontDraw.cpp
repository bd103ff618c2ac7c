/*
 * Paints one line of text in a chosen direction and resizes the control to fit it. The constructor
 * fills a font description, from which OnCreate makes four fonts, one for each quarter turn. The
 * setters store their value and call Redraw, which picks the font for the direction, sizes the
 * control and paints. Until OnCreate has made the fonts, Redraw returns without painting, so the
 * setters only store.
 */
#include "ui/controls/uiAngleFontDraw.h"

#include <cstring>

const RuntimeClass uiAngleFontDraw::kRuntimeClass = {"uiAngleFontDraw", sizeof(uiAngleFontDraw),
                                                     &uiPaintCtrl::kRuntimeClass};

uiAngleFontDraw::uiAngleFontDraw() {
  description_.height = 14;
  description_.weight = 500;
  description_.charSet = 1;
  description_.outPrecision = 4;
  description_.pitchAndFamily = 0x10;
  std::strcpy(description_.faceName, "黑体");
}

uiAngleFontDraw::~uiAngleFontDraw() = default;

const RuntimeClass* uiAngleFontDraw::GetRuntimeClass() const { return &kRuntimeClass; }

int uiAngleFontDraw::OnCreate(int32_t width, int32_t height) {
  uiPaintCtrl::OnCreate(width, height);
  platform::FontRequest request;
  request.faceGbk = description_.faceName;
  request.height = description_.height;
  request.weight = description_.weight;
  request.italic = description_.italic != 0;
  // Turns in tenths of a degree: index 1 holds 900, a quarter turn. kFontOf in Redraw depends on
  // this order.
  static constexpr int32_t kEscapements[4] = {1800, 900, 0, 2700};
  for (int i = 0; i < 4; ++i) fonts_[i] = platform::PaintFont::Create(request, kEscapements[i]);
  return 1;
}

platform::PaintFont* uiAngleFontDraw::GetFont(int index) const {
  return index >= 0 && index < 4 ? fonts_[index].get() : nullptr;
}

void uiAngleFontDraw::SetText(const char* text) {
  CopyText(text_, sizeof text_, text);
  Redraw();
}

void uiAngleFontDraw::SetTextColor(Color32 colour) {
  colour_ = colour;
  Redraw();
}

int32_t uiAngleFontDraw::SetDirection(int32_t direction) {
  const int32_t old = direction_;
  if (direction < 0 || direction >= kDirections) return old;
  direction_ = direction;
  Redraw();
  return old;
}

void uiAngleFontDraw::Redraw() {
  if (direction_ < 0 || direction_ >= kDirections) return;
  // Per direction: the font index, whether the text runs across (the control
  // is textWidth wide) and where the text's origin lies.
  static constexpr int kFontOf[4] = {3, 2, 1, 0};
  platform::PaintFont* font = fonts_[kFontOf[direction_]].get();
  platform::PaintCanvas* canvas = GetPaintCanvas();
  if (!font || !canvas) return;
  const int32_t textHeight = font->Metrics().height;
  // Counted in bytes, not characters: 4 bytes at an average width of 7 give 28.
  const int32_t textWidth = static_cast<int32_t>(std::strlen(text_)) * font->Metrics().aveCharWidth;
  int32_t ox = 0, oy = 0;
  switch (direction_) {
    // The origin is the corner where the turned text begins: top right when it runs down, bottom
    // left when it runs up, bottom right when it is upside down.
    case 0: SetSize(textHeight, textWidth); ox = textHeight; break;
    case 1: SetSize(textWidth, textHeight); break;
    case 2: SetSize(textHeight, textWidth); oy = textWidth; break;
    default: SetSize(textWidth, textHeight); ox = textWidth; oy = textHeight; break;
  }
  BeginPaint(kPaintKey, 255);
  platform::PaintFont* old = canvas->SelectFont(font);
  canvas->SetTextColor(colour_ & 0xFFFFFF);
  canvas->SetBkColor(0);
  canvas->TextOut(ox, oy, text_, -1);
  canvas->SelectFont(old);
  EndPaint(kPaintKey, 255);
}
