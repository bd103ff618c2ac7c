/*
 * Answers questions about files and folders, and makes small changes to them, for GBK paths on a
 * disk that tells case apart. ToDiskPath turns a path into UTF-8 with '/' separators and, through
 * ResolveDiskPath, into the spelling found on disk; the result then goes to a system call. An
 * exact spelling is preferred to one that differs in case. Levels that are not found keep the
 * spelling given, so the result also serves to create something new.
 */
#include "platform/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/TextCodec.h"
#include "platform/posix/DiskPath.h"
#include "platform/posix/FolderListing.h"

namespace platform {
namespace {

// Splits a UTF-8 path into its non-empty components.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  size_t start = 0;
  // The start may equal the size, as after a trailing slash; that round adds nothing and ends the
  // loop. "/a//b/" gives "a" and "b".
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

bool Exists(const std::string& utf8Path, struct stat* st = nullptr) {
  struct stat own {};
  // lstat does not follow a link, so a dangling link still counts as existing.
  return lstat(utf8Path.c_str(), st ? st : &own) == 0;
}

void AppendComponent(std::string& path, const std::string& part) {
  // No slash goes after an empty path, which would make a relative path absolute, nor after the
  // root's own.
  if (!path.empty() && path.back() != '/') path += '/';
  path += part;
}

}  // namespace

bool IsAbsolutePath(std::string_view path) { return !path.empty() && IsPathSeparator(path[0]); }

std::string ResolveDiskPath(std::string_view gbkPath, bool* missingLevel) {
  *missingLevel = false;
  std::string utf8 = GbkToUtf8(GbkReplaceSeparators(gbkPath, '/'));
  // The usual case costs one lstat and returns the path untouched, doubled slashes included.
  if (utf8.empty() || Exists(utf8)) return utf8;
  const bool absolute = utf8[0] == '/';
  const bool trailing = utf8.size() > 1 && utf8.back() == '/';
  const std::vector<std::string> parts = Components(utf8);
  const std::string root = absolute ? "/" : "";
  auto leading = [&](size_t count) {
    std::string path = root;
    for (size_t i = 0; i < count; ++i) AppendComponent(path, parts[i]);
    return path;
  };
  // The deepest leading levels that exist as spelled (every level above an
  // existing one exists as spelled too): only the levels below them need a
  // search by case. The level just below is known to be missing as spelled.
  size_t known = parts.empty() ? 0 : parts.size() - 1;
  std::string result = leading(known);
  struct stat knownState {};
  bool stated = known > 0 && Exists(result, &knownState);
  // For "/Data/Maps/a.txt" with only "/data/Maps" on disk, "/Data/Maps" and "/Data" both fail and
  // known drops to 0 with result "/". The loop below then finds "data" by case, and "Maps"
  // exactly.
  while (known > 0 && !stated) {
    result = leading(--known);
    stated = known > 0 && Exists(result, &knownState);
  }

  bool missing = false;  // once a level is missing, nothing below it exists
  for (size_t i = known; i < parts.size(); ++i) {
    const std::string& part = parts[i];
    // "." and ".." are never searched by case; they are appended as they are and checked
    // afterwards.
    const bool dots = part == "." || part == "..";
    std::string spelled = part;
    if (!missing && !dots) {
      std::string exact = result;
      AppendComponent(exact, part);
      if (i == known || !Exists(exact)) {
        // The level found above, unless a link: its state is the folder's.
        const bool folderState = i == known && stated && S_ISDIR(knownState.st_mode);
        // knownState came from lstat, so for a link it describes the link and cannot stand for the
        // folder; null makes the search take the state itself.
        std::string found = FindInFolderIgnoringCase(result, part, folderState ? &knownState : nullptr);
        if (found.empty()) missing = true;
        else spelled = found;
      }
    }
    AppendComponent(result, spelled);
    if (!missing && dots && !Exists(result)) missing = true;
  }
  // Components dropped the trailing slash, so it is put back.
  if (trailing) result += '/';
  *missingLevel = missing;
  return result;
}

std::string ToDiskPath(std::string_view gbkPath) {
  bool missing = false;
  return ResolveDiskPath(gbkPath, &missing);
}

bool FileExists(std::string_view gbkPath) {
  struct stat st {};
  // stat follows links, so a link to a regular file counts and a broken one does not.
  return stat(ToDiskPath(gbkPath).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view gbkPath) {
  struct stat st {};
  return stat(ToDiskPath(gbkPath).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

int64_t FileSize(std::string_view gbkPath) {
  struct stat st {};
  // An empty file gives 0; -1 means missing or not a regular file.
  if (stat(ToDiskPath(gbkPath).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return -1;
  return static_cast<int64_t>(st.st_size);
}

bool CreateOneDirectory(std::string_view gbkPath) {
  // Makes the last level only, so a missing parent fails. A name already there counts as success.
  return mkdir(ToDiskPath(gbkPath).c_str(), 0777) == 0 || errno == EEXIST;
}

bool RemoveFile(std::string_view gbkPath) { return unlink(ToDiskPath(gbkPath).c_str()) == 0; }

bool IsWritableDirectory(std::string_view gbkPath) {
  std::string disk = ToDiskPath(gbkPath);
  struct stat st {};
  // Adding an entry to a folder needs search permission as well as write permission, hence both
  // bits.
  return stat(disk.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && access(disk.c_str(), W_OK | X_OK) == 0;
}

bool SetFileModifiedTime(std::string_view gbkPath, int64_t epochSeconds) {
  timespec times[2];
  times[0].tv_sec = 0;
  // UTIME_OMIT leaves the access time as it is.
  times[0].tv_nsec = UTIME_OMIT;
  times[1].tv_sec = static_cast<time_t>(epochSeconds);
  times[1].tv_nsec = 0;
  return utimensat(AT_FDCWD, ToDiskPath(gbkPath).c_str(), times, 0) == 0;
}

std::vector<DirectoryEntry> ListDirectory(std::string_view gbkPath) {
  std::vector<DirectoryEntry> entries;
  std::string disk = ToDiskPath(gbkPath);
  if (disk.empty()) disk.assign(1, '.');
  DIR* dir = opendir(disk.c_str());
  // A folder that cannot be opened gives the same empty list as one with no entries.
  if (!dir) return entries;
  while (dirent* entry = readdir(dir)) {
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    // Follows links, so a link to a folder is listed as a folder; an entry that cannot be examined
    // is listed as a file.
    bool isDir = stat((disk + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    entries.push_back({Utf8ToGbk(name), isDir});
  }
  closedir(dir);
  // readdir promises no order; sorting by the GBK name makes the result repeatable.
  std::sort(entries.begin(), entries.end(),
            [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.name < b.name; });
  return entries;
}

}  // namespace platform
