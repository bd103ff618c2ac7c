// Layout files from anywhere, loaded as a whole section under a headless
// host: building, dumping, laying out again, the layout commands and giving
// the section back must never crash, hang or leak.
#include <cstddef>
#include <cstdint>

#include "tests/ui/binding/fuzz/UiFuzzHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static UiFuzzHarness* harness = new UiFuzzHarness;
  harness->FeedLayoutXml(data, size);
  return 0;
}
