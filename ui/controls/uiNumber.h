#pragma once
// An integer drawn with images: ten digit sprites cut from one digit strip.
// The strip holds one or more styles of twelve frames each: the digits 0-9,
// then a plus and a minus sign.
#include <cstdint>

#include "engine/gui/GUI.h"

class uiNumber : public GUI {
 public:
  static const RuntimeClass kRuntimeClass;
  static constexpr int kSpriteCount = 10;
  static constexpr int32_t kFramesPerStyle = 12;
  static constexpr int32_t kPlusFrame = 10, kMinusFrame = 11;

  uiNumber();
  ~uiNumber() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Only re-places the sprites; the children are not told of the new size.
  void OnSize(int32_t width, int32_t height) override;
  // The sprites' notifications end here.
  int OnChildNotify(GUI* sender, uint32_t code, uintptr_t wparam, intptr_t lparam) override;

  // Makes the sprites not made yet from the strip; 0 when one fails.
  int CreateDigits(const char* strip);
  // Shows the value in the given style; 0 (nothing changes) when it is out
  // of range: signed mode takes -999999999..999999999, unsigned mode 0 and up.
  int SetNumber(int32_t value, uint8_t signedMode, int32_t style);
  // Places the sprites for the alignment and answers the shown width.
  int32_t Arrange();

  // 0 digits run right of the origin, 1 centred on it, others end at it.
  int32_t GetAlign() const { return align_; }
  void SetAlign(int32_t align) { align_ = align; }
  GUI* GetSprite(int index) const { return index >= 0 && index < kSpriteCount ? sprites_[index] : nullptr; }

 private:
  void ShowSprite(int index, uint32_t frame);

  GUI* sprites_[kSpriteCount] = {};
  int32_t align_ = 0;
};
