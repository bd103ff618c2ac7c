#include "ui/controls/uiTextCtrlEx.h"

#include <cmath>

const RuntimeClass uiTextCtrlEx::kRuntimeClass = {"uiTextCtrlEx", sizeof(uiTextCtrlEx), &uiTextCtrl::kRuntimeClass};

uiTextCtrlEx::uiTextCtrlEx() = default;
uiTextCtrlEx::~uiTextCtrlEx() = default;

const RuntimeClass* uiTextCtrlEx::GetRuntimeClass() const { return &kRuntimeClass; }

int uiTextCtrlEx::SetAlphaRamp(int32_t total, int32_t fadeIn, int32_t fadeOut) {
  ramp_.clear();
  rampNext_ = 0;
  for (int32_t i = 0; i < fadeIn; ++i) ramp_.push_back(static_cast<uint8_t>(std::trunc(i * 255.0 / fadeIn)));
  for (int64_t i = static_cast<int64_t>(total) - fadeIn - fadeOut; i > 0; --i) ramp_.push_back(255);
  for (int32_t i = 0; i < fadeOut; ++i)
    ramp_.push_back(static_cast<uint8_t>(std::trunc(255.0 - i * 255.0 / fadeOut)));
  return 1;
}

namespace {

// Offset from the start after step k of n along one axis of distance d.
int32_t LinearOffset(int64_t k, int64_t n, int32_t d) {
  return static_cast<int32_t>(std::trunc(static_cast<double>(k) * d / static_cast<double>(n) + 0.05));
}
int32_t AccelOffset(int64_t k, int64_t n, int32_t d) {
  const double t = static_cast<double>(k) / static_cast<double>(n);
  return static_cast<int32_t>(std::trunc(t * t * d + 0.5));
}
int32_t DecelOffset(int64_t k, int64_t n, int32_t d) { return d - AccelOffset(n - k, n, d); }

}  // namespace

int uiTextCtrlEx::QueueSteps(int32_t x, int32_t y, int32_t steps, int keep, Glide kind) {
  if (steps == 0) return 0;
  if (!keep) StopMove();
  GuiPoint start;
  GetMoveTarget(&start);
  if (x == start.x && y == start.y) {
    AddMoveStep(0, 0);
    return 1;
  }
  const int32_t dx = x - start.x, dy = y - start.y;
  auto offset = [kind](int64_t k, int64_t n, int32_t d) {
    switch (kind) {
      case Glide::kAccel:
        return AccelOffset(k, n, d);
      case Glide::kDecel:
        return DecelOffset(k, n, d);
      default:
        return LinearOffset(k, n, d);
    }
  };
  int32_t lastX = 0, lastY = 0;
  for (int64_t k = 1; k <= steps; ++k) {
    const int32_t ox = offset(k, steps, dx), oy = offset(k, steps, dy);
    AddMoveStep(ox - lastX, oy - lastY);
    lastX = ox;
    lastY = oy;
  }
  AddMoveStep(0, 0);
  return 1;
}

int uiTextCtrlEx::MoveTo(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteps(x, y, steps, keep, Glide::kLinear);
}
int uiTextCtrlEx::MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteps(x, y, steps, keep, Glide::kAccel);
}
int uiTextCtrlEx::MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) {
  return QueueSteps(x, y, steps, keep, Glide::kDecel);
}

int uiTextCtrlEx::OnTick(float elapsed) {
  if (rampNext_ < ramp_.size()) {
    const uint32_t alpha = ramp_[rampNext_++];
    SetTextColor((GetTextColor() & 0x00FFFFFFu) | alpha << 24);
  }
  Invalidate(nullptr, 0);
  return GUI::OnTick(elapsed);
}
