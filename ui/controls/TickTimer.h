#pragma once

#include <cstdint>

// A polling delay on the 32-bit millisecond tick count (platform::TickCount).
// Hover delays, click repeats, countdowns and timed shows embed one and ask
// it from their frame tick; there is no system timer behind it.
//
// Every difference is taken as unsigned 32-bit arithmetic, so a timer stays
// right across the wrap of the tick count (every 49.7 days) for durations
// below 2^32 ms.
class TickTimer {
public:
    static constexpr std::uint32_t kDefaultDuration = 300000;  // five minutes

    // Inactive; the start is the present tick count.
    TickTimer();

    // Runs from startTick (callers pass the present tick count) for duration ms.
    void Start(std::uint32_t startTick, std::uint32_t duration);
    // Stops; start and duration stay.
    void Stop() { active_ = 0; }
    int IsActive() const { return active_; }

    // 1 once now - start (mod 2^32) reaches the duration. The active flag is
    // not looked at: callers ask IsActive first.
    int IsExpired(std::uint32_t now) const { return Elapsed(now) >= duration_ ? 1 : 0; }
    // Milliseconds since the start, modulo 2^32.
    std::uint32_t Elapsed(std::uint32_t now) const { return now - start_; }

    std::uint32_t GetStart() const { return start_; }
    std::uint32_t GetDuration() const { return duration_; }

private:
    std::uint8_t active_ = 0;
    std::uint32_t start_;
    std::uint32_t duration_ = kDefaultDuration;
};
