#include "platform/FolderWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/FileSystem.h"
#include "platform/TextCodec.h"

namespace platform {
namespace {

std::string FoldCase(const std::string& name) {
  std::string folded = name;
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// The UTF-8 levels of a relative GBK path; "." levels and empty ones are
// dropped (unsafe names are the caller's to refuse).
std::vector<std::string> Levels(std::string_view gbk) {
  std::string utf8 = GbkToUtf8(GbkReplaceSeparators(gbk, '/'));
  std::vector<std::string> levels;
  size_t start = 0;
  while (start <= utf8.size()) {
    size_t end = utf8.find('/', start);
    if (end == std::string::npos) end = utf8.size();
    std::string level = utf8.substr(start, end - start);
    if (!level.empty() && level != ".") levels.push_back(std::move(level));
    start = end + 1;
  }
  return levels;
}

// One folder's names, read once: an exact spelling wins over one that
// differs only in case, as in ToDiskPath.
struct Listing {
  std::unordered_set<std::string> exact;
  std::unordered_map<std::string, std::string> folded;  // first spelling per folded name

  void Add(const std::string& name) {
    exact.insert(name);
    folded.emplace(FoldCase(name), name);
  }
  std::string Find(const std::string& name) const {
    if (exact.count(name)) return name;
    auto it = folded.find(FoldCase(name));
    return it == folded.end() ? std::string() : it->second;
  }
};

int Reopen(int fd) { return fcntl(fd, F_DUPFD_CLOEXEC, 0); }

}  // namespace

struct FolderWriter::State {
  int root = -1;
  std::unordered_map<std::string, Listing> listings;  // by level path below the root ("" = the root)

  Listing& ListingOf(int fd, const std::string& key) {
    auto found = listings.find(key);
    if (found != listings.end()) return found->second;
    Listing& listing = listings[key];
    int copy = Reopen(fd);
    DIR* dir = copy >= 0 ? fdopendir(copy) : nullptr;
    if (!dir) {
      if (copy >= 0) close(copy);
      return listing;
    }
    while (dirent* entry = readdir(dir)) {
      std::string name = entry->d_name;
      if (name != "." && name != "..") listing.Add(name);
    }
    closedir(dir);
    return listing;
  }

  // Opens the first count levels below the root, each relative to the one
  // above and never through a link; missing levels are made when asked.
  // On success *out is the last level's descriptor (the caller closes it)
  // and *key its path below the root.
  FolderWriteResult Descend(const std::vector<std::string>& levels, size_t count, bool make, int* out,
                            std::string* key) {
    int fd = Reopen(root);
    if (fd < 0) return FolderWriteResult::kCannotCreate;
    key->clear();
    for (size_t i = 0; i < count; ++i) {
      Listing& listing = ListingOf(fd, *key);
      std::string spelled = listing.Find(levels[i]);
      if (spelled.empty()) {
        if (!make) {
          close(fd);
          return FolderWriteResult::kNoFolder;
        }
        if (mkdirat(fd, levels[i].c_str(), 0777) != 0 && errno != EEXIST) {
          close(fd);
          return FolderWriteResult::kCannotCreate;
        }
        spelled = levels[i];
        listing.Add(spelled);
      }
      struct stat st {};
      FolderWriteResult kind = FolderWriteResult::kDone;
      if (fstatat(fd, spelled.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) kind = FolderWriteResult::kNoFolder;
      else if (S_ISLNK(st.st_mode)) kind = FolderWriteResult::kLinkInPath;
      else if (!S_ISDIR(st.st_mode)) kind = FolderWriteResult::kNotAFile;
      // O_NOFOLLOW keeps a link swapped in after the check from being used.
      int next = kind == FolderWriteResult::kDone
                     ? openat(fd, spelled.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC)
                     : -1;
      if (next < 0 && kind == FolderWriteResult::kDone)
        kind = errno == ELOOP ? FolderWriteResult::kLinkInPath : FolderWriteResult::kCannotCreate;
      close(fd);
      if (kind != FolderWriteResult::kDone) return kind;
      fd = next;
      *key += '/';
      *key += spelled;
    }
    *out = fd;
    return FolderWriteResult::kDone;
  }
};

const char* FolderWriteResultText(FolderWriteResult result) {
  switch (result) {
    case FolderWriteResult::kDone: return "written";
    case FolderWriteResult::kNoFolder: return "its folder does not exist";
    case FolderWriteResult::kLinkInPath: return "a symbolic link is in its path";
    case FolderWriteResult::kNotAFile: return "something other than a file or folder is in its path";
    case FolderWriteResult::kCannotCreate: return "cannot be created";
    case FolderWriteResult::kWriteFailed: return "cannot be written";
  }
  return "unknown result";
}

FolderWriter::FolderWriter(std::string_view gbkFolder) : state_(std::make_unique<State>()) {
  std::string disk = ToDiskPath(gbkFolder);
  if (!disk.empty()) state_->root = open(disk.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

FolderWriter::~FolderWriter() {
  if (state_->root >= 0) close(state_->root);
}

bool FolderWriter::IsOpen() const { return state_->root >= 0; }

FolderWriteResult FolderWriter::MakeFolders(std::string_view gbkRelative) {
  if (!IsOpen()) return FolderWriteResult::kNoFolder;
  std::vector<std::string> levels = Levels(gbkRelative);
  int fd = -1;
  std::string key;
  FolderWriteResult result = state_->Descend(levels, levels.size(), true, &fd, &key);
  if (fd >= 0) close(fd);
  return result;
}

FolderWriteResult FolderWriter::WriteFile(std::string_view gbkRelative, const void* data, size_t size,
                                          int64_t modified, bool makeFolders) {
  if (!IsOpen()) return FolderWriteResult::kNoFolder;
  std::vector<std::string> levels = Levels(gbkRelative);
  if (levels.empty()) return FolderWriteResult::kCannotCreate;
  int folder = -1;
  std::string key;
  FolderWriteResult result = state_->Descend(levels, levels.size() - 1, makeFolders, &folder, &key);
  if (result != FolderWriteResult::kDone) return result;

  Listing& listing = state_->ListingOf(folder, key);
  std::string name = listing.Find(levels.back());
  if (name.empty()) {
    name = levels.back();
  } else {
    // An existing file is replaced, not truncated: writing through it would
    // reach whatever else a hard link to it names.
    struct stat st {};
    if (fstatat(folder, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
      if (S_ISLNK(st.st_mode)) result = FolderWriteResult::kLinkInPath;
      else if (!S_ISREG(st.st_mode)) result = FolderWriteResult::kNotAFile;
      else if (unlinkat(folder, name.c_str(), 0) != 0) result = FolderWriteResult::kCannotCreate;
    }
  }
  // O_EXCL fails on anything that appeared meanwhile, a link included.
  int fd = result == FolderWriteResult::kDone
               ? openat(folder, name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666)
               : -1;
  if (fd < 0) {
    close(folder);
    return result == FolderWriteResult::kDone ? FolderWriteResult::kCannotCreate : result;
  }
  listing.Add(name);
  const char* bytes = static_cast<const char*>(data);
  size_t done = 0;
  while (done < size) {
    ssize_t n = write(fd, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += static_cast<size_t>(n);
  }
  if (done == size && modified >= 0) {
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(modified);
    times[1].tv_nsec = 0;
    futimens(fd, times);
  }
  const bool closed = close(fd) == 0;
  if (done != size || !closed) {
    unlinkat(folder, name.c_str(), 0);
    result = FolderWriteResult::kWriteFailed;
  }
  close(folder);
  return result;
}

}  // namespace platform
