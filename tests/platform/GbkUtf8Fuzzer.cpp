// GBK <-> UTF-8 from anywhere: any bytes either way give well-formed text
// of the other side ("?" for what has no counterpart), a UTF-8 text keeps
// its number of characters through GBK and back, and a GBK cut never
// splits a double-byte character.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/TextCodec.h"

namespace {

// The number of characters of well-formed UTF-8 (shortest forms, no
// surrogates, at most U+10FFFF), or -1.
long Utf8Characters(std::string_view text)
{
    long count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const auto b = static_cast<unsigned char>(text[i]);
        size_t n = 0;
        uint32_t cp = 0;
        if (b < 0x80) {
            n = 1;
            cp = b;
        } else if (b >= 0xC2 && b <= 0xDF) {
            n = 2;
            cp = b & 0x1F;
        } else if (b >= 0xE0 && b <= 0xEF) {
            n = 3;
            cp = b & 0x0F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            n = 4;
            cp = b & 0x07;
        } else {
            return -1;
        }
        if (i + n > text.size())
            return -1;
        for (size_t k = 1; k < n; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0) != 0x80)
                return -1;
            cp = cp << 6 | (c & 0x3F);
        }
        if ((n == 3 && (cp < 0x800 || (cp >= 0xD800 && cp <= 0xDFFF))) || (n == 4 && (cp < 0x10000 || cp > 0x10FFFF)))
            return -1;
        i += n;
    }
    return count;
}

long GbkCharacters(std::string_view text)
{
    long count = 0;
    for (size_t i = 0; i < text.size(); ++count)
        i += platform::GbkCharLength(text, i);
    return count;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // Any bytes as GBK: well-formed UTF-8 comes out.
    const std::string utf8 = platform::GbkToUtf8(bytes);
    if (Utf8Characters(utf8) < 0)
        std::abort();
    // Any bytes as UTF-8: GBK comes out; well-formed UTF-8 keeps its count of
    // characters there and back.
    const std::string gbk = platform::Utf8ToGbk(bytes);
    const long characters = Utf8Characters(bytes);
    if (characters >= 0) {
        if (GbkCharacters(gbk) != characters)
            std::abort();
        if (Utf8Characters(platform::GbkToUtf8(gbk)) != characters)
            std::abort();
    }
    // Cuts at every length up to the whole end on a character boundary.
    for (size_t max = 0; max <= size && max < 64; ++max) {
        const size_t cut = platform::GbkCutLength(bytes, max);
        if (cut > max || (cut < max && cut + platform::GbkCharLength(bytes, cut) <= max))
            std::abort();
        size_t at = 0;
        while (at < cut)
            at += platform::GbkCharLength(bytes, at);
        if (at != cut)
            std::abort();
    }
    return 0;
}
