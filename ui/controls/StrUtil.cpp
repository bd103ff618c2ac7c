/*
 * Reads integers from byte strings, formats text, and joins and splits lists. ToInt wraps
 * StrToInt, and Format measures its result before writing it, then cuts a long one with
 * WholeCharPrefix. Join and Split replace whatever their output held.
 */
#include "ui/controls/StrUtil.h"

#include <cstdarg>
#include <cstdio>

void StrToInt(std::string_view text, std::int32_t& out)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate unsigned so that overflow wraps instead of being undefined.
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // The sign is applied modulo 2^32 as well, so "-2147483648" comes out exact and "4294967297"
    // gives 1.
    if (negative)
        value = 0u - value;
    out = static_cast<std::int32_t>(value);
}

std::int32_t StrUtil::ToInt(std::string_view text)
{
    std::int32_t value = 0;
    StrToInt(text, value);
    return value;
}

namespace {

// Length of the longest prefix of text[0, limit) that ends on a character
// boundary, where a byte 0x81-0xFE followed by another byte is one character.
std::size_t WholeCharPrefix(const std::string& text, std::size_t limit)
{
    std::size_t i = 0;
    while (i < limit) {
        // A second byte can itself lie in 0x81-0xFE, so character boundaries are found only by
        // walking from the start.
        const auto b = static_cast<unsigned char>(text[i]);
        const std::size_t width = (b >= 0x81 && b <= 0xFE && i + 1 < text.size()) ? 2 : 1;
        // With limit 2, an ASCII byte followed by a pair gives 1, since the pair would end at 3.
        if (i + width > limit)
            break;
        i += width;
    }
    return i;
}

} // namespace

std::string StrUtil::Format(const char* format, ...)
{
    std::string out;
    if (!format)
        return out;
    va_list args;
    va_start(args, format);
    va_list again;
    // The measuring pass uses up args, so the writing pass needs its own copy.
    va_copy(again, args);
    const int needed = std::vsnprintf(nullptr, 0, format, args);
    va_end(args);
    if (needed > 0) {
        out.resize(static_cast<std::size_t>(needed));
        std::vsnprintf(out.data(), out.size() + 1, format, again);
        if (out.size() > kFormatLimit)
            out.resize(WholeCharPrefix(out, kFormatLimit));
    }
    va_end(again);
    return out;
}

void StrUtil::Join(const std::vector<std::string>& parts, std::string_view separator,
                   std::string& out)
{
    // Built apart from out, so out may itself be one of the parts.
    std::string joined;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            joined.append(separator);
        joined.append(parts[i]);
    }
    out = std::move(joined);
}

void StrUtil::Split(std::string_view text, std::string_view delimiter,
                    std::vector<std::string>& out)
{
    // Cleared before text is read, so text must not point into an element of out.
    out.clear();
    if (text.empty() || delimiter.empty())
        return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(delimiter, start);
        if (at == std::string_view::npos)
            break;
        out.emplace_back(text.substr(start, at - start));
        start = at + delimiter.size();
    }
    // With "," as delimiter, "a,,b," gives "a", "", "b" and a last empty piece.
    out.emplace_back(text.substr(start));
}
