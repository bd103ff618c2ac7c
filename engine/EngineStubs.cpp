// Stand-ins for services that are not built yet; each answers success.
#include "engine/EngineStubs.h"

// Stub: sound module.
int InitSound(const char*, int) { return 1; }

// Stub: sound module.
int UnloadSound() { return 1; }
