// A stand-in for the web engine's module with an entry of this build, or of
// another version (VM_FAKE_VERSION_DELTA) or size (VM_FAKE_SIZE_DELTA). Its
// entry lies in room enough for the larger size, so a loader that took it
// would read nothing outside it; starting it says it is the stand-in.
#include <new>
#include <string>

#include "framework/browser/WebEngineModule.h"

extern "C" __attribute__((visibility("default"))) const WebEngineEntry* VmWebEngineModule(const WebHostServices*) {
  alignas(WebEngineEntry) static unsigned char room[sizeof(WebEngineEntry) + 64];
  static WebEngineEntry* entry = [] {
    auto* e = new (room) WebEngineEntry;
    e->version += VM_FAKE_VERSION_DELTA;
    e->size += VM_FAKE_SIZE_DELTA;
    e->start = [](std::string* why) {
      *why = "the stand-in";
      return false;
    };
    e->running = [] { return false; };
    e->newPageView = []() -> WebView* { return nullptr; };
    e->newChatPage = [](const RichDocument&, int32_t, int32_t) -> ChatPage* { return nullptr; };
    return e;
  }();
  return entry;
}
