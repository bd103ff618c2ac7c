/*
 * Counts a number of seconds down, driven by the control's tick. Start loads the count and arms a
 * one-second timer; OnTick calls Step when that timer has expired, and Step lowers the count,
 * sends the warning and end notifications and arms the timer again.
 */
#include "ui/controls/uiMahClock.h"

#include "platform/Clock.h"

namespace {

constexpr uint32_t kStepMs = 1000;

}  // namespace

const RuntimeClass uiMahClock::kRuntimeClass = {"uiMahClock", sizeof(uiMahClock), &GUI::kRuntimeClass};

uiMahClock::uiMahClock() = default;
uiMahClock::~uiMahClock() = default;

const RuntimeClass* uiMahClock::GetRuntimeClass() const { return &kRuntimeClass; }

void uiMahClock::Reset() {
  startSeconds_ = remaining_ = 0;
  id_ = 0;
  running_ = paused_ = 0;
  step_.Stop();
  warningSound_.clear();
  threshold_ = kDefaultThreshold;
}

void uiMahClock::Start(uint32_t seconds, int32_t id) {
  startSeconds_ = remaining_ = seconds;
  id_ = id;
  ShowSeconds(seconds);
  step_.Start(platform::TickCount(), kStepMs);
  running_ = 1;
  Show(1);
}

void uiMahClock::Stop() {
  Reset();
  Show(0);
}

// With a start at 7 and a threshold of 5, the first step leaves 6 silently and 5 down to 0 each
// warn, so the last step sends both the warning and the end.
void uiMahClock::Step() {
  // A count that is already 0 (a start at 0) ends here instead of wrapping
  // around to 2^32 - 1.
  if (remaining_ > 0) {
    --remaining_;
    if (remaining_ <= threshold_) {
      SendNotify(kNotifyClockWarning, static_cast<uintptr_t>(id_), static_cast<intptr_t>(remaining_));
      if (!warningSound_.empty()) PlayEffect(warningSound_.c_str(), 100, 0, 1.0f, 0);
    }
  }
  // Timed from this tick, so a late tick delays the later steps instead of causing two in a row.
  step_.Start(platform::TickCount(), kStepMs);
  if (remaining_ == 0) {
    SendNotify(kNotifyClockEnd, static_cast<uintptr_t>(id_), 0);
    Invalidate(nullptr, 1);
    running_ = 0;
    id_ = 0;
  }
  ShowSeconds(remaining_);
}

int uiMahClock::OnTick(float elapsed) {
  if (running_ == 1 && !paused_ && step_.IsExpired(platform::TickCount())) Step();
  return GUI::OnTick(elapsed);
}
