#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/controls/ObjectBase.h"

// Reads a leading decimal integer the way the C library's atoi does: leading
// white space, an optional sign, then digits up to the first other byte.
// Empty text or text without digits gives 0. Digits beyond 32 bits wrap, so
// callers that keep only the low 8 or 16 bits of a value get those bits.
void StrToInt(std::string_view text, std::int32_t& out);

// Text helpers shared by the controls, the rules and the room. Texts are
// narrow GBK strings and the operations work on bytes; none keeps state.
class StrUtil : public ObjectBase {
public:
    // Longest result of Format, in bytes; a longer result is cut at the last
    // whole character (a double-byte character is never split).
    static constexpr std::size_t kFormatLimit = 10239;

    // printf-style formatting. Each call returns its own text, so results of
    // earlier calls (and calls from other threads) are never overwritten.
    static std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static std::int32_t ToInt(std::string_view text);

    // out = parts joined by the separator; an empty list gives empty text.
    static void Join(const std::vector<std::string>& parts, std::string_view separator,
                     std::string& out);

    // out = the pieces of text between non-overlapping occurrences of the
    // delimiter, then the piece after the last one; empty pieces are kept.
    // An empty text or delimiter leaves out empty.
    static void Split(std::string_view text, std::string_view delimiter,
                      std::vector<std::string>& out);
};
