#pragma once
// Painted text with a one-pixel outline: the text is drawn eight times in the
// border colour, moved one pixel in every direction, then once in the text
// colour. Text longer than 255 bytes is cut at a character boundary. The
// border colour starts as the key colour, so an outline shows only once
// SetColors has given it another colour.
#include <cstdint>
#include <memory>

#include "engine/graphics/Color32.h"
#include "platform/PaintCanvas.h"
#include "ui/controls/uiPaintCtrl.h"

class uiBorderFontDraw : public uiPaintCtrl {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr size_t kTextBytes = 256;  // with the terminator
  static constexpr uint32_t kDefaultFormat = platform::kPaintLeft | platform::kPaintVCenter | platform::kPaintSingleLine;

  uiBorderFontDraw();
  // Starts with the given font instead of making its own (it may be shared).
  explicit uiBorderFontDraw(std::shared_ptr<platform::PaintFont> font);
  ~uiBorderFontDraw() override;
  const RuntimeClass* GetRuntimeClass() const override;
  void OnSize(int32_t width, int32_t height) override;

  virtual void SetText(const char* text, uint32_t format, int32_t x, int32_t y);
  virtual void Redraw();
  void SetColors(Color32 text, Color32 border);
  // Replaces the font; the control owns it. A null font is refused.
  void SetFont(std::unique_ptr<platform::PaintFont> font);
  // Builds the font from a face name and a pixel height; false when no font
  // could be made (the current one stays).
  bool SetFontFace(const char* faceGbk, int32_t height);

  const char* GetText() const { return text_; }
  uint32_t GetFormat() const { return format_; }
  Color32 GetTextColor() const { return textColour_; }
  Color32 GetBorderColor() const { return borderColour_; }
  platform::PaintFont* GetFont() const { return font_.get(); }
  // Where the drawn text ends, its outline included, from the control's
  // left edge (the text is not cut at the control's edge here; blanks at
  // its end show nothing); 0 without a text to show, a font or a canvas to
  // measure on.
  int32_t GetTextRight() const;

 private:
  uint32_t format_ = kDefaultFormat;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  char text_[kTextBytes] = {};
  Color32 borderColour_ = 0xFF010101;
  Color32 textColour_ = 0xFFFFFFFF;
  std::shared_ptr<platform::PaintFont> font_;
};
