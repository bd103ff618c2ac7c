#include "platform/freetype/SharedStrike.h"

#include <sys/stat.h>

#include <map>
#include <string>
#include <tuple>

namespace platform::freetype {

namespace {

struct StrikeKey {
  std::string path;
  int index = 0;
  long long size = 0;
  long long mtimeNs = 0;
  bool operator<(const StrikeKey& o) const {
    return std::tie(path, index, size, mtimeNs) < std::tie(o.path, o.index, o.size, o.mtimeNs);
  }
};

std::mutex g_cacheLock;

// Kept for the whole run: there are five strike files, and a font made again
// later (a section loaded a second time) must not pay for the parse again.
std::map<StrikeKey, std::shared_ptr<SharedStrike>>& Cache() {
  static auto* cache = new std::map<StrikeKey, std::shared_ptr<SharedStrike>>;
  return *cache;
}

}  // namespace

std::shared_ptr<SharedStrike> AcquireStrike(const FontFile& file) {
  struct stat st {};
  if (::stat(file.path.c_str(), &st) != 0) return nullptr;
  const StrikeKey key{file.path, file.index, static_cast<long long>(st.st_size),
                      static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
  std::lock_guard<std::mutex> hold(g_cacheLock);
  auto& cache = Cache();
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto strike = std::make_shared<SharedStrike>();
  strike->face = strike->loaded.Load(file);
  if (!strike->face) return nullptr;
  cache.emplace(key, strike);
  return strike;
}

}  // namespace platform::freetype
