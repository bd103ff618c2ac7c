#pragma once
// Typed text. The window system hands over what the user typed (keys or an
// input method's committed text) as UTF-8; the GUI takes GBK characters as
// character messages. The convention: each character becomes one character
// message per byte, in order, so a double-byte character is two messages,
// lead byte first (what a narrow-text window receives; the edit control
// joins the two bytes). Characters that have no GBK form are dropped, as are
// control characters (keys such as backspace and enter arrive as keys).
#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The GBK bytes of the typed text, one character message each.
std::string TypedTextToGbk(std::string_view utf8);

// The control character a key types besides its key-down, 0 for none:
// Ctrl+A ... Ctrl+Z without Alt give 1 ... 26 (the letter keys' virtual-key
// codes are 'A' ... 'Z'); Backspace, Tab, Enter and Esc give their own codes.
uint32_t ControlCharOfKey(uint32_t virtualKey, bool ctrl, bool alt);

}  // namespace platform
