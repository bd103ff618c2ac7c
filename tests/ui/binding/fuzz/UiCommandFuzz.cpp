// UI command records from anywhere (4 bytes code, 2 bytes size selector,
// the rest the record) executed on a section holding every target class:
// no handler may read or write outside its record, and the section must
// still dump after every input.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "tests/ui/binding/fuzz/UiFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static UiFuzzHarness* harness = new UiFuzzHarness;
  harness->FeedUiCommand(data, size);
  if (harness->Ready() && harness->DumpCommandSection().empty()) std::abort();
  return 0;
}
