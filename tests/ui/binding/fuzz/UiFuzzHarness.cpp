/*
 * Runs arbitrary bytes through the layout loader and the command facade under one headless host.
 * The constructor writes the built-in section to a temporary directory and loads it once. Commands
 * keep acting on that same section, so their effects add up from one input to the next, while a
 * layout input gets a ControlLibrary of its own. Setup can stop early, and then the ready flag
 * stays false.
 */
#include "tests/ui/binding/fuzz/UiFuzzHarness.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <vector>

#include "tests/ui/binding/commands/CommandSection.h"
#include "tools/ui_gallery/SceneHost.h"
#include "ui/binding/BinderDump.h"
#include "ui/binding/ControlLibrary.h"
#include "ui/binding/UiCommandTable.h"
#include "ui/controls/mahjong/CardPool.h"
#include "ui/controls/mahjong/CombMahUI.h"
#include "ui/controls/mahjong/MahTileUI.h"

namespace {

bool WriteFile(const std::string& path, const void* data, size_t size) {
  FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = std::fwrite(data, 1, size, f) == size;
  // The file is closed even after a short write, and a failing close counts too, since buffered
  // bytes may reach the disk only then.
  return std::fclose(f) == 0 && ok;
}

}  // namespace

UiFuzzHarness::UiFuzzHarness() : host_(std::make_unique<SceneHost>()), commands_(std::make_unique<CommandLibrary>()) {
  char pattern[] = "/tmp/vm-ui-fuzz-XXXXXX";
  // mkdtemp fills in the X's in place, hence the writable array. On failure the directory name
  // stays empty and the destructor has nothing to remove.
  if (!mkdtemp(pattern)) return;
  dir_ = pattern;
  if (!host_->Open(1024, 738)) {
    std::fprintf(stderr, "fuzz: %s\n", host_->Error().c_str());
    return;
  }
  const std::string path = dir_ + "/Commands.xml";
  ready_ = WriteFile(path, kCommandSectionLayout, std::strlen(kCommandSectionLayout)) &&
           commands_->Load(path.c_str(), "S", host_->Root()) == 1 && commands_->AddDirectControls(host_->Root());
}

UiFuzzHarness::~UiFuzzHarness() {
  // The order matters: controls are given back, a frame deletes them, the pools are drained, and
  // the host goes last because the controls hung under its root.
  commands_->Unload();
  commands_->direct.clear();
  host_->RunFrame();
  DrainCardPool();
  DrainCombMahPool();
  DrainMahTilePool();
  commands_.reset();
  host_.reset();
  if (!dir_.empty()) {
    std::remove((dir_ + "/Commands.xml").c_str());
    std::remove((dir_ + "/Input.xml").c_str());
    rmdir(dir_.c_str());
  }
}

void UiFuzzHarness::FeedLayoutXml(const uint8_t* data, size_t size) {
  const std::string path = dir_ + "/Input.xml";
  if (!WriteFile(path, data, size)) return;
  ControlLibrary lib;
  for (const char* key : {"S", "PROBE", "KW_GAME_VIEW"}) {
    if (!lib.Load(path.c_str(), key, host_->Root())) continue;
    DumpBinderTree(lib.GetRootBinder());
    host_->RunFrame();
    host_->Root()->SetSize(800, 600);
    lib.Layout();
    host_->RunFrame();  // drawn as laid out at the other size
    char keyword[64] = "";
    lib.Command(15, keyword, sizeof keyword);
    lib.Command(17, keyword, sizeof keyword);
    host_->RunFrame();
    // Back to the opening size, so the next key and the command section do not inherit 800 by 600.
    host_->Root()->SetSize(1024, 738);
    lib.Unload();
    host_->RunFrame();  // given-back controls are deleted on the tick
  }
  DrainCombMahPool();
  DrainMahTilePool();
}

int UiFuzzHarness::FeedUiCommand(const uint8_t* data, size_t size) {
  if (size < 6) return 2;
  uint32_t code = 0;
  // Little-endian: bytes E1 00 00 00 give code 225.
  for (int i = 0; i < 4; ++i) code |= static_cast<uint32_t>(data[i]) << (8 * i);
  const uint16_t selector = static_cast<uint16_t>(data[4] | data[5] << 8);
  const uint8_t* body = data + 6;
  const size_t bodySize = size - 6;
  // The selector picks the command's own size, one byte less or more, or
  // the length of the rest; codes outside the table take the rest.
  const UiCommandSpec* spec = FindUiCommand(code);
  size_t recordSize = bodySize;
  if (spec) {
    const size_t own = static_cast<size_t>(spec->size);
    switch (selector % 4) {
      case 0: recordSize = own; break;
      case 1: recordSize = own - 1; break;
      case 2: recordSize = own + 1; break;
      default: break;
    }
  }
  // A buffer of exactly the size given, so a read or write past it is caught.
  std::vector<uint8_t> record(recordSize);
  // A body of 10 bytes for a 69-byte record leaves 59 zero bytes at the end; a longer body is cut.
  if (!record.empty() && bodySize > 0) std::memcpy(record.data(), body, std::min(bodySize, recordSize));
  // 0xFFFF leaves 3 modulo 4, so the null record is sent with the length of the rest.
  const bool null = selector == 0xFFFF;
  const int answer = commands_->Command(code, null || record.empty() ? nullptr : record.data(),
                                        static_cast<int32_t>(recordSize));
  host_->RunFrame();
  return answer;
}

std::string UiFuzzHarness::DumpCommandSection() const { return DumpBinderTree(commands_->GetRootBinder()); }
