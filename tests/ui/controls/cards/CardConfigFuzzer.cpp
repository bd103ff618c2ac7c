// Feeds arbitrary bytes to the card art loader and walks every lookup.
#include <cstddef>
#include <cstdint>

#include "ui/controls/mahjong/CardArtConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CardArtConfig c;
  c.Load(reinterpret_cast<const char*>(data), size);
  for (const auto& [id, group] : c.Groups())
    if (c.Find(id) != &group || group.groupId != id) __builtin_trap();
  for (int key = -1; key <= 256; ++key) c.Find(key);
  return 0;
}
