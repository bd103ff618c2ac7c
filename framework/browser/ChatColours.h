#pragma once
// The chat views (the room's column and the game area's chat page) lie on a
// dark page (the art "Framework.ChatPage", whose inside is kChatPageColour):
// the chat's colours (white notices, pale yellow phrases, magenta system
// lines, the players' own colours) are written as they are given. Only a
// colour too dark to read on the page (the black a typed line is sent in)
// is written in the page's light text colour instead - the chat view does
// this for every colour it shows, those inside a line's own markup too.
#include <cmath>
#include <cstdint>

namespace chat_colours {

// The inside of the chat page's art.
constexpr uint32_t kChatPageColour = 0xFF2E1C10;
// What a colour too dark for the page is written in.
constexpr uint32_t kLightText = 0xFFF0E2C0;
// The least contrast (WCAG's ratio, 1 to 21) a colour keeps with the page to
// be written as given.
constexpr double kLeastContrast = 3.0;

// Relative luminance of the colour's red, green and blue (its alpha is not
// drawn), 0 to 1.
inline double Luminance(uint32_t colour)
{
    auto linear = [](uint32_t channel) {
        const double c = static_cast<double>(channel & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour >> 16) + 0.7152 * linear(colour >> 8) + 0.0722 * linear(colour);
}

// The contrast ratio of two colours, 1 (the same) to 21 (black on white).
inline double Contrast(uint32_t a, uint32_t b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// The colour a chat line is written in on the page: its own, unless it is
// too dark to read there.
inline uint32_t ReadableOnChatPage(uint32_t colour)
{
    return Contrast(colour, kChatPageColour) >= kLeastContrast ? colour : kLightText;
}

} // namespace chat_colours
