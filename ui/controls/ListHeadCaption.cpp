#include "ui/controls/ListHeadCaption.h"

namespace {

// Held weakly, so the font lives exactly as long as some caption holds it.
std::weak_ptr<platform::PaintFont>& FontSlot() {
  static std::weak_ptr<platform::PaintFont> slot;
  return slot;
}

std::shared_ptr<platform::PaintFont> TakeFont() {
  std::shared_ptr<platform::PaintFont> font = FontSlot().lock();
  if (font) return font;
  platform::FontRequest request;
  request.faceGbk = "宋体";
  request.height = 12;
  request.weight = 400;
  font = platform::PaintFont::Create(request, 0);
  FontSlot() = font;
  return font;
}

}  // namespace

ListHeadCaption::ListHeadCaption() : uiBorderFontDraw(TakeFont()) {}

ListHeadCaption::~ListHeadCaption() = default;

std::shared_ptr<platform::PaintFont> ListHeadCaption::SharedFont() { return FontSlot().lock(); }
