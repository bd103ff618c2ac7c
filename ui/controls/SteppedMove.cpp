#include "ui/controls/SteppedMove.h"

#include <cmath>

#include "engine/LogFile.h"

namespace {

// Cumulative offset after step i of count on one axis. Products are taken
// from integers in double precision, so an exact half stays exact before it
// is rounded away from zero.
std::int32_t Offset(std::int32_t d, std::int32_t i, std::int32_t count, StepCurve curve)
{
    const double n = count;
    switch (curve) {
    case StepCurve::kLinear:
        return static_cast<std::int32_t>(std::round(double(d) * i / n));
    case StepCurve::kLinearFromEnd:
        return d - static_cast<std::int32_t>(std::round(double(d) * (count - i) / n));
    case StepCurve::kAccel:
        return static_cast<std::int32_t>(std::round(double(d) * i * i / (n * n)));
    case StepCurve::kDecel:
        return d - static_cast<std::int32_t>(std::round(double(d) * (count - i) * (count - i) / (n * n)));
    case StepCurve::kTruncLinear:
        return static_cast<std::int32_t>(std::trunc(double(d) * i / n + 0.05));
    case StepCurve::kTruncAccel:
        return static_cast<std::int32_t>(std::trunc(double(i) * i / (n * n) * d + 0.5));
    case StepCurve::kTruncDecel:
        return d - static_cast<std::int32_t>(std::trunc(double(count - i) * (count - i) / (n * n) * d + 0.5));
    }
    return 0;
}

// The start of a glide: the end of the queued path when kept, else the
// present position with the path dropped.
GuiPoint GlideStart(GUI& gui, int keep)
{
    GuiPoint end;
    if (keep && gui.GetMoveTarget(&end) > 0)
        return end;
    gui.StopMove();
    return gui.GetPos();
}

} // namespace

std::int32_t LimitGlideSteps(std::int32_t count, const char* caller)
{
    if (count <= kMaxGlideSteps)
        return count;
    WriteLog(kLogToFile, "Gui => %s: %d frames cut to %d.", caller, count, kMaxGlideSteps);
    return kMaxGlideSteps;
}

std::vector<GuiPoint> SteppedMoveSteps(std::int32_t dx, std::int32_t dy, std::int32_t count, StepCurve xCurve,
                                       StepCurve yCurve)
{
    std::vector<GuiPoint> steps;
    count = LimitGlideSteps(count, "glide");
    if (count > 0)
        steps.reserve(static_cast<std::size_t>(count) + 1);
    GuiPoint last{0, 0};
    for (std::int32_t i = 1; i <= count; ++i) {
        const GuiPoint c{Offset(dx, i, count, xCurve), Offset(dy, i, count, yCurve)};
        steps.push_back({c.x - last.x, c.y - last.y});
        last = c;
    }
    steps.push_back({0, 0});
    return steps;
}

namespace {

// Steps 1 to 3 of every glide, then its steps. With byDirection (the thrown
// move) a target above the start switches to the rising curves.
int QueueGlide(GUI& gui, std::int32_t x, std::int32_t y, std::int32_t count, int keep, StepCurve xCurve,
               StepCurve yCurve, bool byDirection)
{
    if (count == 0)
        return 0;
    if (gui.GetPos() == GuiPoint{x, y}) {
        gui.AddMoveStep(0, 0);
        return 1;
    }
    const GuiPoint start = GlideStart(gui, keep);
    if (byDirection && y < start.y) {
        xCurve = StepCurve::kLinearFromEnd;
        yCurve = StepCurve::kDecel;
    }
    for (const GuiPoint& s : SteppedMoveSteps(x - start.x, y - start.y, count, xCurve, yCurve))
        gui.AddMoveStep(s.x, s.y);
    return 1;
}

} // namespace

int QueueSteppedMove(GUI& gui, std::int32_t x, std::int32_t y, std::int32_t count, int keep, StepCurve xCurve,
                     StepCurve yCurve)
{
    return QueueGlide(gui, x, y, count, keep, xCurve, yCurve, false);
}

int QueueParabolicMove(GUI& gui, std::int32_t x, std::int32_t y, std::int32_t count, int keep)
{
    return QueueGlide(gui, x, y, count, keep, StepCurve::kLinear, StepCurve::kAccel, true);
}
