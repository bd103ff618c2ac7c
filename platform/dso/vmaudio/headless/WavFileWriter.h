#pragma once
// The file side of the WAV-file device: 16-bit stereo frames appended in
// order to a WAV file whose header is kept up to date as they are written,
// so the file is a whole WAV at every moment, even when the program never
// closes it. A pipe or a device (no going back to the header) gets one WAV
// stream: the header once, saying the longest a WAV can hold, then the
// frames until it is closed.
//
// In the background a thread of its own writes what is appended, so whoever
// appends (a device keeping time) never waits on the file: a disk busy with
// other work can hold a single write for seconds. Otherwise each Commit
// writes in the caller's thread.

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vmaudio {

class WavFileWriter {
 public:
  WavFileWriter() = default;
  WavFileWriter(const WavFileWriter&) = delete;
  WavFileWriter& operator=(const WavFileWriter&) = delete;
  ~WavFileWriter() { Close(); }

  // Creates the file and writes its header.
  bool Open(const std::string& path, uint32_t rate, bool background);
  // The frames the file can still take: a WAV counts its data in 32 bits,
  // so a recording ends at 4 GB.
  uint64_t Room() const { return (kMaxDataBytes - appendedBytes_) / 4; }
  // Appends interleaved stereo frames, or silent ones (no more than Room).
  void Append(const int16_t* samples, uint32_t frames);
  void AppendSilence(uint64_t frames);
  // Hands what was appended on to the file: written here and now, or
  // handed to the writing thread without waiting for it.
  void Commit();
  // Writes everything appended, the final header, and closes the file.
  void Close();

 private:
  static constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - 36;

  void RunWriter();
  void WriteOut(const std::vector<uint8_t>& bytes);
  void WriteHeader();

  std::FILE* file_ = nullptr;
  bool seekable_ = true;
  bool headerWritten_ = false;
  uint32_t rate_ = 44100;
  uint32_t dataBytes_ = 0;      // in the file; the writing side's
  uint64_t appendedBytes_ = 0;  // appended so far; the appending side's
  std::mutex lock_;             // guards pending_ and closing_
  std::condition_variable wake_;
  std::vector<uint8_t> pending_;  // appended, not yet written
  bool closing_ = false;
  std::thread writer_;
};

}  // namespace vmaudio
