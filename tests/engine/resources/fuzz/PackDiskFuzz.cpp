// libFuzzer target: a pack file on disk through every way in: opening it,
// attaching it and looking its entries up, and extracting it below a
// temporary folder (name checks, links, repeated names, overlapping
// entries, the total size limit). Nothing may land outside that folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/EngineStartup.h"
#include "engine/resources/ArchiveFile.h"
#include "engine/resources/FileAccess.h"

namespace {

namespace fs = std::filesystem;

const std::string& Folder() {
  static const std::string folder = [] {
    std::string made = (fs::temp_directory_path() / ("vm-fuzz-pack-" + std::to_string(::getpid()))).string();
    fs::create_directories(made);
    SetBaseDir(made.c_str());
    return made;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = Folder();
  const std::string pack = folder + "/fuzz.dat";
  if (std::FILE* file = std::fopen(pack.c_str(), "wb")) {
    std::fwrite(data, 1, size, file);
    std::fclose(file);
  }
  // A link already in the target folder, which extraction must not follow:
  // the folder it names must stay empty.
  const std::string out = folder + "/out";
  const std::string outside = folder + "/outside";
  fs::create_directories(out);
  fs::create_directories(outside);
  std::error_code ignored;
  fs::create_directory_symlink(outside, out + "/link", ignored);

  std::vector<std::string> names;
  for (const char* password : {"pw", static_cast<const char*>(nullptr)}) {
    ArchiveFile archive;
    if (!archive.Open("fuzz.dat", password, 0)) continue;
    for (const ArchiveEntryInfo& entry : archive.ListEntries()) names.push_back(entry.name);
    archive.TestAll();
    archive.Extract("out", nullptr, true);
    archive.ExtractAll("out", "other");
  }
  if (AttachPack("fuzz.dat", "pw", 0)) {
    for (const std::string& name : names) {
      uint32_t length = 0;
      FreeFileBuffer(LoadFromPacks(name.c_str(), &length));
      FreeFileBuffer(LoadFile(name.c_str(), &length));
    }
    DetachAllPacks();
  }
  fs::remove_all(out, ignored);
  if (!fs::is_empty(outside, ignored)) std::abort();  // written through the link
  return 0;
}
