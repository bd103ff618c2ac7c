#pragma once
// The chat views (the room's column and the game area's chat page) sit on
// light pages: a line whose colour is too pale to read there (a white or
// pale yellow chat colour, a white notice) is written in a readable colour.
#include <cstdint>

namespace chat_colours {

// The brightness (0-255, weighted as the eye sees it) above which a colour
// is too pale for a light page.
constexpr uint32_t kPaleLimit = 200;
// The pages' own dark brown, for a replacement that is pale as well.
constexpr uint32_t kDarkText = 0xFF3A2008;

constexpr bool IsPaleOnLightPage(uint32_t colour)
{
    const uint32_t r = colour >> 16 & 0xFF, g = colour >> 8 & 0xFF, b = colour & 0xFF;
    return r * 299 + g * 587 + b * 114 > kPaleLimit * 1000;
}

// The colour to write a line in: its own, or the replacement (the game's
// system colour) when it is too pale.
constexpr uint32_t ReadableOnLightPage(uint32_t colour, uint32_t replacement)
{
    if (!IsPaleOnLightPage(colour))
        return colour;
    return IsPaleOnLightPage(replacement) ? kDarkText : replacement;
}

} // namespace chat_colours
