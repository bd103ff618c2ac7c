#include "framework/browser/LineBreakRules.h"

#include <cstring>

namespace {

// The double-byte marks, two GBK bytes each (the source's literals are GBK).
constexpr char kClosing[] = "，。、！？：；）］｝〉》」』】〕〗’”…．";
constexpr char kOpening[] = "（［｛〈《「『【〔〖‘“";
constexpr char kClosingAscii[] = ",.!?:;)]}";
constexpr char kOpeningAscii[] = "([{";
static_assert((sizeof kClosing - 1) % 2 == 0 && (sizeof kOpening - 1) % 2 == 0, "double-byte marks only");

bool InSet(uint32_t code, const char* doubles, size_t doubleBytes, const char* singles) {
  if (code < 0x80) return code != 0 && std::strchr(singles, static_cast<int>(code)) != nullptr;
  for (size_t i = 0; i + 1 < doubleBytes; i += 2) {
    const uint32_t mark = (static_cast<uint32_t>(static_cast<unsigned char>(doubles[i])) << 8) |
                          static_cast<unsigned char>(doubles[i + 1]);
    if (mark == code) return true;
  }
  return false;
}

}  // namespace

namespace line_break {

bool NeverBeginsRow(uint32_t code) { return InSet(code, kClosing, sizeof kClosing - 1, kClosingAscii); }

bool NeverEndsRow(uint32_t code) { return InSet(code, kOpening, sizeof kOpening - 1, kOpeningAscii); }

}  // namespace line_break
