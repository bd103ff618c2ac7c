// libFuzzer target: the pack reader on arbitrary bytes held in memory, with
// and without the password.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/resources/ArchiveFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  for (const char* password : {"pw", static_cast<const char*>(nullptr)}) {
    ArchiveFile pack;
    // Input refused with the password ends the run here, so the pass with a null password only
    // follows input that opened the first time.
    if (!pack.OpenMemory(data, static_cast<uint32_t>(size), password)) return 0;
    std::vector<ArchiveEntryInfo> entries = pack.ListEntries();
    pack.TestAll();
    // The buffer has a fixed size whatever an entry claims, so entries larger than 4096 bytes meet
    // a destination too small for them.
    std::vector<char> buffer(4096);
    for (const ArchiveEntryInfo& entry : entries) {
      pack.Exists(entry.name.c_str());
      pack.GetSize(entry.name.c_str());
      pack.GetCrc(entry.name.c_str());
      pack.Read(entry.name.c_str(), buffer.data(), static_cast<uint32_t>(buffer.size()));
    }
    pack.Read("missing", buffer.data(), 1);
  }
  return 0;
}
