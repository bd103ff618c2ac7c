/*
 * Turns chat text into the markup the chat view draws, and makes the codes and escapes that go
 * into such text. Conversion walks the line one character at a time, and the limit counts what out
 * already held before the call.
 */
#include "framework/room/EmotionCodes.h"

#include <cstring>

#include "engine/gui/DbcsChars.h"

namespace {

constexpr char kTagHead[] = "<img src='";
constexpr char kTagTail[] = ".gif' width=20 height=20 />";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

void ConvertEmotionCodes(std::string& out, const char* text, const std::string& folder)
{
    if (text == nullptr)
        return;
    const size_t length = std::strlen(text);
    size_t i = 0;
    while (i < length) {
        if (text[i] == '/' && i + 3 < length && IsDigit(text[i + 1]) && IsDigit(text[i + 2]) && text[i + 3] == 'e') {
            // The tag as the chat view expects it: folder, a backslash, two digits.
            const size_t tagLength = std::strlen(kTagHead) + folder.size() + 3 + std::strlen(kTagTail);
            // With the folder "face" a tag takes 10 + 4 + 3 + 27 = 44 bytes, so it still fits
            // while out holds at most 915.
            if (out.size() + tagLength > kEmotionLineLimit)
                return;
            out += kTagHead;
            out += folder;
            out += '\\';
            out += text[i + 1];
            out += text[i + 2];
            out += kTagTail;
            i += 4;
            continue;
        }
        const size_t width = static_cast<size_t>(DbcsCharWidth(text + i));
        if (out.size() + width > kEmotionLineLimit)
            return;
        out.append(text + i, width);
        i += width;
    }
}

std::string EmotionCode(uint32_t index)
{
    return (index <= 9 ? "/0" : "/") + std::to_string(index) + "e";
}

std::string EscapeChatInput(const char* text)
{
    std::string out;
    // Going byte by byte is fine for GBK text: second bytes start at 0x40, above both "<" and ">".
    for (const char* p = text != nullptr ? text : ""; *p != '\0'; ++p) {
        if (*p == '<')
            out += "&lt;";
        else if (*p == '>')
            out += "&gt;";
        else
            out += *p;
    }
    return out;
}
