#include "framework/browser/LineBreakRules.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace {

// The double-byte marks as GBK codes, written as numbers so that every
// compiler gives the same set whatever it makes of a literal's characters.
constexpr uint16_t kClosing[] = {
    0xA3AC /* ， */, 0xA1A3 /* 。 */, 0xA1A2 /* 、 */, 0xA3A1 /* ！ */, 0xA3BF /* ？ */, 0xA3BA /* ： */,
    0xA3BB /* ； */, 0xA3A9 /* ） */, 0xA3DD /* ］ */, 0xA3FD /* ｝ */, 0xA1B5 /* 〉 */, 0xA1B7 /* 》 */,
    0xA1B9 /* 」 */, 0xA1BB /* 』 */, 0xA1BF /* 】 */, 0xA1B3 /* 〕 */, 0xA1BD /* 〗 */, 0xA1AF /* ’ */,
    0xA1B1 /* ” */, 0xA1AD /* … */, 0xA3AE /* ． */,
};
constexpr uint16_t kOpening[] = {
    0xA3A8 /* （ */, 0xA3DB /* ［ */, 0xA3FB /* ｛ */, 0xA1B4 /* 〈 */, 0xA1B6 /* 《 */, 0xA1B8 /* 「 */,
    0xA1BA /* 『 */, 0xA1BE /* 【 */, 0xA1B2 /* 〔 */, 0xA1BC /* 〖 */, 0xA1AE /* ‘ */, 0xA1B0 /* “ */,
};
constexpr char kClosingAscii[] = ",.!?:;)]}";
constexpr char kOpeningAscii[] = "([{";

template <size_t N>
bool InSet(uint32_t code, const uint16_t (&doubles)[N], const char* singles) {
  if (code < 0x80) return code != 0 && std::strchr(singles, static_cast<int>(code)) != nullptr;
  return std::find(std::begin(doubles), std::end(doubles), code) != std::end(doubles);
}

}  // namespace

namespace line_break {

bool NeverBeginsRow(uint32_t code) { return InSet(code, kClosing, kClosingAscii); }

bool NeverEndsRow(uint32_t code) { return InSet(code, kOpening, kOpeningAscii); }

}  // namespace line_break
