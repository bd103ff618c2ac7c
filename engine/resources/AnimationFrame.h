#pragma once
// One frame of an animate resource: which texture rectangle to draw, where,
// how, for how long, and which effect to play when it is shown.

#include <cstdint>

class AnimationFrame {
 public:
  static constexpr int kNameSize = 64;  // 63 characters and the terminator

  virtual ~AnimationFrame() = default;

  // Null stores the empty text; longer texts keep their first 63 bytes
  // without splitting a double-byte character.
  void SetKeyword(const char* text);
  const char* GetKeyword() const { return keyword_; }
  bool HasKeyword() const { return keyword_[0] != 0; }

  int32_t SetDelay(int32_t delay);
  int32_t GetDelay() const { return delay_; }
  int32_t SetBlendMode(int32_t mode);
  int32_t GetBlendMode() const { return blendMode_; }
  int32_t SetOffsetX(int32_t x);
  int32_t GetOffsetX() const { return offsetX_; }
  int32_t SetOffsetY(int32_t y);
  int32_t GetOffsetY() const { return offsetY_; }

  void SetTexture(const char* name);
  const char* GetTexture() const { return texture_; }
  bool HasTexture() const { return texture_[0] != 0; }

  // Refused (0, nothing stored) when the width or the height is 0.
  int SetRect(int32_t x, int32_t y, int32_t width, int32_t height);
  int32_t GetRectX() const { return rectX_; }
  int32_t GetRectY() const { return rectY_; }
  int32_t GetRectWidth() const { return rectWidth_; }
  int32_t GetRectHeight() const { return rectHeight_; }

  uint8_t SetAlpha(uint8_t alpha);
  uint8_t GetAlpha() const { return alpha_; }

  void SetEffect(const char* name);
  const char* GetEffect() const { return effect_; }
  bool HasEffect() const { return effect_[0] != 0; }

 private:
  char keyword_[kNameSize] = {};
  int32_t delay_ = 0;
  int32_t blendMode_ = 0;
  int32_t offsetX_ = 0;
  int32_t offsetY_ = 0;
  char texture_[kNameSize] = {};
  int32_t rectX_ = 0;
  int32_t rectY_ = 0;
  int32_t rectWidth_ = 0;
  int32_t rectHeight_ = 0;
  uint8_t alpha_ = 0;
  char effect_[kNameSize] = {};
};
