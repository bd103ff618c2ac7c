#pragma once
// One generous deadline for a test that waits for what it needs to see:
// Until polls a condition until it holds, and answers false only when the
// deadline passed first (a fault, not a slow machine). The seconds are those
// a quiet machine needs at most; the run's time scale stretches them.
#include <unistd.h>

#include "platform/Clock.h"
#include "tests/support/TimeScale.h"

namespace testing_support {

class Deadline {
public:
    explicit Deadline(double seconds) : end_(platform::MonotonicSeconds() + Scaled(seconds)) {}

    double Left() const
    {
        const double left = end_ - platform::MonotonicSeconds();
        return left > 0 ? left : 0;
    }
    bool Passed() const { return Left() <= 0; }

    template <typename Condition>
    bool Until(Condition condition) const
    {
        for (;;) {
            if (condition())
                return true;
            if (Passed())
                return false;
            usleep(20000);
        }
    }

private:
    double end_;
};

}  // namespace testing_support
