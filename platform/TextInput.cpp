#include "platform/TextInput.h"

#include "platform/TextCodec.h"
#include "platform/WindowMessageCodes.h"

namespace platform {
namespace {

// Byte length of a well-formed UTF-8 sequence at pos, 0 for a malformed one.
size_t Utf8SequenceLength(std::string_view text, size_t pos) {
  unsigned char b = static_cast<unsigned char>(text[pos]);
  size_t n = b < 0x80 ? 1 : (b & 0xE0) == 0xC0 ? 2 : (b & 0xF0) == 0xE0 ? 3 : (b & 0xF8) == 0xF0 ? 4 : 0;
  if (n == 0 || pos + n > text.size()) return 0;
  for (size_t i = 1; i < n; ++i)
    if ((static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return 0;
  return n;
}

}  // namespace

std::string TypedTextToGbk(std::string_view utf8) {
  std::string out;
  for (size_t pos = 0; pos < utf8.size();) {
    size_t n = Utf8SequenceLength(utf8, pos);
    if (n == 0) {  // a stray byte: skip it
      ++pos;
      continue;
    }
    std::string_view one = utf8.substr(pos, n);
    pos += n;
    if (n == 1) {
      unsigned char c = static_cast<unsigned char>(one[0]);
      if (c >= 0x20 && c != 0x7F) out += one[0];
      continue;
    }
    // The codec answers "?" for a character without a GBK form.
    std::string gbk = Utf8ToGbk(one);
    if (gbk != "?" && !gbk.empty()) out += gbk;
  }
  return out;
}

uint32_t ControlCharOfKey(uint32_t virtualKey, bool ctrl, bool alt) {
  if (virtualKey == VK_BACK || virtualKey == VK_TAB || virtualKey == VK_RETURN || virtualKey == VK_ESCAPE)
    return virtualKey;
  if (ctrl && !alt && virtualKey >= 'A' && virtualKey <= 'Z') return virtualKey - 'A' + 1;
  return 0;
}

}  // namespace platform
