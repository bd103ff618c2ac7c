// Feeds arbitrary bytes to both tile art loaders and walks every lookup;
// every offset read lies within the layout range.
#include <cstddef>
#include <cstdint>

#include "engine/gui/LayoutCoord.h"
#include "ui/controls/mahjong/MahArtConfig.h"

namespace {
bool InRange(const MahPoint& p) { return ClampLayoutCoord(p.x) == p.x && ClampLayoutCoord(p.y) == p.y; }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  MahArtConfig c;
  const char* text = reinterpret_cast<const char*>(data);
  c.LoadFaces(text, size);
  c.LoadGroups(text, size);
  for (int code = 0; code < 256; ++code) {
    c.GetFaceId(static_cast<uint8_t>(code));
    c.GetFaceName(static_cast<uint8_t>(code));
  }
  for (const auto& [id, group] : c.Groups()) {
    if (!InRange(group.shadowShowingMah)) __builtin_trap();
    for (const auto& [gid, gather] : group.gathers) {
      if (c.FindGather(id, gid) != &gather) __builtin_trap();
      for (const MahPoint& p : {gather.faceOffset, gather.jokerOffset, gather.shadowStart, gather.shadowEnd})
        if (!InRange(p)) __builtin_trap();
    }
  }
  return 0;
}
