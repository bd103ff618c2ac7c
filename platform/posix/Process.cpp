/*
 * Works out the paths of the running executable, of loaded modules and of the user's state folder,
 * and returns them in GBK. The executable's path is read from /proc/self/exe and converted once;
 * its folder and base name are cut from that cached text. The state folder stays in UTF-8 while
 * the disk is touched and is converted only on return, since the system calls need the path as it
 * is on disk.
 */
#include "platform/Process.h"

#include <dlfcn.h>
#include <link.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <string>

#include "platform/TextCodec.h"

namespace platform {
namespace {

std::string ReadExecutableLink() {
  std::string buffer(256, '\0');
  for (;;) {
    ssize_t n = readlink("/proc/self/exe", buffer.data(), buffer.size());
    if (n < 0) return {};
    // readlink cuts a long path without an error, so a completely filled buffer may hold only part
    // of it; the loop then doubles 256 to 512 and reads again.
    if (static_cast<size_t>(n) < buffer.size()) {
      buffer.resize(static_cast<size_t>(n));
      return buffer;
    }
    buffer.resize(buffer.size() * 2);
  }
}

std::string FolderOf(const std::string& path) {
  size_t cut = path.find_last_of('/');
  if (cut == std::string::npos) return {};
  if (cut == 0) return "/";
  return path.substr(0, cut);
}

}  // namespace

std::string ExecutablePath() {
  static const std::string path = Utf8ToGbk(ReadExecutableLink());
  return path;
}

std::string ExecutableDir() { return FolderOf(ExecutablePath()); }

std::string ExecutableBaseName() {
  std::string path = ExecutablePath();
  size_t slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  size_t dot = name.find_last_of('.');
  // A leading dot is no extension: ".tool" stays whole, while "a.b.c" becomes "a.b".
  if (dot != std::string::npos && dot > 0) name.resize(dot);
  return name;
}

std::string ModulePath(void* module) {
  if (!module) return ExecutablePath();
  link_map* map = nullptr;
  if (dlinfo(module, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_name || !*map->l_name) return {};
  return Utf8ToGbk(map->l_name);
}

namespace {

// The state folder as a disk path (UTF-8), or empty.
std::string StateFolder() {
  if (const char* state = std::getenv("XDG_STATE_HOME"); state && *state == '/') return std::string(state) + "/vellmora";
  if (const char* home = std::getenv("HOME"); home && *home == '/') return std::string(home) + "/.local/state/vellmora";
  return {};
}

}  // namespace

std::string UserStatePath() { return Utf8ToGbk(StateFolder()); }

std::string UserStateDir() {
  const std::string dir = StateFolder();
  if (dir.empty()) return {};
  // Create every missing level; an existing folder is fine.
  for (size_t pos = 1; pos <= dir.size(); ++pos) {
    // For "/home/u" this makes "/home", then "/home/u". Results are ignored because the stat below
    // decides.
    if (pos == dir.size() || dir[pos] == '/') mkdir(dir.substr(0, pos).c_str(), 0700);
  }
  struct stat st {};
  if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return {};
  return Utf8ToGbk(dir);
}

}  // namespace platform
