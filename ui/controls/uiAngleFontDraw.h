#pragma once
// One line of painted text turned in one of four directions; the control
// sizes itself to the text. Directions: 0 reads downward, 1 left to right,
// 2 upward, 3 upside down. Text longer than 29 bytes is cut at a character
// boundary.
#include <array>
#include <cstdint>
#include <memory>

#include "engine/graphics/Color32.h"
#include "engine/graphics/FontTypes.h"
#include "platform/PaintFont.h"
#include "ui/controls/uiPaintCtrl.h"

class uiAngleFontDraw : public uiPaintCtrl {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr size_t kTextBytes = 30;  // with the terminator
  static constexpr int32_t kDirections = 4;

  uiAngleFontDraw();
  ~uiAngleFontDraw() override;
  const RuntimeClass* GetRuntimeClass() const override;
  int OnCreate(int32_t width, int32_t height) override;

  virtual void SetText(const char* text);
  void SetTextColor(Color32 colour);
  // Directions outside 0 to 3 are refused and change nothing; answers the
  // previous direction.
  int32_t SetDirection(int32_t direction);
  void Redraw();

  const char* GetText() const { return text_; }
  Color32 GetTextColor() const { return colour_; }
  int32_t GetDirection() const { return direction_; }
  const LogFont& GetFontDescription() const { return description_; }
  // Font by index: 0 turned 180 degrees, 1 turned 90, 2 upright, 3 turned 270.
  platform::PaintFont* GetFont(int index) const;

 private:
  LogFont description_;
  char text_[kTextBytes] = {};
  Color32 colour_ = 0xFFFFFFFF;
  int32_t direction_ = 0;
  std::array<std::unique_ptr<platform::PaintFont>, 4> fonts_;
};
