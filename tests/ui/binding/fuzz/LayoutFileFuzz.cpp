// Layout text from anywhere: the scan, the parse and the reading of a
// section into records must never crash, hang or leak; what reads as a
// section is then built under a headless host, laid out and drawn.
#include <cstddef>
#include <cstdint>

#include "tests/ui/binding/fuzz/UiFuzzHarness.h"
#include "ui/binding/BindingFactories.h"
#include "ui/binding/CfgGui.h"
#include "ui/binding/LayoutDocument.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = (AcquireCfgFactory(), true);
  (void)ready;
  static UiFuzzHarness* harness = new UiFuzzHarness;
  LayoutDocument document;
  if (!document.Parse(reinterpret_cast<const char*>(data), size)) return 0;
  CfgGui* record = CreateGUICfg(kGuiTypeGui);
  if (!record) return 0;
  bool loaded = false;
  for (const char* key : {"S", "", "A"}) {
    if (record->LoadSection(document, "fuzz", key)) {
      loaded = true;
      record->FindCfg("K");
      record->Describe();
    }
  }
  DestroyGUICfg(record);
  if (loaded) harness->FeedLayoutXml(data, size);
  return 0;
}
