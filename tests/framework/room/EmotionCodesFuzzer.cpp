// Random text through the emotion-code conversion. A plain reference walk
// (no limit) gives every place where a character or a picture tag ends; the
// real conversion must stay within its limit, be a prefix of the reference,
// end at one of those places (never inside a double-byte character or a
// tag), and stop only where the next piece would not have fit.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>

#include "engine/gui/DbcsChars.h"
#include "framework/room/EmotionCodes.h"

namespace {

void Reference(const std::string& text, const std::string& folder, std::string& out, std::set<size_t>& ends)
{
    ends.insert(0);
    const char* t = text.c_str();
    const size_t n = text.size();
    for (size_t i = 0; i < n;) {
        auto digit = [&](size_t k) { return t[k] >= '0' && t[k] <= '9'; };
        if (t[i] == '/' && i + 3 < n && digit(i + 1) && digit(i + 2) && t[i + 3] == 'e') {
            out += "<img src='" + folder + "\\" + t[i + 1] + t[i + 2] + ".gif' width=20 height=20 />";
            i += 4;
        } else {
            const size_t w = static_cast<size_t>(DbcsCharWidth(t + i));
            out.append(t + i, w);
            i += w;
        }
        ends.insert(out.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the folder's length, the rest is the text (up to
    // its first zero, as the chat's texts are).
    const std::string folder(data[0] % 128, 'F');
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    text.resize(std::char_traits<char>::length(text.c_str()));

    std::string out;
    ConvertEmotionCodes(out, text.c_str(), folder);
    std::string reference;
    std::set<size_t> ends;
    Reference(text, folder, reference, ends);

    if (out.size() > kEmotionLineLimit || reference.compare(0, out.size(), out) != 0 || !ends.count(out.size()))
        std::abort();
    if (out.size() < reference.size()) {
        // The next piece would have passed the limit.
        const size_t next = *ends.upper_bound(out.size());
        if (next <= kEmotionLineLimit)
            std::abort();
    }
    return 0;
}
