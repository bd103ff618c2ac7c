/*
 * Fades a text label and queues its glides. SetAlphaRamp works out the alpha values in advance,
 * replacing what is left of an earlier ramp, and OnTick uses one per call. Once they run out, the
 * colour keeps the last alpha. The move methods differ only in the curve they hand to
 * QueueSteppedMove.
 */
#include "ui/controls/uiTextCtrlEx.h"

#include <cmath>

#include "ui/controls/SteppedMove.h"

const RuntimeClass uiTextCtrlEx::kRuntimeClass = {"uiTextCtrlEx", sizeof(uiTextCtrlEx), &uiTextCtrl::kRuntimeClass};

uiTextCtrlEx::uiTextCtrlEx() = default;
uiTextCtrlEx::~uiTextCtrlEx() = default;

const RuntimeClass* uiTextCtrlEx::GetRuntimeClass() const { return &kRuntimeClass; }

int uiTextCtrlEx::SetAlphaRamp(int32_t total, int32_t fadeIn, int32_t fadeOut) {
  // Counts come from layouts: each is cut to the longest glide.
  total = LimitGlideSteps(total, "uiTextCtrlEx");
  fadeIn = LimitGlideSteps(fadeIn, "uiTextCtrlEx");
  fadeOut = LimitGlideSteps(fadeOut, "uiTextCtrlEx");
  ramp_.clear();
  rampNext_ = 0;
  // Stops short of 255: a fadeIn of 4 gives 0, 63, 127, 191.
  for (int32_t i = 0; i < fadeIn; ++i) ramp_.push_back(static_cast<uint8_t>(std::trunc(i * 255.0 / fadeIn)));
  // Adds nothing when the two fades already fill or exceed total.
  for (int64_t i = static_cast<int64_t>(total) - fadeIn - fadeOut; i > 0; --i) ramp_.push_back(255);
  // Starts at 255 and does not reach 0: a fadeOut of 4 gives 255, 191, 127, 63.
  for (int32_t i = 0; i < fadeOut; ++i)
    ramp_.push_back(static_cast<uint8_t>(std::trunc(255.0 - i * 255.0 / fadeOut)));
  return 1;
}

int uiTextCtrlEx::MoveTo(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kTruncLinear, StepCurve::kTruncLinear);
}
int uiTextCtrlEx::MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kTruncAccel, StepCurve::kTruncAccel);
}
int uiTextCtrlEx::MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteppedMove(*this, x, y, steps, keep, StepCurve::kTruncDecel, StepCurve::kTruncDecel);
}

int uiTextCtrlEx::OnTick(float elapsed) {
  if (rampNext_ < ramp_.size()) {
    const uint32_t alpha = ramp_[rampNext_++];
    // Alpha is the top byte; the mask keeps the colour below it.
    SetTextColor((GetTextColor() & 0x00FFFFFFu) | alpha << 24);
  }
  Invalidate(nullptr, 0);
  return GUI::OnTick(elapsed);
}
