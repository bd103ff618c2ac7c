// Stand-ins for services that are not built yet; each answers success.
#include "engine/EngineStubs.h"

// Stub: graphics handle pools.
int InitGraphics() { return 1; }

// Stub: sound module.
int InitSound(const char*, int) { return 1; }

// Stub: sound module.
int UnloadSound() { return 1; }
