#pragma once
// A text label with a per-frame alpha ramp and glides along precomputed
// per-frame steps: each tick takes one ramp value as the text colour's alpha
// and one move step. Changing the alpha never lays the text out again.
#include <cstdint>
#include <vector>

#include "engine/gui/uiTextCtrl.h"

class uiTextCtrlEx : public uiTextCtrl {
 public:
  static const RuntimeClass kRuntimeClass;

  uiTextCtrlEx();
  ~uiTextCtrlEx() override;
  const RuntimeClass* GetRuntimeClass() const override;
  // Glides to (x, y) relative to the parent in the given number of steps
  // (the truncating curves of SteppedMove.h), then one (0, 0) step; 0 for
  // steps = 0.
  int MoveTo(int32_t x, int32_t y, int32_t steps, int keep) override;
  int MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) override;
  int MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) override;
  int OnTick(float elapsed) override;

  // max(total, fadeIn + fadeOut) values: fadeIn rising from 0, 255 for the
  // rest, fadeOut falling; each count cut to the longest glide.
  int SetAlphaRamp(int32_t total, int32_t fadeIn, int32_t fadeOut);
  // Ramp values not used yet.
  size_t GetRampLeft() const { return ramp_.size() - rampNext_; }

 private:
  // Consumed front first through rampNext_; the storage is kept for reuse.
  std::vector<uint8_t> ramp_;
  size_t rampNext_ = 0;
};
