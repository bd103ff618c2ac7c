#pragma once
// A skin layer of a card (selection, drag overlay, hover glow) whose bound
// animation is drawn at an alpha that a per-frame step carries between a
// minimum and a maximum. It has no run-time class of its own: kind tests
// see uiStyleCtrl.
//
// The step is never reset by the ramp: the layer keeps stepping and stays
// at its bound, so ShowMax and ShowMin only have to set the direction.
#include <cstdint>

#include "engine/gui/uiStyleCtrl.h"

class AlphaRampLayer : public uiStyleCtrl {
 public:
  explicit AlphaRampLayer(uint8_t alpha) : alpha_(alpha) {}

  // The default answer, then the bound animation gets the layer's alpha.
  int OnCreate(int32_t width, int32_t height) override;
  // One ramp step, then the GUI default tick.
  int OnTick(float elapsed) override;

  // Maximum := the larger, minimum := the smaller.
  void SetRange(uint8_t a, uint8_t b);
  void SetSteps(int32_t rising, int32_t falling) {
    rising_ = rising;
    falling_ = falling;
  }
  // Immediate: alpha := maximum (minimum) at once and the ramp stops;
  // otherwise the ramp starts rising (falling).
  void ShowMax(int immediate);
  void ShowMin(int immediate);
  // Alpha := value at once, ramp stopped.
  void SetAlphaNow(uint8_t value);

  uint8_t GetAlpha() const { return alpha_; }
  uint8_t GetMax() const { return max_; }
  uint8_t GetMin() const { return min_; }
  int32_t GetStep() const { return step_; }

 private:
  void Apply(uint8_t value);
  // To the bound at once, or ramping towards it with the step.
  void Head(uint8_t bound, int32_t step, int immediate);

  uint8_t alpha_;
  uint8_t max_ = 255;
  uint8_t min_ = 0;
  int32_t step_ = 0;
  int32_t rising_ = 30;
  int32_t falling_ = -30;
};
