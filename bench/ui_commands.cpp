// UI commands on the layout section "KW_GAME_VIEW" under a headless
// 1024 x 738 host with the data set. Goals: the overhead of one command
// (size check, keyword lookup, class check, decode), measured with command
// 50 aimed at the control last in depth-first order and leaving it as it is,
// at most 5 us; a discard turn's burst (316 with 13 tiles and 2 melds, 312,
// 311 with 20 tiles, 50, 323, 324, 305, 304, then 15 on the seat) at most
// 1 ms.
#include <benchmark/benchmark.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/BinderDump.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/controls/DataNames.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace {

// A record as the senders write it: zero-filled, fields at offsets.
struct Record {
  Record(size_t size, const std::string& keyword) : bytes(size, 0) {
    std::memcpy(bytes.data(), keyword.data(), keyword.size());
  }
  Record& U8(size_t at, uint8_t v) {
    bytes[at] = v;
    return *this;
  }
  Record& I32(size_t at, int32_t v) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i));
    return *this;
  }
  Record& Tiles(size_t countAt, size_t tilesAt, size_t count, uint8_t first) {
    bytes[countAt] = static_cast<uint8_t>(count);
    for (size_t i = 0; i < count; ++i) bytes[tilesAt + 4 * i] = static_cast<uint8_t>(first + i % 9);
    return *this;
  }
  std::vector<uint8_t> bytes;
};

struct Command {
  uint32_t code;
  Record record;
};

struct Scene {
  SceneHost host;
  ControlLibrary lib;
  bool ok = false;
  Scene() { ok = host.Open(1024, 738) && lib.Load(kLayoutFile, "KW_GAME_VIEW", host.Root()) == 1; }
  ~Scene() {
    lib.Unload();
    DrainCombMahPool();
    DrainMahTilePool();
  }
  int Send(Command& c) {
    return lib.Command(c.code, c.record.bytes.data(), static_cast<int32_t>(c.record.bytes.size()));
  }
};

// The keyword of the last bound control in depth-first order (the dump's
// last line: "depth keyword type ...").
std::string LastKeyword(ControlLibrary& lib) {
  std::istringstream dump(DumpBinderTree(lib.GetRootBinder()));
  std::string line, last;
  while (std::getline(dump, line))
    if (!line.empty()) last = line;
  std::istringstream words(last);
  std::string depth, keyword;
  words >> depth >> keyword;
  return keyword;
}

void BM_CommandOverhead(benchmark::State& state) {
  Scene scene;
  if (!scene.ok) return state.SkipWithError("the section did not load (was make_data run?)");
  const std::string keyword = LastKeyword(scene.lib);
  GUI* target = scene.lib.FindControlFromRoot(keyword.c_str());
  if (!target) return state.SkipWithError("no last control");
  Command show{50, Record(69, keyword)};
  show.record.I32(64, target->IsVisible());  // leaves it as it is
  for (auto _ : state) benchmark::DoNotOptimize(scene.Send(show));
  state.SetLabel(keyword);
}
BENCHMARK(BM_CommandOverhead);

void BM_DiscardTurnBurst(benchmark::State& state) {
  Scene scene;
  if (!scene.ok) return state.SkipWithError("the section did not load (was make_data run?)");
  Record player(2567, "KW_PLAYER_MAH_1");
  player.U8(64, 2);
  for (size_t m = 0; m < 2; ++m) player.U8(65 + 244 * m + 64, 2).Tiles(65 + 244 * m + 66, 65 + 244 * m + 67, 3, 0x21);
  player.Tiles(2325, 2326, 13, 0x11);
  std::vector<Command> burst = {
      {316, player},
      {312, Record(68, "KW_OUT_MAH_1").I32(64, 1)},
      {311, Record(705, "KW_OUT_MAH_1").Tiles(64, 65, 20, 0x31)},
      {50, Record(69, "KW_SHOWING_MAH_1").I32(64, 1)},
      {323, Record(68, "KW_SHOWING_MAH_1").U8(64, 0x35)},
      {324, Record(68, "KW_SHOWING_MAH_1").I32(64, 1500)},
      {305, Record(68, "KW_MAH_CLOCK").U8(64, 1)},
      {304, Record(68, "KW_MAH_CLOCK").I32(64, 15)},
      {15, Record(64, "KW_PLAYER_MAH_1")},
  };
  for (Command& c : burst)
    if (scene.Send(c) != 0) return state.SkipWithError(("command refused: " + std::to_string(c.code)).c_str());
  for (auto _ : state)
    for (Command& c : burst) benchmark::DoNotOptimize(scene.Send(c));
}
BENCHMARK(BM_DiscardTurnBurst)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
