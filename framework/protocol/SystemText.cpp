/*
 * Formats into a stack buffer larger than the limit, then lets GbkTruncate cut to 1023 bytes; a
 * null format, an empty result or a formatting error gives an empty text.
 */
#include "framework/protocol/SystemText.h"

#include <algorithm>
#include <cstdio>

#include "platform/TextCodec.h"

std::string FormatSystemLineV(const char* format, va_list args)
{
    if (format == nullptr)
        return {};
    char buffer[kMaxSystemLine * 2 + 2];
    const int n = std::vsnprintf(buffer, sizeof buffer, format, args);
    if (n <= 0)
        return {};
    // vsnprintf answers the untruncated length: for 3000, only 2047 bytes are in the buffer.
    const size_t got = std::min(static_cast<size_t>(n), sizeof buffer - 1);
    return platform::GbkTruncate(std::string_view(buffer, got), kMaxSystemLine);
}

std::string FormatSystemLine(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text = FormatSystemLineV(format, args);
    va_end(args);
    return text;
}
