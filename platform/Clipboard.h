#pragma once
// Clipboard text. The system's text is GBK; the clipboard of the window
// system holds UTF-8, so text is converted both ways here (a character
// without a GBK form arrives as "?"). The sdl back end uses the desktop's
// clipboard (it needs the video subsystem, i.e. an open window); the
// headless back end keeps the text in the process.
#include <string>
#include <string_view>

namespace platform {

// Places GBK text on the clipboard; false when the clipboard can't be had.
bool SetClipboardText(std::string_view gbk);
// The clipboard's text as GBK; empty when there is none.
std::string GetClipboardText();
bool HasClipboardText();

}  // namespace platform
