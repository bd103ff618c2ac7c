/*
 * Reads the system clocks: the monotonic one for intervals, which setting the date doesn't
 * disturb, and the real-time one for calendar values. The millisecond tick can be taken over by an
 * injected counter.
 */
#include "platform/Clock.h"

#include <time.h>

namespace platform {

int64_t MonotonicNanos() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000000000LL + ts.tv_nsec;
}

double MonotonicSeconds() { return static_cast<double>(MonotonicNanos()) / 1e9; }

namespace {
// Not owned: an injected counter must outlive its use. Null selects the real clock.
std::atomic<const std::atomic<uint32_t>*> g_injectedTick{nullptr};
}  // namespace

uint32_t TickCount() {
  if (const std::atomic<uint32_t>* source = g_injectedTick.load(std::memory_order_acquire)) return source->load();
  // The cast wraps after 2^32 ms, about 49.7 days, so compare ticks by unsigned difference.
  return static_cast<uint32_t>(MonotonicNanos() / 1000000LL);
}

void InjectTickCount(const std::atomic<uint32_t>* source) {
  g_injectedTick.store(source, std::memory_order_release);
}

LocalTime GetLocalTime() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  time_t now = ts.tv_sec;
  tm parts{};
  localtime_r(&now, &parts);
  LocalTime t;
  // tm counts years from 1900, and months and days of the year from 0.
  t.year = parts.tm_year + 1900;
  t.month = parts.tm_mon + 1;
  t.day = parts.tm_mday;
  t.hour = parts.tm_hour;
  t.minute = parts.tm_min;
  t.second = parts.tm_sec;
  t.millisecond = static_cast<int>(ts.tv_nsec / 1000000);
  t.weekDay = parts.tm_wday;
  t.yearDay = parts.tm_yday + 1;
  return t;
}

std::string FormatLocalTime(const char* format) {
  if (!format || !*format) return {};
  time_t now = time(nullptr);
  tm parts{};
  localtime_r(&now, &parts);
  char text[128];
  // strftime returns 0 when the text doesn't fit in 128 bytes with its terminator, which gives an
  // empty string.
  size_t n = strftime(text, sizeof text, format, &parts);
  return std::string(text, n);
}

int64_t WallClockSeconds() { return static_cast<int64_t>(time(nullptr)); }

}  // namespace platform
