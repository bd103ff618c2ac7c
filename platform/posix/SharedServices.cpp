#include "platform/SharedServices.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/DebugOutput.h"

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

// Reads exactly one block from a regular file, refusing links (O_NOFOLLOW on
// the last component) and any other size.
ReadOutcome ReadBlock(const std::string& path, std::array<uint8_t, kLaunchBlockSize>& out, std::string& why) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) {
    if (errno == ENOENT) return ReadOutcome::Missing;
    why = errno == ELOOP ? "is a link" : std::strerror(errno);
    return ReadOutcome::Refused;
  }
  struct stat st{};
  ReadOutcome outcome = ReadOutcome::Refused;
  if (::fstat(fd, &st) != 0) {
    why = std::strerror(errno);
  } else if (!S_ISREG(st.st_mode)) {
    why = "is not a regular file";
  } else if (st.st_size != static_cast<off_t>(kLaunchBlockSize)) {
    why = "has " + std::to_string(static_cast<long long>(st.st_size)) + " bytes, not 660";
  } else {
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
  return outcome;
}

}  // namespace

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
  const std::string_view name = key ? std::string_view(key, strnlen(key, kMaxLaunchKeyLength + 1)) : "";
  if (!IsPlainLaunchKey(name)) {
    DebugOutput("SharedServices => launch key refused: not a plain name\n");
    return -1;
  }
  std::array<uint8_t, kLaunchBlockSize> block{};
  // A missing file lets the next folder answer; a file that is there but
  // wrong stops the search, so a bad block is never silently bypassed.
  for (const std::string& path : LaunchBlockCandidates(name)) {
    std::string why;
    const ReadOutcome outcome = ReadBlock(path, block, why);
    if (outcome == ReadOutcome::Missing) continue;
    if (outcome == ReadOutcome::Refused) {
      DebugOutput("SharedServices => launch block " + path + " refused: " + why + "\n");
      return -1;
    }
    blocks_.push_back(block);
    return static_cast<int>(blocks_.size() - 1);
  }
  DebugOutput("SharedServices => no launch block for the key\n");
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
