#pragma once
// The bounds tests wait within are there to end a run that hangs, not to
// time the product: a passing wait ends as soon as its condition holds. A
// build slows everything (the sanitizer build sets VM_TEST_BUILD_TIME_SCALE)
// and so does a machine that other work shares (VM_TEST_TIME_SCALE, set by
// whoever runs the tests): Scaled stretches a bound by both.
#include <cstdlib>

namespace testing_support {

inline double ScaleFromEnvironment(const char* name)
{
    const char* text = std::getenv(name);
    if (!text || !*text)
        return 1;
    char* end = nullptr;
    const double value = std::strtod(text, &end);
    return end && *end == '\0' && value >= 1 && value <= 100 ? value : 1;
}

inline double TimeScale()
{
    static const double scale =
        ScaleFromEnvironment("VM_TEST_BUILD_TIME_SCALE") * ScaleFromEnvironment("VM_TEST_TIME_SCALE");
    return scale;
}

// A bound of `seconds` on a quiet machine, as this run must allow it.
inline double Scaled(double seconds) { return seconds * TimeScale(); }

}  // namespace testing_support
