// The polling timer across the wrap of the 32-bit tick count.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>

#include "platform/Clock.h"
#include "ui/controls/TickTimer.h"

namespace {

struct ExpiryCase {
    std::uint32_t start, duration, now;
    int expired;
};

TEST(TickTimer, ExpiresAtTheDurationAcrossTheWrap)
{
    const ExpiryCase cases[] = {
        {1000, 500, 1499, 0},                  // last millisecond before
        {1000, 500, 1500, 1},                  // first at the duration
        {0xFFFFFF00u, 512, 255, 0},            // wrapped, one short
        {0xFFFFFF00u, 512, 256, 1},            // wrapped, due
        {0xFFFFF830u, 6000, 3999, 0},          // 2 s before the wrap, 5999 ms later
        {0xFFFFF830u, 6000, 4000, 1},          // 6000 ms later
        {5000, 0, 5000, 1},                    // no duration: due at once
        {5000, 100, 4999, 1},                  // now before start reads as almost 2^32 later
    };
    for (const ExpiryCase& c : cases) {
        TickTimer t;
        t.Start(c.start, c.duration);
        EXPECT_EQ(c.expired, t.IsExpired(c.now)) << c.start << " + " << c.duration << " at " << c.now;
    }
}

TEST(TickTimer, NewTimerIsInactiveFromThePresentTickWithFiveMinutes)
{
    std::atomic<std::uint32_t> tick{4000000000u};
    platform::InjectTickCount(&tick);
    TickTimer t;
    platform::InjectTickCount(nullptr);
    EXPECT_EQ(0, t.IsActive());
    EXPECT_EQ(4000000000u, t.GetStart());
    EXPECT_EQ(0, t.IsExpired(4000000000u + 299999u));
    EXPECT_EQ(1, t.IsExpired(4000000000u + 300000u));  // not looked at while inactive
}

TEST(TickTimer, StopKeepsStartAndDuration)
{
    TickTimer t;
    t.Start(100, 50);
    EXPECT_EQ(1, t.IsActive());
    EXPECT_EQ(30u, t.Elapsed(130));
    t.Stop();
    EXPECT_EQ(0, t.IsActive());
    EXPECT_EQ(100u, t.GetStart());
    EXPECT_EQ(1, t.IsExpired(150));
}

} // namespace
