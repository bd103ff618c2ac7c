// GBK character codes to Unicode, through iconv.
#include <errno.h>
#include <iconv.h>

#include <mutex>
#include <string>

#include "platform/FontService.h"

namespace platform {

// The lead byte sits in the high half of the code: 0xB0A1 becomes the bytes B0 A1, which decode to
// U+554A. Zero also stands for a pair iconv refuses.
char32_t GbkCodeToUnicode(uint32_t gbkCode) {
  if (gbkCode == 0) return 0;
  if (gbkCode < 0x80) return static_cast<char32_t>(gbkCode);
  // A lone byte of 0x80 or more is not a character of its own.
  if (gbkCode < 0x100 || gbkCode > 0xFFFF) return 0;
  char in[2] = {static_cast<char>(gbkCode >> 8), static_cast<char>(gbkCode & 0xFF)};
  char32_t result = 0;
  static std::mutex lock;
  static iconv_t cd = iconv_open("UTF-32LE", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return 0;
  // The descriptor carries conversion state, so only one caller at a time may use it.
  std::lock_guard<std::mutex> guard(lock);
  char* inPtr = in;
  size_t inLeft = 2;
  char out[4];
  char* outPtr = out;
  size_t outLeft = 4;
  // Null buffers reset the descriptor, so a failed earlier call can't affect this one.
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == static_cast<size_t>(-1) || outLeft != 0) return 0;
  // UTF-32LE has the low byte first: 4A 55 00 00 gives 0x554A. Going through uint8_t keeps bytes
  // from 0x80 up from being sign-extended.
  result = static_cast<char32_t>(static_cast<uint8_t>(out[0]) | (static_cast<uint8_t>(out[1]) << 8) |
                                 (static_cast<uint8_t>(out[2]) << 16) | (static_cast<uint32_t>(static_cast<uint8_t>(out[3])) << 24));
  return result;
}

}  // namespace platform

namespace platform::freetype {

std::string GbkNameToUtf8(const char* gbk) {
  std::string out;
  if (!gbk) return out;
  static std::mutex lock;
  static iconv_t cd = iconv_open("UTF-8", "GBK");
  if (cd == reinterpret_cast<iconv_t>(-1)) return out;
  std::lock_guard<std::mutex> guard(lock);
  std::string in(gbk);
  char* inPtr = in.data();
  size_t inLeft = in.size();
  char buffer[256];
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  while (inLeft > 0) {
    // Each pass reuses the whole buffer. E2BIG only means it is full; inPtr and inLeft already
    // stand at the first unconverted byte.
    char* outPtr = buffer;
    size_t outLeft = sizeof buffer;
    const size_t r = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    out.append(buffer, outPtr - buffer);
    if (r == static_cast<size_t>(-1) && errno != E2BIG) break;  // a broken name keeps its valid part
  }
  return out;
}

}  // namespace platform::freetype
