#pragma once
// The resource manager ("RM"): resources listed by indexes, filed by type
// and full name, loaded by a preload pass (textures, animations) or on first
// use (everything else), and handed out by name. One per process; used on
// the UI thread only.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/SoundModule.h"
#include "engine/resources/ResourceName.h"
#include "engine/resources/TextureLoader.h"
#include "platform/MessageQueue.h"

class AnimationData;
class AnimationPlayer;
class IXmlParser;

constexpr const char* kMemoryResource = "[MEMORYRESOURCE]";

// One listed resource and its loaded object (by type: the raw bytes, a
// texture, an animation, an effect sample or a stream).
struct ResInfo {
  std::string fileName;  // where to load from, or kMemoryResource
  unsigned char* raw = nullptr;
  uint32_t rawSize = 0;
  uint32_t handle = 0;  // texture, effect or stream
  AnimationData* animation = nullptr;

  bool IsLoaded(int type) const;
};

// What building a pack did with one file an index names: kind is the
// element ("texture", ...) or "index" for the index file itself.
enum class PackFileOutcome {
  kAdded,
  kRefused,  // not a relative path inside the index's folder: skipped
  kFailed,   // could not be read or written into the pack
};
using PackFileReport = std::function<void(const char* kind, const char* fileName, PackFileOutcome outcome)>;

class ResourceManager {
 public:
  ResourceManager();
  ~ResourceManager();
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  int Init();
  bool IsInitialised() const { return initialised_; }
  int ReleaseAll();

  // Reads an index from a path (size 0) or from text in memory; its packs are
  // attached with the password. Listed textures and animations wait for the
  // preload unless loadedAtOnce is set.
  int LoadResourceIndex(const char* source, uint32_t size, const char* password, int loadedAtOnce);
  // Opens a package and loads the resource index stored inside it: a pack
  // file is attached with the password (kept attached) and the index read
  // from it; a folder is a package laid out unpacked, and the index is read
  // from inside it. The index name is a relative path within the package.
  // 1 when the index was loaded; every failure has its log line.
  int AttachPackageIndex(const char* packagePath, const char* password, const char* indexName);
  // Loads the waiting textures and animations, posting progress messages to
  // the window when it is given and the message is above WM_USER.
  int PreloadResources(platform::WindowHandle window, uint32_t message);
  // Lists one resource from a file (size 0) or memory and loads it at once.
  int AddResInfo(int type, const char* name, const void* source, uint32_t size);
  // Unlists one resource (listed or waiting for the preload) and destroys
  // its object; 1 when it was listed. Whoever registered a resource for a
  // while (a face picture, a screenshot) gives it back here.
  int RemoveResInfo(int type, const char* name);
  // Writes a new pack holding the index file and every file its resource
  // elements name (paths relative to the index's folder); report, when
  // given, hears of each file. 1 when the pack was written and closed.
  int BuildResourcePack(const char* packPath, const char* password, const char* indexPath,
                        const PackFileReport& report = {});

  int ResourceExists(int type, const char* name);
  // The resource, loaded on demand; null when not listed or not loadable.
  const ResInfo* Lookup(int type, const char* name);
  // The loaded object: raw data or an AnimationData as pointers, textures,
  // effects and streams as their handle values.
  void* GetResourceObject(int type, const char* name);
  AnimationData* GetAnimationResource(const char* name);
  uint32_t GetTexture(const char* name);
  SoundHandle GetEffect(const char* name);
  SoundHandle GetStream(const char* name);

  // Fills a player with frames first .. first + count - 1 of an animation;
  // on failure the player keeps what it had.
  int BuildPlayerFrames(AnimationPlayer* player, const char* name, int first, int count);
  int BuildTexturePlayer(AnimationPlayer* player, const char* name, int x, int y, int w, int h, int offsetX,
                         int offsetY, int alpha, int blendMode);

  // Null restores the graphics engine's textures.
  void SetTextureLoader(const TextureLoader* loader);
  size_t PendingCount() const { return pendingTextures_.size() + pendingAnimations_.size(); }

 private:
  using ResMap = std::map<std::string, std::unique_ptr<ResInfo>>;

  bool LoadResInfo(int type, const std::string& fullName, ResInfo* info, const void* source, uint32_t size);
  void FreeObject(int type, ResInfo* info);
  // Takes the ResInfo (moving it out of the argument) only when it is filed.
  int FileResInfo(int type, const std::string& fullName, std::unique_ptr<ResInfo>& info, int loadedAtOnce);
  bool IsListed(int type, const std::string& fullName) const;
  ResMap* PendingMap(int type);
  void DiscardPending();
  bool ReadIndexElement(IXmlParser* parser, const void* element, const std::string& folder, const char* password,
                        int loadedAtOnce);
  bool PreloadItem(int type, const std::string& fullName);

  bool initialised_ = false;
  bool busy_ = false;  // an index load or a preload is running
  IXmlParser* scriptParser_ = nullptr;
  ResMap pendingTextures_;
  ResMap pendingAnimations_;
  ResMap maps_[kResTypeCount];
  struct LastLookup {
    std::string name;
    ResInfo* info = nullptr;
  } last_[kResTypeCount];
  const TextureLoader* textures_;
};

ResourceManager& GetResourceManager();
// Asks the system to give back memory the process does not use.
void TrimWorkingSet();

// The manager's operations on the process's manager, as the engine's
// callers name them.
inline int LoadResourceIndex(const char* source, uint32_t size, const char* password, int loadedAtOnce) {
  return GetResourceManager().LoadResourceIndex(source, size, password, loadedAtOnce);
}
inline int AttachPackageIndex(const char* packagePath, const char* password, const char* indexName) {
  return GetResourceManager().AttachPackageIndex(packagePath, password, indexName);
}
inline int PreloadResources(platform::WindowHandle window, uint32_t message) {
  return GetResourceManager().PreloadResources(window, message);
}
inline int AddResInfo(int type, const char* name, const void* source, uint32_t size) {
  return GetResourceManager().AddResInfo(type, name, source, size);
}
inline int RemoveResInfo(int type, const char* name) { return GetResourceManager().RemoveResInfo(type, name); }
inline int ResourceExists(int type, const char* name) { return GetResourceManager().ResourceExists(type, name); }
inline void* GetResourceObject(int type, const char* name) {
  return GetResourceManager().GetResourceObject(type, name);
}
inline AnimationData* GetAnimationResource(const char* name) {
  return GetResourceManager().GetAnimationResource(name);
}
inline int BuildResourcePack(const char* packPath, const char* password, const char* indexPath) {
  return GetResourceManager().BuildResourcePack(packPath, password, indexPath);
}
