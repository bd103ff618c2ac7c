#pragma once
#include <string>

namespace platform {
// The clipboard of a headless run: UTF-8 text kept in the process.
bool HeadlessSetClipboardUtf8(const std::string& utf8);
std::string HeadlessGetClipboardUtf8();
}  // namespace platform
