/*
 * Appends one line per recorded frame to a file kept open until destruction; a null file_ means
 * the record is off. Instance reads the environment on its first call only.
 */
#include "engine/gui/FrameTimeLog.h"

#include <cstdlib>

#include "engine/LogFile.h"

FrameTimeLog& FrameTimeLog::Instance() {
  static FrameTimeLog log(std::getenv("VM_FRAME_TIMES"));
  return log;
}

FrameTimeLog::FrameTimeLog(const char* path) {
  if (path == nullptr || *path == '\0') return;
  file_ = std::fopen(path, "w");
  if (file_ == nullptr) {
    WriteLog(0, "GuiShell => can't write the frame times to %s", path);
    return;
  }
  // A line at a time: the reader may stop the program at any moment.
  std::setvbuf(file_, nullptr, _IOLBF, 0);
}

FrameTimeLog::~FrameTimeLog() {
  if (file_ != nullptr) std::fclose(file_);
}

void FrameTimeLog::Record(int64_t startNanos, int64_t endNanos) {
  if (file_ == nullptr) return;
  // The duration is taken in nanoseconds before dividing, so the start's rounding doesn't affect
  // it.
  std::fprintf(file_, "%lld %lld\n", static_cast<long long>(startNanos / 1000),
               static_cast<long long>((endNanos - startNanos) / 1000));
}
