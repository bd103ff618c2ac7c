#include "ui/controls/FormatStatic.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "platform/TextCodec.h"

const char* FormatStatic(const char* format, ...)
{
    thread_local char buffer[kFormatStaticSize];
    if (!format) {
        buffer[0] = '\0';
        return buffer;
    }
    // Formatted apart first: an argument may be this thread's earlier result.
    char scratch[kFormatStaticSize];
    va_list args;
    va_start(args, format);
    const int needed = std::vsnprintf(scratch, sizeof scratch, format, args);
    va_end(args);
    if (needed < 0) {
        buffer[0] = '\0';
        return buffer;
    }
    const std::size_t kept = static_cast<std::size_t>(needed) < kFormatStaticLimit ? static_cast<std::size_t>(needed)
                                                                                    : kFormatStaticLimit;
    std::memcpy(buffer, scratch, kept + 1);
    // vsnprintf cuts by bytes: when the cut went through a double-byte
    // character (its lead byte is the last one kept), that lead byte goes.
    if (static_cast<std::size_t>(needed) > kFormatStaticLimit) {
        std::size_t pos = 0;
        while (pos < kFormatStaticLimit) {
            const std::size_t width = platform::IsGbkLeadByte(static_cast<unsigned char>(buffer[pos])) ? 2 : 1;
            if (pos + width > kFormatStaticLimit)
                break;
            pos += width;
        }
        buffer[pos] = '\0';
    }
    return buffer;
}
