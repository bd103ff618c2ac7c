// Stepped moves: a glide is a path of per-frame steps, one applied per tick.
#include <cmath>

#include "engine/gui/GUI.h"

namespace {

// Moves a GUI over several ticks by keeping a queue of relative steps in its properties. The glide
// calls share one routine that works out even, growing or shrinking steps in advance;
// ApplyMoveStep then takes one from the front per call and reports the end when the queue runs
// empty. Because steps are offsets, the target is the current position plus the sum of what is
// still queued.
enum GlideMode { kLinear, kAccel, kDecel };

}  // namespace

void GUI::AddMoveStep(int32_t dx, int32_t dy) { props_->movePath.emplace_back(dx, dy); }
void GUI::PushMoveStep(int32_t dx, int32_t dy) { props_->movePath.emplace_front(dx, dy); }

int GUI::GetMoveTarget(GuiPoint* out) const {
  GuiPoint p{props_->x, props_->y};
  for (const auto& [dx, dy] : props_->movePath) {
    p.x += dx;
    p.y += dy;
  }
  if (out) *out = p;
  return static_cast<int>(props_->movePath.size());
}

int GUI::QueueGlide(int32_t x, int32_t y, int32_t steps, int keep, int mode) {
  if (steps == 0) return 0;
  if (x == props_->x && y == props_->y) {
    AddMoveStep(0, 0);
    return 1;
  }
  if (!keep) StopMove();
  // Steps still queued count here: the new path starts where they end, not at the present
  // position.
  GuiPoint start;
  GetMoveTarget(&start);
  const int32_t dx = x - start.x, dy = y - start.y, n = steps;
  if (mode == kLinear) {
    if (n > 0) {
      for (int32_t i = 0; i < n; ++i) AddMoveStep(dx / n, dy / n);
      // Division truncates toward zero, so the rest becomes one more step: dx = 10 over 4 gives 2,
      // 2, 2, 2 and then 2.
      if (dx % n || dy % n) AddMoveStep(dx % n, dy % n);
    }
  } else {
    // Step i is i * k, which leaves about 1 / n of the way over: for dx = 100 and n = 10, k is 2,
    // steps 2 to 18 sum to 90 and the shortfall step adds 10.
    const float kx = static_cast<float>(2.0 * dx / (static_cast<double>(n) * n));
    const float ky = static_cast<float>(2.0 * dy / (static_cast<double>(n) * n));
    auto step = [&](int32_t i) {
      return std::pair<int32_t, int32_t>{static_cast<int32_t>(std::trunc(static_cast<double>(i) * kx)),
                                         static_cast<int32_t>(std::trunc(static_cast<double>(i) * ky))};
    };
    int32_t sx = 0, sy = 0;
    for (int32_t i = 1; i < n; ++i) {
      sx += step(i).first;
      sy += step(i).second;
    }
    const bool shortfall = sx != dx || sy != dy;
    if (mode == kAccel) {
      for (int32_t i = 1; i < n; ++i) AddMoveStep(step(i).first, step(i).second);
      if (shortfall) AddMoveStep(dx - sx, dy - sy);
    } else {
      if (shortfall) AddMoveStep(dx - sx, dy - sy);
      for (int32_t i = n - 1; i >= 1; --i) AddMoveStep(step(i).first, step(i).second);
    }
  }
  // Takes a tick without moving, so OnMoveEnd comes one step after arrival.
  AddMoveStep(0, 0);
  return 1;
}

int GUI::MoveTo(int32_t x, int32_t y, int32_t steps, int keep) { return QueueGlide(x, y, steps, keep, kLinear); }
int GUI::MoveToAccel(int32_t x, int32_t y, int32_t steps, int keep) { return QueueGlide(x, y, steps, keep, kAccel); }
int GUI::MoveToDecel(int32_t x, int32_t y, int32_t steps, int keep) { return QueueGlide(x, y, steps, keep, kDecel); }

void GUI::ApplyMoveStep() {
  if (props_->movePath.empty()) return;
  // Copied, not referenced, because pop_front destroys the element.
  auto [dx, dy] = props_->movePath.front();
  props_->movePath.pop_front();
  if (dx || dy) SetPos(props_->x + dx, props_->y + dy);
  if (props_->movePath.empty()) OnMoveEnd();
}
