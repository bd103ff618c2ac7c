/*
 * Computes fan totals in a wider type first and only then narrows them to 32 bits, so the range
 * tests see the full result.
 */
#include "mahjong/fans/FanTotalMath.h"

#include <cmath>
#include <limits>

namespace {

constexpr std::int64_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamp(std::int64_t value)
{
    return static_cast<std::int32_t>(value < kMin ? kMin : value > kMax ? kMax : value);
}

} // namespace

std::int32_t SaturateToInt32(double value)
{
    // Zero points times an infinite weight is NaN, which fails both range tests below and has no
    // defined integer conversion.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(kMax))
        return static_cast<std::int32_t>(kMax);
    if (value <= static_cast<double>(kMin))
        return static_cast<std::int32_t>(kMin);
    return static_cast<std::int32_t>(value); // truncates toward zero
}

std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b)
{
    // |b| is at most 2^47 (points x count), far from the 64-bit limits.
    return Clamp(static_cast<std::int64_t>(a) + b);
}

std::int32_t SaturatingMultiply(std::int32_t a, std::int64_t b)
{
    std::int64_t product = 0;
    // On overflow neither factor is 0, so the signs alone pick the limit: negative times positive
    // stops at kMin.
    if (__builtin_mul_overflow(static_cast<std::int64_t>(a), b, &product))
        return (a < 0) != (b < 0) ? static_cast<std::int32_t>(kMin) : static_cast<std::int32_t>(kMax);
    return Clamp(product);
}

double FanCountWeight(std::int16_t count)
{
    return std::ldexp(1.0, count - 1);
}
