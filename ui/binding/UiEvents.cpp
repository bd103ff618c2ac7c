#include "ui/binding/UiEvents.h"

#include <cstring>

void CopyEventKeyword(char (&field)[kUiKeywordSize], const char* keyword) {
  std::memset(field, 0, sizeof field);
  if (!keyword) return;
  size_t n = 0;
  while (keyword[n]) {
    const unsigned char c = static_cast<unsigned char>(keyword[n]);
    // A lead byte with its trail byte is one character; both must fit.
    const size_t width = c >= 0x81 && c <= 0xFE && keyword[n + 1] ? 2 : 1;
    if (n + width > kUiKeywordSize - 1) break;
    n += width;
  }
  std::memcpy(field, keyword, n);
}
