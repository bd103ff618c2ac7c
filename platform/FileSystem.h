#pragma once
// The file-system adapter. The engine names files with GBK paths in which
// "\" and "/" are both separators (a trail byte of a double-byte character
// never counts as one) and a leading separator makes a path absolute. On
// disk, names are UTF-8 and are looked up without regard to (ASCII) case, so
// "IMAGE\A.PNG" finds "image/a.png". Every function here takes such paths;
// a relative path is relative to the current directory (the engine resolves
// its paths against its base folder first).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

inline bool IsPathSeparator(char c) { return c == '/' || c == '\\'; }
bool IsAbsolutePath(std::string_view path);

// The UTF-8 disk path for a GBK engine path: separators become "/", each
// existing component is spelled as it is on disk (an exact match wins over
// a case-insensitive one); components that do not exist are kept as given,
// so the result also names files about to be created.
std::string ToDiskPath(std::string_view gbkPath);

bool FileExists(std::string_view gbkPath);       // a regular file
bool DirectoryExists(std::string_view gbkPath);
int64_t FileSize(std::string_view gbkPath);      // -1 when not a readable file
bool CreateOneDirectory(std::string_view gbkPath);  // one level
bool RemoveFile(std::string_view gbkPath);
bool IsWritableDirectory(std::string_view gbkPath);
// Sets the last-modified time (seconds since the Unix epoch); the access
// time stays.
bool SetFileModifiedTime(std::string_view gbkPath, int64_t epochSeconds);

struct DirectoryEntry {
  std::string name;  // GBK
  bool isDirectory = false;
};
// The entries of a folder ("." and ".." left out), in name order; empty
// when it cannot be read.
std::vector<DirectoryEntry> ListDirectory(std::string_view gbkPath);

}  // namespace platform
