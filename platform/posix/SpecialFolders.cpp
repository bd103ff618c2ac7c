#include "platform/SpecialFolders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <mutex>
#include <string>

#include "platform/Backend.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

bool IsFolder(const std::string& path) {
  struct stat st {};
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string HeadlessDesktop() {
  static std::once_flag once;
  static std::string folder;
  std::call_once(once, [] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/vellmora-desktop-XXXXXX";
    if (char* made = mkdtemp(pattern.data())) folder = made;
  });
  return folder;
}

}  // namespace

std::string DesktopDir(bool* onDesktop) {
  std::string dir;
  bool desktop = true;
  if (IsHeadless()) {
    dir = HeadlessDesktop();
  } else if (const char* xdg = std::getenv("XDG_DESKTOP_DIR"); xdg && *xdg == '/' && IsFolder(xdg)) {
    dir = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home == '/') {
    const std::string folder = std::string(home) + "/Desktop";
    desktop = IsFolder(folder);
    dir = desktop ? folder : home;
  }
  if (onDesktop) *onDesktop = desktop;
  return IsFolder(dir) ? Utf8ToGbk(dir) : std::string();
}

}  // namespace platform
