/*
 * Loads one resource set in two stages: an index, from the pack or from disk, then the preload of
 * what it lists. A pack that attaches settles the choice: if its index fails, the loose one is not
 * tried.
 */
#include "framework/ResourceSource.h"

#include "engine/EngineStartup.h"
#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "engine/resources/ResourceManager.h"

int LoadResourceSource(const char* packName, const char* indexInPack, const char* looseIndex,
                       const std::string& password)
{
    const std::string pack = ResolvePath(packName);
    if (AttachPack(pack.c_str(), password.c_str(), 0)) {
        uint32_t size = 0;
        unsigned char* index = LoadFile(indexInPack, &size);
        const int loaded =
            index != nullptr && LoadResourceIndex(reinterpret_cast<const char*>(index), size, password.c_str(), 0);
        // Freed before the result is tested, so the failing return does not leak the buffer.
        FreeFileBuffer(index);
        if (!loaded) {
            WriteLog(kLogToFile, "Loading resources %s failure!", packName);
            return 0;
        }
    } else {
        const std::string loose = ResolvePath(looseIndex);
        if (!LoadResourceIndex(loose.c_str(), 0, nullptr, 0)) {
            WriteLog(kLogToFile, "Loading resources configuration %s failure!", loose.c_str());
            return 0;
        }
    }
    if (!PreloadResources(nullptr, kPreloadProgressMessage)) {
        WriteLog(kLogToFile, "Loading resources data failure!");
        return 0;
    }
    return 1;
}
