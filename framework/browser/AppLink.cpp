/*
 * Reads decimal numbers from wide and narrow text through one template, and takes the number of an
 * "app:" link from what follows its four scheme characters: "APP: 12x" gives 12.
 */
#include "framework/browser/AppLink.h"

namespace {

// ASCII only: a GBK byte must never compare equal to a letter.
char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

template <typename Char>
uint32_t ReadDecimal(const Char* text) {
  if (!text) return 0;
  while (*text == Char(' ') || *text == Char('\t')) ++text;
  // Unsigned, so a long run of digits wraps instead of being undefined: 4294967297 gives 1.
  uint32_t value = 0;
  for (; *text >= Char('0') && *text <= Char('9'); ++text)
    value = value * 10u + static_cast<uint32_t>(*text - Char('0'));
  return value;
}

}  // namespace

uint32_t ParseDecimalW(const wchar_t* text) { return ReadDecimal(text); }

uint32_t ParseDecimal(const char* text) { return ReadDecimal(text); }

bool ParseAppLink(const char* url, uint32_t* number) {
  static const char kScheme[] = "app:";
  if (!url) return false;
  for (int i = 0; i < 4; ++i)
    if (LowerAscii(url[i]) != kScheme[i]) return false;  // stops at the terminator
  if (number) *number = ParseDecimal(url + 4);
  return true;
}
