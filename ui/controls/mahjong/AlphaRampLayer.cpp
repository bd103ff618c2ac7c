/*
 * Moves a layer's alpha by one step per tick and hands changes to its bound animation. ShowMax and
 * ShowMin go through Head, which either sets the step for OnTick or jumps to the bound and stops
 * the ramp.
 */
#include "ui/controls/mahjong/AlphaRampLayer.h"

int AlphaRampLayer::OnCreate(int32_t width, int32_t height) {
  const int answer = uiStyleCtrl::OnCreate(width, height);
  SetAnimationAlpha(alpha_, 0, -1);
  return answer;
}

int AlphaRampLayer::OnTick(float elapsed) {
  if (step_ != 0) {
    // Held in 32 bits so a sum past 255 is noticed: 240 + 30 is 270, so max_ is taken.
    int32_t next = alpha_;
    if (step_ < 0)
      next = alpha_ > -step_ ? alpha_ + step_ : min_;
    else
      next = alpha_ + step_ < max_ ? alpha_ + step_ : max_;
    if (next != alpha_) Apply(static_cast<uint8_t>(next));
  }
  return uiStyleCtrl::OnTick(elapsed);
}

void AlphaRampLayer::SetRange(uint8_t a, uint8_t b) {
  max_ = a > b ? a : b;
  min_ = a > b ? b : a;
}

void AlphaRampLayer::ShowMax(int immediate) { Head(max_, rising_, immediate); }

void AlphaRampLayer::ShowMin(int immediate) { Head(min_, falling_, immediate); }

void AlphaRampLayer::Head(uint8_t bound, int32_t step, int immediate) {
  if (immediate)
    SetAlphaNow(bound);
  else
    step_ = step;
}

void AlphaRampLayer::SetAlphaNow(uint8_t value) {
  step_ = 0;
  Apply(value);
}

void AlphaRampLayer::Apply(uint8_t value) {
  alpha_ = value;
  SetAnimationAlpha(value, 0, -1);
}
