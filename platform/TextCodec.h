#pragma once
// The system's text is GBK inside; the outside world (file names on disk,
// fonts, the terminal) speaks UTF-8. These are the only conversions.
//
// Double-byte rule: a byte 0x81..0xFE is a lead byte whatever the locale; a
// lead byte followed by a non-zero byte is one character of two bytes, which
// is never split when text is cut, measured or walked.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline bool IsGbkLeadByte(unsigned char byte) { return byte >= 0x81 && byte <= 0xFE; }

// Byte length (1 or 2) of the character at text[pos]; 0 at or past the end.
size_t GbkCharLength(std::string_view text, size_t pos);

// The longest prefix of at most maxBytes bytes that ends on a character
// boundary.
size_t GbkCutLength(std::string_view text, size_t maxBytes);
inline std::string GbkTruncate(std::string_view text, size_t maxBytes) {
  return std::string(text.substr(0, GbkCutLength(text, maxBytes)));
}

// These walk the text by characters: a trail byte of a double-byte character
// is neither a separator nor a letter.
// Every "\" and "/" outside double-byte characters becomes the separator.
std::string GbkReplaceSeparators(std::string_view text, char separator);
// ASCII letters outside double-byte characters upper-cased.
std::string GbkUpperAscii(std::string_view text);

// Conversions; a character that has no counterpart becomes "?".
std::string GbkToUtf8(std::string_view gbk);
std::string Utf8ToGbk(std::string_view utf8);

}  // namespace platform
