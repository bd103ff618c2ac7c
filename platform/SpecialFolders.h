#pragma once
// Folders of the user's desktop session. Texts are GBK.

#include <string>

namespace platform {

// Where files for the user's eyes go (screenshots): $XDG_DESKTOP_DIR, else
// ~/Desktop when it exists, else the home folder. The headless back end
// answers a temporary folder of its own, made once per process and removed
// with what it holds when the process exits, that stands for the desktop. Empty when there is none. onDesktop, when given, says
// whether the answer is a desktop (false for the home folder).
std::string DesktopDir(bool* onDesktop = nullptr);

}  // namespace platform
