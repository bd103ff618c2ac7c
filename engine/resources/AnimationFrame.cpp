/*
 * Stores the attributes of one frame. Names are copied into fixed arrays inside the frame, so the
 * caller's text need not outlive the call; the numeric setters go through Exchange, which stores
 * the new value and answers the old one.
 */
#include "engine/resources/AnimationFrame.h"

#include <cstring>

namespace {

// Copies at most 63 bytes, never ending inside a double-byte character.
void CopyName(char (&target)[AnimationFrame::kNameSize], const char* text) {
  size_t n = 0;
  if (text) {
    while (text[n] != 0) {
      const bool lead = static_cast<unsigned char>(text[n]) >= 0x81 && static_cast<unsigned char>(text[n]) <= 0xFE;
      // A lead byte just before the terminator counts as one byte, so the loop cannot step over
      // the end of the text.
      const size_t width = (lead && text[n + 1] != 0) ? 2 : 1;
      // After 62 bytes a double-byte character would need 64, above the limit of 63, so the name
      // ends at 62.
      if (n + width > AnimationFrame::kNameSize - 1) break;
      n += width;
    }
    std::memcpy(target, text, n);
  }
  target[n] = 0;
}

template <typename T>
T Exchange(T& field, T value) {
  T previous = field;
  field = value;
  return previous;
}

}  // namespace

void AnimationFrame::SetKeyword(const char* text) { CopyName(keyword_, text); }
void AnimationFrame::SetTexture(const char* name) { CopyName(texture_, name); }
void AnimationFrame::SetEffect(const char* name) { CopyName(effect_, name); }

int32_t AnimationFrame::SetDelay(int32_t delay) { return Exchange(delay_, delay); }
int32_t AnimationFrame::SetBlendMode(int32_t mode) { return Exchange(blendMode_, mode); }
int32_t AnimationFrame::SetOffsetX(int32_t x) { return Exchange(offsetX_, x); }
int32_t AnimationFrame::SetOffsetY(int32_t y) { return Exchange(offsetY_, y); }
uint8_t AnimationFrame::SetAlpha(uint8_t alpha) { return Exchange(alpha_, alpha); }

int AnimationFrame::SetRect(int32_t x, int32_t y, int32_t width, int32_t height) {
  if (width == 0 || height == 0) return 0;
  rectX_ = x;
  rectY_ = y;
  rectWidth_ = width;
  rectHeight_ = height;
  return 1;
}
