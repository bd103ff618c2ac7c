#pragma once
#include <string>

namespace platform {
// The desktop's clipboard through SDL; needs the video subsystem.
bool SdlSetClipboardUtf8(const std::string& utf8);
std::string SdlGetClipboardUtf8();
}  // namespace platform
