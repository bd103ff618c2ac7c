// The resource manager's filing, lookup, loading and release.
#include "engine/resources/ResourceManager.h"

#include <memory>
#include <new>

#include "engine/LogFile.h"
#include "engine/resources/XmlParser.h"
#include "engine/resources/AnimationData.h"
#include "engine/resources/AnimationScript.h"
#include "engine/resources/FileAccess.h"
#include "platform/ProcessMemory.h"

// Raw data and animations are judged by their pointer, other types by a handle other than 0.
// LoadResInfo returns early when this is true, so whoever frees an object must also reset its
// field.
bool ResInfo::IsLoaded(int type) const {
  switch (type) {
    case kResRaw: return raw != nullptr;
    case kResAnimate: return animation != nullptr;
    default: return handle != 0;
  }
}

ResourceManager::ResourceManager() : textures_(&GraphicsTextureLoader()) {}

ResourceManager::~ResourceManager() {
  // At process exit the texture pool and the sound module may already be
  // gone: their objects are left to their own shut-down, only memory of
  // our own is freed here.
  for (int type : {kResTexture, kResEffect, kResStream}) {
    // With the handle at 0, FreeObject skips the destroy and free calls, so ReleaseAll below
    // reaches neither the texture pool nor the sound module.
    for (auto& [name, info] : maps_[type]) info->handle = 0;
  }
  for (auto& [name, info] : pendingTextures_) info->handle = 0;
  ReleaseAll();
}

ResourceManager& GetResourceManager() {
  static ResourceManager manager;
  return manager;
}

void TrimWorkingSet() {
  GetResourceManager();
  platform::TrimProcessMemory();
}

// FreeObject destroys textures through whichever loader is set at that moment, so a change belongs
// before textures are loaded or after ReleaseAll.
void ResourceManager::SetTextureLoader(const TextureLoader* loader) {
  textures_ = loader ? loader : &GraphicsTextureLoader();
}

int ResourceManager::Init() {
  // A repeated call keeps the parser it has. ReleaseAll drops it, so Init has to run again before
  // animations can be built.
  if (!scriptParser_) scriptParser_ = CreateXmlParser();
  initialised_ = scriptParser_ != nullptr;
  return initialised_ ? 1 : 0;
}

// ResInfo does not free its object when it is destroyed, so an entry has to pass through here
// before it is dropped. Clearing the fields also makes the entry count as not loaded.
void ResourceManager::FreeObject(int type, ResInfo* info) {
  switch (type) {
    case kResRaw:
      FreeFileBuffer(info->raw);
      info->raw = nullptr;
      info->rawSize = 0;
      break;
    case kResTexture:
      if (info->handle) textures_->destroy(info->handle);
      break;
    case kResAnimate:
      delete info->animation;
      info->animation = nullptr;
      break;
    case kResEffect:
      if (info->handle) FreeEffect(info->handle);
      break;
    case kResStream:
      if (info->handle) FreeStream(info->handle);
      break;
  }
  info->handle = 0;
}

void ResourceManager::DiscardPending() {
  for (auto& [name, info] : pendingTextures_) FreeObject(kResTexture, info.get());
  for (auto& [name, info] : pendingAnimations_) FreeObject(kResAnimate, info.get());
  pendingTextures_.clear();
  pendingAnimations_.clear();
}

int ResourceManager::ReleaseAll() {
  for (int type = 0; type < kResTypeCount; ++type) {
    for (auto& [name, info] : maps_[type]) FreeObject(type, info.get());
    maps_[type].clear();
    // The remembered lookup points into the map just cleared and would dangle if it were kept.
    last_[type] = LastLookup{};
  }
  DiscardPending();
  if (scriptParser_) scriptParser_->Release();
  scriptParser_ = nullptr;
  initialised_ = false;
  return 1;
}

ResourceManager::ResMap* ResourceManager::PendingMap(int type) {
  if (type == kResTexture) return &pendingTextures_;
  if (type == kResAnimate) return &pendingAnimations_;
  return nullptr;
}

// Counts entries still waiting for the preload, which ResourceExists does not. The type must be 0
// to 4, as maps_ is indexed without a check.
bool ResourceManager::IsListed(int type, const std::string& fullName) const {
  if (maps_[type].count(fullName)) return true;
  if (type == kResTexture) return pendingTextures_.count(fullName) != 0;
  if (type == kResAnimate) return pendingAnimations_.count(fullName) != 0;
  return false;
}

// The source takes three forms: null means the entry's own fileName, size 0 means a path that is
// first stored in the entry, and any other size means that many bytes in memory. An entry that
// already holds its object returns at once and ignores the source.
bool ResourceManager::LoadResInfo(int type, const std::string& fullName, ResInfo* info, const void* source,
                                  uint32_t size) {
  if (info->IsLoaded(type)) return true;
  if (!source) {
    source = info->fileName.c_str();
    size = 0;
  } else if (size == 0) {
    info->fileName.assign(static_cast<const char*>(source));
    if (info->fileName.size() > kMaxPathLength) info->fileName.resize(kMaxPathLength);
    // Loading goes through the stored copy, so the path that is opened is the same, possibly
    // shortened, one that a later try will use.
    source = info->fileName.c_str();
  }
  // The marker is no path: an entry that came from memory and has lost its object has nothing left
  // to load from.
  if (size == 0 && info->fileName == kMemoryResource) return false;
  bool readWhole = false;  // a file read here whole: the object does not need it again
  switch (type) {
    case kResRaw:
      if (size != 0) return false;  // raw data is only read from files
      info->raw = LoadFile(static_cast<const char*>(source), &info->rawSize);
      readWhole = true;
      break;
    case kResTexture:
      info->handle = textures_->load(source, size);
      break;
    case kResAnimate: {
      uint32_t length = size;
      unsigned char* file = nullptr;
      const void* script = source;
      if (size == 0) {
        file = LoadFile(static_cast<const char*>(source), &length);
        script = file;
        readWhole = true;
      }
      // The script is read straight from the file buffer, so the buffer may be freed only after
      // the build. For a script in memory, file stays null and the bytes remain the caller's.
      if (script) info->animation = BuildAnimation(scriptParser_, fullName.c_str(), script, length);
      FreeFileBuffer(file);
      break;
    }
    case kResEffect:
      info->handle = LoadEffect(source, size);
      break;
    case kResStream:
      info->handle = LoadStream(source, size);
      break;
    default:
      return false;
  }
  const bool loaded = info->IsLoaded(type);
  // Data from memory can never be read again; a file can, so a failed
  // build keeps its name for a later try.
  if (size != 0 || (readWhole && loaded)) info->fileName = kMemoryResource;
  return loaded;
}

// Finds an entry by its full name and loads it on first use. When the load fails the result is
// null but the entry stays listed, so the next call tries its file again.
const ResInfo* ResourceManager::Lookup(int type, const char* name) {
  std::string fullName;
  if (type < 0 || type >= kResTypeCount || !MakeFullName(name, &fullName)) return nullptr;
  LastLookup& last = last_[type];
  // A remembered entry needs no load check: it is stored only after a successful load, and
  // RemoveResInfo and ReleaseAll forget it when they free the object.
  if (last.info && last.name == fullName) return last.info;
  auto it = maps_[type].find(fullName);
  if (it == maps_[type].end()) return nullptr;
  ResInfo* info = it->second.get();
  if (!LoadResInfo(type, fullName, info, nullptr, 0)) return nullptr;
  last = LastLookup{fullName, info};
  return info;
}

// A result of 1 means listed, not loadable: nothing is loaded here, and entries waiting for the
// preload do not count.
int ResourceManager::ResourceExists(int type, const char* name) {
  std::string fullName;
  if (type < 0 || type >= kResTypeCount || !MakeFullName(name, &fullName)) return 0;
  return maps_[type].count(fullName) ? 1 : 0;
}

void* ResourceManager::GetResourceObject(int type, const char* name) {
  const ResInfo* info = Lookup(type, name);
  if (!info) return nullptr;
  if (type == kResRaw) return info->raw;
  if (type == kResAnimate) return info->animation;
  // The handle's number itself becomes the pointer value, so handle 7 comes back as address 7 and
  // must be cast back, not dereferenced.
  return reinterpret_cast<void*>(static_cast<uintptr_t>(info->handle));
}

AnimationData* ResourceManager::GetAnimationResource(const char* name) {
  const ResInfo* info = Lookup(kResAnimate, name);
  return info ? info->animation : nullptr;
}

uint32_t ResourceManager::GetTexture(const char* name) {
  const ResInfo* info = Lookup(kResTexture, name);
  return info ? info->handle : 0;
}

SoundHandle ResourceManager::GetEffect(const char* name) {
  const ResInfo* info = Lookup(kResEffect, name);
  return info ? info->handle : 0;
}

SoundHandle ResourceManager::GetStream(const char* name) {
  const ResInfo* info = Lookup(kResStream, name);
  return info ? info->handle : 0;
}

// Lookup, rather than a plain search, decides whether the name is taken. An existing entry gets
// loaded by the question, and one that cannot be loaded is replaced by the new entry.
int ResourceManager::FileResInfo(int type, const std::string& fullName, std::unique_ptr<ResInfo>& info,
                                 int loadedAtOnce) {
  if (Lookup(type, fullName.c_str())) {
    WriteLog(kLogToFile, "RM => 添加资源信息失败, 资源管理器存在同名资源.");
    WriteLog(kLogToFile, "RM => RESTYPE: \"%s\", RESNAME: \"%s\".", ResTypeName(type), fullName.c_str());
    return 0;
  }
  // In a waiting map a later entry of the same name replaces the earlier one without a log line.
  if (!loadedAtOnce && PendingMap(type)) {
    (*PendingMap(type))[fullName] = std::move(info);
    return 1;
  }
  // A bad type gets this far because Lookup and PendingMap both answer null for it; type 7, say,
  // must stop here before it indexes maps_.
  if (type < 0 || type >= kResTypeCount) {
    WriteLog(kLogToFile, "RM => Resource type error. -> {%s}{%s}", fullName.c_str(), info->fileName.c_str());
    return 0;
  }
  maps_[type][fullName] = std::move(info);
  return 1;
}

int ResourceManager::AddResInfo(int type, const char* name, const void* source, uint32_t size) {
  std::string fullName;
  std::unique_ptr<ResInfo> info;
  bool filed = false;
  if (MakeFullName(name, &fullName) && source) {
    info.reset(new (std::nothrow) ResInfo());
    // Loading comes before filing, so a source that fails never enters the maps.
    filed = info && LoadResInfo(type, fullName, info.get(), source, size) &&
            FileResInfo(type, fullName, info, 1) != 0;
  }
  if (filed) return 1;
  WriteLog(kLogToFile, "RM => Can't create resinfo.");
  // MakeFullName leaves fullName empty when it refuses a name, and the name as given is logged
  // instead. Data in memory is logged as the marker because its bytes need not be text.
  WriteLog(kLogToFile, "RM => RESTYPE: \"%s\", RESNAME: \"%s\", FILENAME: \"%s\".", ResTypeName(type),
           fullName.empty() ? (name ? name : "") : fullName.c_str(),
           size != 0 || !source ? kMemoryResource : static_cast<const char*>(source));
  // FileResInfo takes the entry only when it files it. After a name clash the entry is still owned
  // here, with its object loaded.
  if (info) FreeObject(type, info.get());
  return 0;
}

int ResourceManager::RemoveResInfo(int type, const char* name) {
  std::string fullName;
  if (type < 0 || type >= kResTypeCount || !MakeFullName(name, &fullName)) return 0;
  std::unique_ptr<ResInfo> info;
  // The search stops at the first hit, filed entries before waiting ones, so a name present in
  // both maps takes two calls to remove.
  for (ResMap* map : {&maps_[type], PendingMap(type)}) {
    if (!map) continue;
    auto it = map->find(fullName);
    if (it == map->end()) continue;
    info = std::move(it->second);
    map->erase(it);
    break;
  }
  if (!info) return 0;
  // Forget the remembered lookup before the entry dies, or the next Lookup of this name would
  // return a dangling pointer.
  if (last_[type].info == info.get()) last_[type] = LastLookup{};
  FreeObject(type, info.get());
  return 1;
}
