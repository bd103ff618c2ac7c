#pragma once
// Sends the engine's log to a file of its own for one test and reads it back.

#include <string>

#include "engine/LogFile.h"
#include "tests/support/TempDir.h"

namespace testing_support {

class LogCapture {
 public:
  LogCapture() {
    log_.OpenIn(dir_.Path(), "capture", 0, 1, 0);
    InstallEngineLog(&log_);
  }
  ~LogCapture() {
    InstallEngineLog(nullptr);
    log_.Close();
  }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::string Text() {
    log_.Flush();
    const std::string text = TempDir::Read(log_.CurrentPath());
    return start_ <= text.size() ? text.substr(start_) : text;  // a full file was followed by a new one
  }
  bool Has(const std::string& text) { return Text().find(text) != std::string::npos; }
  // Forgets what was logged so far.
  void Clear() {
    log_.Flush();
    start_ = TempDir::Read(log_.CurrentPath()).size();
  }

 private:
  TempDir dir_;
  LogFile log_;
  size_t start_ = 0;
};

}  // namespace testing_support
