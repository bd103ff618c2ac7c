/*
 * Finds the folder that serves as the desktop and returns it in GBK, or empty if no such folder
 * exists. A headless run gets a temporary folder, made once and removed at exit; otherwise
 * XDG_DESKTOP_DIR comes first, then the home folder.
 */
#include "platform/SpecialFolders.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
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

std::string& HeadlessDesktopFolder() {
  static std::string folder;
  return folder;
}

// The stand-in desktop goes with the process that made it: nobody looks at
// a headless run's desktop after it.
void RemoveHeadlessDesktop() {
  std::error_code ignored;
  std::filesystem::remove_all(HeadlessDesktopFolder(), ignored);
}

std::string HeadlessDesktop() {
  static std::once_flag once;
  // Taken before atexit is called, so the string is constructed first and still alive when the
  // exit handler reads it.
  std::string& folder = HeadlessDesktopFolder();
  // A failed mkdtemp is not tried again: the folder stays empty for the whole run.
  std::call_once(once, [&folder] {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp == '/' ? tmp : "/tmp") + "/vellmora-desktop-XXXXXX";
    if (char* made = mkdtemp(pattern.data())) {
      folder = made;
      std::atexit(RemoveHeadlessDesktop);
    }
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
    // Without a Desktop folder the home folder itself is used, and the caller's flag becomes
    // false.
    dir = desktop ? folder : home;
  }
  if (onDesktop) *onDesktop = desktop;
  return IsFolder(dir) ? Utf8ToGbk(dir) : std::string();
}

}  // namespace platform
