#include "platform/posix/FolderListing.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>
#include <time.h>

#include <mutex>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

// A folder's listing is kept with what identifies its state: the folder
// itself (device and inode) and its modification and change times, which
// every entry added, removed or renamed in it moves on.
struct Listing {
  dev_t device = 0;
  ino_t inode = 0;
  timespec modified{}, changed{};
  std::vector<std::string> names;
};

// Enough for the folders a program looks names up in; past it, all go.
constexpr size_t kMaxListings = 256;

std::mutex& ListingsLock() {
  static std::mutex lock;
  return lock;
}

std::unordered_map<std::string, Listing>& Listings() {
  static std::unordered_map<std::string, Listing> listings;
  return listings;
}

int64_t Nanos(const timespec& t) { return int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

bool SameState(const Listing& l, const struct stat& st) {
  return l.device == st.st_dev && l.inode == st.st_ino && Nanos(l.modified) == Nanos(st.st_mtim) &&
         Nanos(l.changed) == Nanos(st.st_ctim);
}

// Whether a listing read at readAt may stand for the folder while its times
// stay. Every entry added, removed or renamed sets the modification time to
// the file system's clock, which moves in steps: a change in the same step
// as the read could leave the time as the listing saw it, so the listing is
// kept only when that time lies a step before the read. File systems that
// keep whole seconds (no nanoseconds on the time) step by up to two
// seconds; the others by the kernel's coarse clock, some milliseconds. The
// change time, which no one can set back, catches a modification time set
// back by hand.
bool Settled(const struct stat& st, const timespec& readAt) {
  const int64_t step = st.st_mtim.tv_nsec == 0 ? int64_t{2000000000} : int64_t{100000000};
  return Nanos(readAt) - Nanos(st.st_mtim) > step;
}

std::string FindIn(const std::vector<std::string>& names, const std::string& name) {
  for (const std::string& n : names)
    if (strcasecmp(n.c_str(), name.c_str()) == 0) return n;
  return {};
}

}  // namespace

std::string FindInFolderIgnoringCase(const std::string& folder, const std::string& name,
                                     const struct stat* folderState) {
  const std::string path = folder.empty() ? "." : folder;
  struct stat st {};
  if (folderState) st = *folderState;
  if (folderState || stat(path.c_str(), &st) == 0) {
    std::lock_guard<std::mutex> guard(ListingsLock());
    const auto found = Listings().find(path);
    if (found != Listings().end() && SameState(found->second, st)) return FindIn(found->second.names, name);
  }

  // Read the folder; its state is taken from the folder opened, before the
  // names are read, so the listing never claims a later state than it saw.
  DIR* dir = opendir(path.c_str());
  if (!dir) return {};
  timespec readAt{};
  clock_gettime(CLOCK_REALTIME, &readAt);
  Listing listing;
  const bool known = fstat(dirfd(dir), &st) == 0;
  while (dirent* entry = readdir(dir)) listing.names.emplace_back(entry->d_name);
  closedir(dir);
  std::string spelled = FindIn(listing.names, name);
  if (known && Settled(st, readAt)) {
    listing.device = st.st_dev;
    listing.inode = st.st_ino;
    listing.modified = st.st_mtim;
    listing.changed = st.st_ctim;
    std::lock_guard<std::mutex> guard(ListingsLock());
    if (Listings().size() >= kMaxListings) Listings().clear();
    Listings()[path] = std::move(listing);
  }
  return spelled;
}

}  // namespace platform
