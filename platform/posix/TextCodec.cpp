#include "platform/TextCodec.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <mutex>

namespace platform {
namespace {

// One converter per direction, shared under a lock: opening iconv is far
// dearer than converting the short texts that cross the edge.
class Converter {
 public:
  Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
  ~Converter() {
    if (handle_ != reinterpret_cast<iconv_t>(-1)) iconv_close(handle_);
  }

  using CharLength = size_t (*)(std::string_view, size_t);

  // `charLength` walks the source's characters, `outLength` the result's.
  std::string Convert(std::string_view in, CharLength charLength, CharLength outLength) {
    std::string out;
    if (in.empty()) return out;
    bool ascii = true;
    for (char c : in) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return std::string(in);  // identical in both encodings
    std::lock_guard<std::mutex> guard(lock_);
    if (handle_ == reinterpret_cast<iconv_t>(-1)) return std::string(in);
    ConvertRun(in, charLength, &out);
    if (Characters(out, outLength) != Characters(in, charLength)) {
      // The converter dropped a character without a word (it does so with
      // Unicode tag characters): convert one character at a time, so each
      // one that gives nothing becomes "?".
      out.clear();
      for (size_t pos = 0; pos < in.size();) {
        size_t n = charLength(in, pos);
        if (n == 0 || n > in.size() - pos) n = in.size() - pos;
        std::string one;
        ConvertRun(in.substr(pos, n), charLength, &one);
        if (one.empty())
          out.push_back('?');
        else
          out.append(one);
        pos += n;
      }
    }
    return out;
  }

 private:
  static size_t Characters(std::string_view text, CharLength length) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count) pos += std::max<size_t>(1, length(text, pos));
    return count;
  }

  // Converts the text, a character the converter refuses as "?".
  void ConvertRun(std::string_view in, CharLength charLength, std::string* outText) {
    std::string& out = *outText;
    iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    out.reserve(in.size() * 2);
    char buffer[1024];
    char* src = const_cast<char*>(in.data());
    size_t srcLeft = in.size();
    while (srcLeft > 0) {
      char* dst = buffer;
      size_t dstLeft = sizeof buffer;
      size_t r = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
      out.append(buffer, static_cast<size_t>(dst - buffer));
      if (r != static_cast<size_t>(-1)) continue;
      if (errno == E2BIG) continue;
      // Invalid or incomplete: replace one source character and go on.
      size_t pos = in.size() - srcLeft;
      size_t skip = charLength(in, pos);
      if (skip == 0 || skip > srcLeft) skip = srcLeft;
      out.push_back('?');
      src += skip;
      srcLeft -= skip;
      iconv(handle_, nullptr, nullptr, nullptr, nullptr);
    }
  }

  iconv_t handle_;
  std::mutex lock_;
};

size_t Utf8CharLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  unsigned char b = static_cast<unsigned char>(text[pos]);
  size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
  // Stop at the first byte that is not a continuation byte.
  for (size_t i = 1; i < n; ++i) {
    if (pos + i >= text.size() || (static_cast<unsigned char>(text[pos + i]) & 0xC0) != 0x80) return i;
  }
  return n;
}

}  // namespace

size_t GbkCharLength(std::string_view text, size_t pos) {
  if (pos >= text.size()) return 0;
  if (IsGbkLeadByte(static_cast<unsigned char>(text[pos])) && pos + 1 < text.size() && text[pos + 1] != '\0')
    return 2;
  return 1;
}

size_t GbkCutLength(std::string_view text, size_t maxBytes) {
  if (maxBytes >= text.size()) return text.size();
  size_t pos = 0;
  while (pos < maxBytes) {
    size_t len = GbkCharLength(text, pos);
    if (pos + len > maxBytes) break;
    pos += len;
  }
  return pos;
}

std::string GbkReplaceSeparators(std::string_view text, char separator) {
  std::string out(text);
  for (size_t pos = 0; pos < out.size();) {
    size_t len = GbkCharLength(out, pos);
    if (len == 1 && (out[pos] == '\\' || out[pos] == '/')) out[pos] = separator;
    pos += len;
  }
  return out;
}

std::string GbkUpperAscii(std::string_view text) {
  std::string out(text);
  for (size_t pos = 0; pos < out.size();) {
    size_t len = GbkCharLength(out, pos);
    if (len == 1 && out[pos] >= 'a' && out[pos] <= 'z') out[pos] = static_cast<char>(out[pos] - 'a' + 'A');
    pos += len;
  }
  return out;
}

std::string GbkToUtf8(std::string_view gbk) {
  static Converter converter("UTF-8", "GBK");
  return converter.Convert(gbk, &GbkCharLength, &Utf8CharLength);
}

std::string Utf8ToGbk(std::string_view utf8) {
  static Converter converter("GBK", "UTF-8");
  return converter.Convert(utf8, &Utf8CharLength, &GbkCharLength);
}

}  // namespace platform
