// libFuzzer target: the ini reader on arbitrary bytes.
#include <cstddef>
#include <cstdint>

#include "engine/resources/IniFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  IIniFile* ini = CreateIniFile();
  if (!ini) return 0;
  // The lowest bit of the first byte picks the encoding, and that byte stays part of the text:
  // input starting with '[' (0x5B) is read with 1. Empty input has no first byte and gets 0.
  int encoding = size ? data[0] & 1 : 0;
  if (ini->LoadFromMemory(reinterpret_cast<const char*>(data), static_cast<uint32_t>(size), encoding)) {
    static const char* const kSections[] = {"", "GAME", "a", "s"};
    static const char* const kKeys[] = {"", "k", "SND", "a"};
    for (const char* section : kSections) {
      ini->GetKeyCount(section);
      for (const char* key : kKeys) {
        ini->GetLong(section, key, 0);
        ini->GetBool(section, key, 0);
        ini->GetString(section, key, "");
        ini->GetValueCount(section, key);
      }
    }
    ini->GetSectionCount();
    // The changes come after the lookups, so those see the input as it was parsed.
    ini->SetLong("GAME", "k", 1, "comment", 1);
    ini->Delete("a", nullptr, 1);
  }
  ini->Release();
  return 0;
}
