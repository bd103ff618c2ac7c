// The list of attached packs and the search through them.
#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"

unsigned char* LoadFromPacks(const char* path, uint32_t* size, const char*) {
  if (size) *size = 0;
  if (!path || !*path) return nullptr;
  WriteLog(kLogToFile, "Can't find '%s' from all packs.", PackEntryName(path).c_str());
  return nullptr;
}

int AttachPack(const char*, const char*, int) { return 0; }
int DetachPack(const char*, int) { return 0; }
int DetachAllPacks() { return 1; }
