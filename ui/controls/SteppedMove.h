#pragma once

#include <cstdint>
#include <vector>

#include "engine/gui/GUI.h"

// The stepped glides shared by GUIEx and the card: a move of d pixels per
// axis in count frames is a list of relative steps c(i) - c(i-1), where c(i)
// is the cumulative offset after frame i (t = i / count, r() rounds halves
// away from zero), then one (0, 0) end step:
//
//   kLinear         r(d t)              even steps
//   kLinearFromEnd  d - r(d (1 - t))    even steps, rounded from the end
//   kAccel          r(d t^2)            slow, then fast
//   kDecel          d - r(d (1 - t)^2)  fast, then slow
//
// So c(count) is exactly d and the glide ends where it was aimed. The moving
// text's message controls glide on curves truncated toward zero instead
// (trunc() after a bias), so a linear glide to a negative d ends one pixel
// short of it:
//
//   kTruncLinear    trunc(d t + 0.05)
//   kTruncAccel     trunc(d t^2 + 0.5)
//   kTruncDecel     d - trunc(d (1 - t)^2 + 0.5)
enum class StepCurve { kLinear, kLinearFromEnd, kAccel, kDecel, kTruncLinear, kTruncAccel, kTruncDecel };

// The most frames a glide or an effect is precomputed for (over half an hour
// at 30 frames a second). Counts come from layouts and commands: a larger one
// is cut to this with a log line rather than queueing gigabytes.
inline constexpr std::int32_t kMaxGlideSteps = 65535;

// count cut to kMaxGlideSteps, logged under the caller's name when cut.
std::int32_t LimitGlideSteps(std::int32_t count, const char* caller);

// The relative steps of a glide by (dx, dy): count entries (none for a
// count below 1), then the (0, 0) end step.
std::vector<GuiPoint> SteppedMoveSteps(std::int32_t dx, std::int32_t dy, std::int32_t count, StepCurve xCurve,
                                       StepCurve yCurve);

// Queues a glide of gui to (x, y), parent coordinates, and answers 1; with
// count 0 it answers 0 and queues nothing. A target equal to the present
// position appends one (0, 0) step. With keep set and steps queued the glide
// continues from the end of the queued path; otherwise the path is dropped
// and it starts from the present position.
int QueueSteppedMove(GUI& gui, std::int32_t x, std::int32_t y, std::int32_t count, int keep, StepCurve xCurve,
                     StepCurve yCurve);

// The thrown move of GUIEx::MoveParabolic: x even and y accelerating when
// the target is level or lower, x even from the end and y decelerating when
// it is higher than the start.
int QueueParabolicMove(GUI& gui, std::int32_t x, std::int32_t y, std::int32_t count, int keep);
