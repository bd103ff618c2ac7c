#pragma once

#include <cstdint>

// Arithmetic of fan totals. Totals are 32-bit; where the product or sum of
// points and counts leaves that range it stops at the nearest limit instead
// of wrapping.

std::int32_t SaturateToInt32(double value);
std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b);
std::int32_t SaturatingMultiply(std::int32_t a, std::int64_t b);
// 2 to the power (count - 1) for a count of at least 1, as a double (exact
// for every power a 16-bit count can ask for, up to infinity).
double FanCountWeight(std::int16_t count);
