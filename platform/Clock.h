#pragma once
// Time services: a monotonic clock for pacing, a wrapping millisecond tick
// and the local wall-clock time for log stamps and file names.

#include <atomic>
#include <cstdint>
#include <string>

namespace platform {

// Monotonic time since an arbitrary fixed point, never going backwards.
int64_t MonotonicNanos();
double MonotonicSeconds();

// Milliseconds since an arbitrary fixed point as a 32-bit count that wraps
// after about 49.7 days, like the classic tick count.
uint32_t TickCount();

// Tests and the control gallery drive the tick count by hand: while a source
// is injected, TickCount answers its value (read atomically, so a frame
// thread sees the same count). Null goes back to the real clock. The source
// must outlive the injection.
void InjectTickCount(const std::atomic<uint32_t>* source);

struct LocalTime {
  int year = 0;       // e.g. 2026
  int month = 0;      // 1..12
  int day = 0;        // 1..31
  int hour = 0;       // 0..23
  int minute = 0;     // 0..59
  int second = 0;     // 0..60
  int millisecond = 0;
  int weekDay = 0;    // 0 = Sunday
  int yearDay = 0;    // 1..366
};

LocalTime GetLocalTime();

// The current local time formatted with strftime conversions ("%Y/%m/%d").
// Answers the empty text for an empty format or an over-long result.
std::string FormatLocalTime(const char* format);

// Seconds since the Unix epoch (UTC), for file times.
int64_t WallClockSeconds();

}  // namespace platform
