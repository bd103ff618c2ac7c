#pragma once
// The frame-time record the benchmarks read: with VM_FRAME_TIMES=FILE set,
// every frame the shells run adds one line "START_US DURATION_US" to FILE
// (the monotonic clock's start of the frame and what its tick, drawing and
// presenting took, in microseconds). Without the setting nothing is timed or
// written.
#include <cstdint>
#include <cstdio>

class FrameTimeLog {
 public:
  // The program's one record, opened on first use from the environment.
  static FrameTimeLog& Instance();

  bool Enabled() const { return file_ != nullptr; }
  void Record(int64_t startNanos, int64_t endNanos);

  // A record on the file at the path (for tests); an empty path or a file
  // that cannot be opened gives a record that is off.
  explicit FrameTimeLog(const char* path);
  ~FrameTimeLog();
  FrameTimeLog(const FrameTimeLog&) = delete;
  FrameTimeLog& operator=(const FrameTimeLog&) = delete;

 private:
  std::FILE* file_ = nullptr;
};
