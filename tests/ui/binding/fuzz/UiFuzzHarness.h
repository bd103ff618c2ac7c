#pragma once
// The two harnesses that hostile bytes are fed through, shared by the
// libFuzzer targets and their fixed-seed GoogleTest twins:
// - a layout file: loaded as a section under a headless host, dumped,
//   laid out again at another size, sent the layout commands and unloaded;
// - a UI command: 4 bytes code, 2 bytes size selector, the rest the record,
//   executed on loaded sections holding every class the commands aim at.
// After each input the section must still dump.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

class SceneHost;
class CommandLibrary;

class UiFuzzHarness {
 public:
  UiFuzzHarness();
  ~UiFuzzHarness();
  bool Ready() const { return ready_; }

  void FeedLayoutXml(const uint8_t* data, size_t size);
  // Answers the command's answer (or 2 when the input is too short).
  int FeedUiCommand(const uint8_t* data, size_t size);
  // The command section's dump, for the check that it survives every input.
  std::string DumpCommandSection() const;

 private:
  std::unique_ptr<SceneHost> host_;
  std::unique_ptr<CommandLibrary> commands_;
  std::string dir_;
  bool ready_ = false;
};
