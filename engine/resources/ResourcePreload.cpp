// The preload pass: every waiting texture and animation is loaded and
// filed, with progress messages posted to a window.
#include <string>
#include <vector>

#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"
#include "platform/WindowMessages.h"

namespace {

// Progress messages: wparam 0 first, 1 after an item (lparam: total | position
// << 16), 2 last when everything loaded, 3 last when an item failed (lparam:
// the number of failed items).
constexpr uintptr_t kPreloadStart = 0;
constexpr uintptr_t kPreloadItem = 1;
constexpr uintptr_t kPreloadDone = 2;
constexpr uintptr_t kPreloadFailed = 3;

// Texture files are read ahead this many at a time: their entries in
// encrypted packs are deciphered together, in about the time of one.
constexpr size_t kReadAheadGroup = 3;

}  // namespace

bool ResourceManager::PreloadItem(int type, const std::string& fullName) {
  ResMap* pending = PendingMap(type);
  auto it = pending->find(fullName);
  if (it == pending->end()) return true;  // gone meanwhile: nothing to load
  std::unique_ptr<ResInfo> info = std::move(it->second);
  pending->erase(it);
  const std::string fileName = info->fileName;
  if (!LoadResInfo(type, fullName, info.get(), nullptr, 0)) {
    WriteLog(kLogToFile, "RM => Can't preload resource.");
    WriteLog(kLogToFile, "RM => RESTYPE: \"%s\", RESNAME: \"%s\", FILENAME: \"%s\".", ResTypeName(type),
             fullName.c_str(), fileName.c_str());
    FreeObject(type, info.get());
    return false;
  }
  if (maps_[type].count(fullName)) {
    // Listed directly while it was waiting: the one listed first stays.
    WriteLog(kLogToFile, "RM => 资源管理器中存在同名资源.");
    WriteLog(kLogToFile, "RM => RESTYPE: \"%s\", RESNAME: \"%s\", FILENAME: \"%s\".", ResTypeName(type),
             fullName.c_str(), fileName.c_str());
    FreeObject(type, info.get());
    return true;
  }
  maps_[type][fullName] = std::move(info);
  return true;
}

int ResourceManager::PreloadResources(platform::WindowHandle window, uint32_t message) {
  if (busy_) {
    WriteLog(kLogToFile, "RM => Can't preload resources while resources are loading.");
    return 0;
  }
  busy_ = true;
  const bool report = window != nullptr && message > platform::WM_USER;
  // The names are taken first: handlers dispatched below may change the maps.
  std::vector<std::pair<int, std::string>> items;
  for (const auto& [name, info] : pendingTextures_) items.emplace_back(kResTexture, name);
  for (const auto& [name, info] : pendingAnimations_) items.emplace_back(kResAnimate, name);
  const uintptr_t total = items.size() & 0xFFFF;
  if (report) platform::PostMessage(window, message, kPreloadStart, 0);
  intptr_t failed = 0;
  size_t readAheadEnd = 0;  // the items up to here had their files read ahead
  const auto readAhead = [&](size_t from) {
    std::vector<std::string> files;
    size_t end = from;
    for (; end < items.size() && files.size() < kReadAheadGroup; ++end) {
      if (items[end].first != kResTexture) continue;
      auto it = pendingTextures_.find(items[end].second);
      if (it != pendingTextures_.end() && it->second->fileName != kMemoryResource)
        files.push_back(it->second->fileName);
    }
    ReadAheadFromPacks(files);
    return end;
  };
  for (size_t position = 0; position < items.size(); ++position) {
    if (position >= readAheadEnd) readAheadEnd = readAhead(position);
    if (!PreloadItem(items[position].first, items[position].second)) ++failed;
    if (!report) continue;
    platform::Message waiting;
    if (platform::GetMessageQueue().TakeExcept(&waiting, window, message)) {
      platform::DispatchMessage(waiting);  // keeps the window alive during a long preload
    } else {
      platform::PostMessage(window, message, kPreloadItem,
                            static_cast<intptr_t>(total | (position & 0xFFFF) << 16));
    }
  }
  DropReadAhead();  // read for items a handler took away meanwhile
  DiscardPending();  // listed during the preload by a handler: not loaded, not kept
  if (report) platform::PostMessage(window, message, failed ? kPreloadFailed : kPreloadDone, failed);
  busy_ = false;
  return failed ? 0 : 1;
}
