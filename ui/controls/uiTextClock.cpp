/*
 * Runs a clock inside a text label, driven by the frame tick. Start sets the time and arms a
 * one-second timer. While the clock runs, OnTick polls that timer, and Step moves the time by one
 * second and rewrites the text. Stop also hides the label, and Start makes no Show call to undo
 * that.
 */
#include "ui/controls/uiTextClock.h"

#include "engine/gui/DbcsChars.h"
#include "platform/Clock.h"

namespace {

constexpr uint32_t kStepMs = 1000;

}  // namespace
#include "ui/controls/FormatStatic.h"

const RuntimeClass uiTextClock::kRuntimeClass = {"uiTextClock", sizeof(uiTextClock), &GUI::kRuntimeClass};

uiTextClock::uiTextClock() = default;
uiTextClock::~uiTextClock() = default;

const RuntimeClass* uiTextClock::GetRuntimeClass() const { return &kRuntimeClass; }

void uiTextClock::SetPrefix(const char* text) {
  const char* end = text ? text : "";
  while (*end) {
    const char* next = NextDbcsChar(end);
    // A character that would end past the limit is left out whole, so none is split.
    if (static_cast<size_t>(next - text) > kPrefixLimit) break;
    end = next;
  }
  prefix_.assign(text ? text : "", text ? static_cast<size_t>(end - text) : 0);
}

void uiTextClock::ShowTime() {
  SetText(FormatStatic("%s%02d:%02d:%02d", prefix_.c_str(), hours_, minutes_, seconds_), 0);
}

void uiTextClock::Start(int32_t hours, int32_t minutes, int32_t seconds) {
  hours_ = hours;
  minutes_ = minutes;
  seconds_ = seconds;
  step_.Start(platform::TickCount(), kStepMs);
  ShowTime();
  running_ = 1;
}

void uiTextClock::Stop() {
  running_ = 0;
  Show(0);
}

namespace {

// Adds one with wrap-around (the values come from callers unchecked) and
// answers the new value as unsigned, so a negative value counts as large.
uint32_t Increment(int32_t& value) {
  const uint32_t next = static_cast<uint32_t>(value) + 1u;
  value = static_cast<int32_t>(next);
  return next;
}

}  // namespace

void uiTextClock::Step() {
  if (countUp_) {
    if (Increment(seconds_) > 59) {
      seconds_ = 0;
      if (Increment(minutes_) > 59) {
        minutes_ = 0;
        Increment(hours_);
      }
    }
  } else if (seconds_ > 0) {
    --seconds_;
  } else if (minutes_ > 0) {
    // Borrows from the minutes: 00:01:00 becomes 00:00:59.
    seconds_ = 59;
    --minutes_;
  } else if (hours_ > 0) {
    minutes_ = seconds_ = 59;
    --hours_;
  } else {
    // Cleared before the notification, so a handler that calls Start leaves the clock running.
    running_ = 0;
    SendNotify(kNotifyTextClockEnd, 0, 0);
  }
  ShowTime();
}

int uiTextClock::OnTick(float elapsed) {
  if (running_ && step_.IsExpired(platform::TickCount())) {
    // Timed from now, so after a three-second stall the clock moves one step, not three.
    step_.Start(platform::TickCount(), kStepMs);
    Step();
  }
  return GUI::OnTick(elapsed);
}
