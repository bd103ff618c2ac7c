#pragma once

#include <cstdarg>
#include <cstddef>
#include <string>

// System lines of the room (error lines, server notices) are formatted per
// call into a text of their own, so lines from different callers never share
// a buffer, and cut to kMaxSystemLine bytes without splitting a double-byte
// character.
constexpr size_t kMaxSystemLine = 1023;

std::string FormatSystemLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string FormatSystemLineV(const char* format, va_list args);
