// Layout text from anywhere, built into controls under a headless window
// with the data set: the table types must make, place, tick, draw, lay out
// again and give back whatever their attributes say (groups, directions,
// styles, clock art and digit positions, fonts) without crashing or leaking.
// seeds/fuzz_table_section/seed.xml beside this file is a starting corpus of
// every table type.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/table/MahClockBinding.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

// The font library reads its configuration once, on the first face looked
// up by name, and keeps blocks of it that the leak checker cannot reach; they
// are not ours and not per input.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static SceneHost* host = [] {
    auto* h = new SceneHost;
    if (!h->Open(640, 480)) std::fprintf(stderr, "fuzz: %s\n", h->Error().c_str());
    return h;
  }();
  static const std::string path = "/tmp/vm-table-section-fuzz-" + std::to_string(getpid()) + ".xml";
  if (FILE* f = std::fopen(path.c_str(), "wb")) {
    std::fwrite(data, 1, size, f);
    std::fclose(f);
  }
  ControlLibrary lib;
  if (lib.Load(path.c_str(), "S", host->Root())) {
    if (auto* clock = dynamic_cast<MahClockBinder*>(lib.FindControl("K"))) {
      clock->SetTurn(static_cast<int32_t>(size % 11) - 2);
      clock->ShowSeconds(static_cast<uint32_t>(size * 7));
    }
    host->RunFrame();
    host->Root()->SetSize(800, 600);
    lib.Layout();
    host->Root()->SetSize(640, 480);
    lib.Unload();
    host->RunFrame();  // the given-back controls are deleted on the tick
  }
  DrainCombMahPool();
  DrainMahTilePool();
  return 0;
}
