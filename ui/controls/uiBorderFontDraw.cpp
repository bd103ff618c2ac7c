/*
 * Paints outlined text onto the control's own canvas. SetText, SetColors and OnSize end in Redraw,
 * which repaints the whole control between BeginPaint and EndPaint. SetFont and SetFontFace only
 * swap font_, so a new font shows at the next Redraw.
 */
#include "ui/controls/uiBorderFontDraw.h"

#include <cstring>

const RuntimeClass uiBorderFontDraw::kRuntimeClass = {"uiBorderFontDraw", sizeof(uiBorderFontDraw),
                                                      &uiPaintCtrl::kRuntimeClass};

uiBorderFontDraw::uiBorderFontDraw() { SetFontFace("宋体", 12); }

uiBorderFontDraw::uiBorderFontDraw(std::shared_ptr<platform::PaintFont> font) : font_(std::move(font)) {}

uiBorderFontDraw::~uiBorderFontDraw() = default;

const RuntimeClass* uiBorderFontDraw::GetRuntimeClass() const { return &kRuntimeClass; }

void uiBorderFontDraw::OnSize(int32_t width, int32_t height) {
  uiPaintCtrl::OnSize(width, height);
  Redraw();
}

void uiBorderFontDraw::SetText(const char* text, uint32_t format, int32_t x, int32_t y) {
  CopyText(text_, sizeof text_, text);
  format_ = format;
  offsetX_ = x;
  offsetY_ = y;
  Redraw();
}

void uiBorderFontDraw::SetColors(Color32 text, Color32 border) {
  textColour_ = text;
  borderColour_ = border;
  Redraw();
}

void uiBorderFontDraw::SetFont(std::unique_ptr<platform::PaintFont> font) {
  if (font) font_ = std::move(font);
}

bool uiBorderFontDraw::SetFontFace(const char* faceGbk, int32_t height) {
  platform::FontRequest request;
  request.faceGbk = faceGbk;
  request.height = height;
  request.weight = 400;
  auto font = platform::PaintFont::Create(request, 0);
  if (!font) return false;
  font_ = std::move(font);
  return true;
}

int32_t uiBorderFontDraw::GetTextRight() const {
  platform::PaintCanvas* canvas = GetPaintCanvas();
  if (!text_[0] || !canvas || !font_) return 0;
  // Blanks at the end take their place in the line but show nothing.
  int32_t inked = static_cast<int32_t>(std::strlen(text_));
  while (inked > 0 && text_[inked - 1] == ' ') --inked;
  if (inked == 0) return 0;
  // The font is selected for the measuring only; the canvas gets its previous one back afterwards.
  platform::PaintFont* old = canvas->SelectFont(font_.get());
  const int32_t width = canvas->TextWidth(text_, -1), inkedWidth = canvas->TextWidth(text_, inked);
  canvas->SelectFont(old);
  // left counts the full width, trailing blanks included. In a control 100 wide, centred text 40
  // wide with 36 inked starts at 30; with offsetX_ 0 the answer is 30 + 36 + 1 = 67, the 1 being
  // the outline's right column.
  int32_t left = 0;
  if (format_ & platform::kPaintCenter)
    left = (GetWidth() - width) / 2;
  else if (format_ & platform::kPaintRight)
    left = GetWidth() - width;
  return offsetX_ + left + inkedWidth + 1;
}

void uiBorderFontDraw::Redraw() {
  BeginPaint(kPaintKey, 255);
  platform::PaintCanvas* canvas = GetPaintCanvas();
  if (text_[0] && canvas && font_) {
    platform::PaintFont* old = canvas->SelectFont(font_.get());
    const int32_t w = GetWidth(), h = GetHeight();
    auto drawAt = [&](int32_t dx, int32_t dy) {
      // Both edges of the rectangle move by the same amount, so the alignment in format_ is
      // unchanged and the text shifts by exactly dx, dy.
      canvas->DrawText(text_, -1, platform::PaintRect{dx, dy, w + dx, h + dy}, format_);
    };
    static constexpr int32_t kAround[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    // The mask drops the top byte: 0xFF010101 becomes 0x010101. The border passes must come before
    // the text pass, or the outline would cover the letters.
    canvas->SetTextColor(borderColour_ & 0xFFFFFF);
    for (const auto& d : kAround) drawAt(offsetX_ + d[0], offsetY_ + d[1]);
    canvas->SetTextColor(textColour_ & 0xFFFFFF);
    drawAt(offsetX_, offsetY_);
    canvas->SelectFont(old);
  }
  EndPaint(kPaintKey, 255);
}
