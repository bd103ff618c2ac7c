#include "platform/SharedServices.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

// The executable's folder as the kernel names it (native bytes).
std::string NativeExecutableDir() {
  char path[4096];
  const ssize_t n = ::readlink("/proc/self/exe", path, sizeof path - 1);
  if (n <= 0) return {};
  std::string dir(path, static_cast<size_t>(n));
  const size_t slash = dir.rfind('/');
  return slash == std::string::npos ? std::string() : dir.substr(0, slash == 0 ? 1 : slash);
}

std::string Join(const std::string& dir, std::string_view name) {
  std::string path = dir;
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

enum class ReadOutcome { Ok, Missing, Refused };

std::string Octal(uint32_t mode) {
  char text[16];
  std::snprintf(text, sizeof text, "%04o", static_cast<unsigned>(mode & 07777));
  return text;
}

// Why the opened folder and file do not hold a trusted block, or empty.
std::string CheckOpenedBlock(int dir, int fd) {
  struct stat folder{};
  struct stat file{};
  if (::fstat(dir, &folder) != 0 || ::fstat(fd, &file) != 0) return std::strerror(errno);
  if (!S_ISREG(file.st_mode)) return "is not a regular file";
  std::string why = LaunchBlockDistrust({folder.st_uid, folder.st_mode}, {file.st_uid, file.st_mode},
                                        static_cast<uint32_t>(::geteuid()));
  if (!why.empty()) return why;
  if (file.st_size != static_cast<off_t>(kLaunchBlockSize))
    return "has " + std::to_string(static_cast<long long>(file.st_size)) + " bytes, not 660";
  return {};
}

// Reads exactly one block from a regular file in `folder`: the folder is
// opened without following a link in its last component and the file
// relative to it without following one either, so what is checked is what
// is read. A missing folder or file is Missing; anything else that is not
// a trusted block of exactly 660 bytes is Refused with the reason.
ReadOutcome ReadBlock(const std::string& folder, const std::string& name,
                      std::array<uint8_t, kLaunchBlockSize>& out, std::string& why) {
  const int dir = ::open(folder.c_str(), O_RDONLY | O_CLOEXEC | O_DIRECTORY | O_NOFOLLOW);
  if (dir < 0) {
    const int error = errno;
    if (error == ENOENT) return ReadOutcome::Missing;
    // A link to a folder fails as "not a folder" under O_NOFOLLOW.
    struct stat st{};
    if (error == ELOOP || (error == ENOTDIR && ::lstat(folder.c_str(), &st) == 0 && S_ISLNK(st.st_mode)))
      why = "its folder is a link";
    else
      why = std::string("its folder cannot be opened: ") + std::strerror(error);
    return ReadOutcome::Refused;
  }
  const int fd = ::openat(dir, name.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    ::close(dir);
    if (error == ENOENT) return ReadOutcome::Missing;
    why = error == ELOOP ? "is a link" : std::strerror(error);
    return ReadOutcome::Refused;
  }
  why = CheckOpenedBlock(dir, fd);
  ReadOutcome outcome = ReadOutcome::Refused;
  if (why.empty()) {
    size_t got = 0;
    while (got < out.size()) {
      const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    if (got == out.size())
      outcome = ReadOutcome::Ok;
    else
      why = "could not be read whole";
  }
  ::close(fd);
  ::close(dir);
  return outcome;
}

}  // namespace

std::string LaunchBlockDistrust(const LaunchFileFacts& folder, const LaunchFileFacts& file, uint32_t user) {
  constexpr uint32_t kGroupOrOtherWrite = S_IWGRP | S_IWOTH;
  if (folder.owner != user) return "its folder belongs to another user (uid " + std::to_string(folder.owner) + ")";
  if (folder.mode & kGroupOrOtherWrite)
    return "its folder may be written by group or others (mode " + Octal(folder.mode) + ")";
  if (file.owner != user) return "belongs to another user (uid " + std::to_string(file.owner) + ")";
  if (file.mode & kGroupOrOtherWrite) return "may be written by group or others (mode " + Octal(file.mode) + ")";
  return {};
}

bool IsPlainLaunchKey(std::string_view key) {
  if (key.empty() || key.size() > kMaxLaunchKeyLength) return false;
  for (char c : key) {
    const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                       c == '_' || c == '-';
    if (!plain) return false;
  }
  return true;
}

std::vector<std::string> LaunchBlockCandidates(std::string_view key) {
  std::vector<std::string> paths;
  if (!IsPlainLaunchKey(key)) return paths;
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime != nullptr && runtime[0] == '/') paths.push_back(Join(Join(runtime, "vellmora"), key));
  const std::string exeDir = NativeExecutableDir();
  if (!exeDir.empty()) paths.push_back(Join(exeDir, key));
  return paths;
}

int SharedServices::Find(const char* key) {
  refusal_.clear();
  const std::string_view name = key ? std::string_view(key, strnlen(key, kMaxLaunchKeyLength + 1)) : "";
  if (!IsPlainLaunchKey(name)) {
    refusal_ = "launch key refused: not a plain name";
    return -1;
  }
  std::array<uint8_t, kLaunchBlockSize> block{};
  // A missing file lets the next folder answer; a file that is there but
  // wrong or untrusted stops the search, so a bad block is never silently
  // bypassed.
  for (const std::string& path : LaunchBlockCandidates(name)) {
    const size_t slash = path.rfind('/');
    std::string why;
    const ReadOutcome outcome = ReadBlock(slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1), block, why);
    if (outcome == ReadOutcome::Missing) continue;
    if (outcome == ReadOutcome::Refused) {
      refusal_ = "launch block " + path + " refused: " + why;
      return -1;
    }
    blocks_.push_back(block);
    return static_cast<int>(blocks_.size() - 1);
  }
  refusal_ = "no launch block for the key";
  return -1;
}

size_t SharedServices::Size(int handle) const {
  return handle >= 0 && static_cast<size_t>(handle) < blocks_.size() ? kLaunchBlockSize : 0;
}

const uint8_t* SharedServices::Data(int handle) const {
  return handle >= 0 && static_cast<size_t>(handle) < blocks_.size() ? blocks_[static_cast<size_t>(handle)].data()
                                                                      : nullptr;
}

}  // namespace platform
