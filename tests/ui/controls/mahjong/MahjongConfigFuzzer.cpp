// Feeds arbitrary bytes to both tile art loaders and walks every lookup.
#include <cstddef>
#include <cstdint>

#include "ui/controls/mahjong/MahArtConfig.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MahArtConfig c;
  const char* text = reinterpret_cast<const char*>(data);
  c.LoadFaces(text, size);
  c.LoadGroups(text, size);
  for (int code = 0; code < 256; ++code) {
    c.GetFaceId(static_cast<uint8_t>(code));
    c.GetFaceName(static_cast<uint8_t>(code));
  }
  for (const auto& [id, group] : c.Groups())
    for (const auto& [gid, gather] : group.gathers)
      if (c.FindGather(id, gid) != &gather) __builtin_trap();
  return 0;
}
