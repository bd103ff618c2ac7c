#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/TextCodec.h"

namespace platform {
namespace {

// Splits a UTF-8 path into its non-empty components.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool Exists(const std::string& utf8Path) {
  struct stat st {};
  return lstat(utf8Path.c_str(), &st) == 0;
}

// The disk spelling of name inside folder: exact first, then ignoring case.
std::string MatchInFolder(const std::string& folder, const std::string& name) {
  std::string direct = folder.empty() ? name : (folder == "/" ? "/" + name : folder + "/" + name);
  if (name == "." || name == ".." || Exists(direct)) return name;
  DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
  if (!dir) return name;
  std::string found = name;
  while (dirent* entry = readdir(dir)) {
    if (strcasecmp(entry->d_name, name.c_str()) == 0) {
      found = entry->d_name;
      break;
    }
  }
  closedir(dir);
  return found;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) { return !path.empty() && IsPathSeparator(path[0]); }

std::string ToDiskPath(std::string_view gbkPath) {
  std::string utf8 = GbkToUtf8(GbkReplaceSeparators(gbkPath, '/'));
  if (utf8.empty() || Exists(utf8)) return utf8;
  bool absolute = utf8[0] == '/';
  bool trailing = utf8.size() > 1 && utf8.back() == '/';
  std::string result = absolute ? "/" : "";
  bool missing = false;  // once a level is missing, nothing below it exists
  for (const std::string& part : Components(utf8)) {
    std::string spelled = missing ? part : MatchInFolder(result, part);
    if (!result.empty() && result.back() != '/') result += '/';
    result += spelled;
    if (!missing && !Exists(result)) missing = true;
  }
  if (trailing) result += '/';
  return result;
}

bool FileExists(std::string_view gbkPath) {
  struct stat st {};
  return stat(ToDiskPath(gbkPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view gbkPath) {
  struct stat st {};
  return stat(ToDiskPath(gbkPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileSize(std::string_view gbkPath) {
  struct stat st {};
  if (stat(ToDiskPath(gbkPath).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool CreateOneDirectory(std::string_view gbkPath) {
  return mkdir(ToDiskPath(gbkPath).c_str(), 0777) == 0 || errno == EEXIST;
}

bool RemoveFile(std::string_view gbkPath) { return unlink(ToDiskPath(gbkPath).c_str()) == 0; }

bool IsWritableDirectory(std::string_view gbkPath) {
  std::string disk = ToDiskPath(gbkPath);
  struct stat st {};
  return stat(disk.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(disk.c_str(), W_OK | X_OK) == 0;
}

bool SetFileModifiedTime(std::string_view gbkPath, int64_t epochSeconds) {
  timespec times[2];
  times[0].tv_sec = 0;
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(epochSeconds);
  times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, ToDiskPath(gbkPath).c_str(), times, 0) == 0;
}

std::vector<DirectoryEntry> ListDirectory(std::string_view gbkPath) {
  std::vector<DirectoryEntry> entries;
  std::string disk = ToDiskPath(gbkPath);
  if (disk.empty()) disk = ".";
  DIR* dir = opendir(disk.c_str());
  if (!dir) return entries;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    bool isDir = stat((disk + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    entries.push_back({Utf8ToGbk(name), isDir});
  }
  closedir(dir);
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace platform
