#pragma once

#include <cstddef>

// printf-style formatting into a 2048-byte buffer kept per thread; the text
// is returned and stays valid until the same thread's next call, so callers
// use or copy it at once. Another thread never overwrites it. A longer
// result is cut to at most kFormatStaticLimit bytes at the last whole
// character (a double-byte GBK character is never split). A null format
// gives the empty text.
inline constexpr std::size_t kFormatStaticSize = 2048;
inline constexpr std::size_t kFormatStaticLimit = kFormatStaticSize - 1;

const char* FormatStatic(const char* format, ...) __attribute__((format(printf, 1, 2)));
