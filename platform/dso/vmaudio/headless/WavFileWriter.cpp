#include "WavFileWriter.h"

#include <sys/stat.h>

namespace vmaudio {
namespace {

void Put16(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
void Put32(uint8_t* p, uint32_t v) {
  Put16(p, v & 0xFFFF);
  Put16(p + 2, v >> 16);
}

}  // namespace

bool WavFileWriter::Open(const std::string& path, uint32_t rate, bool background) {
  file_ = std::fopen(path.c_str(), "wb");
  if (!file_) return false;
  struct stat info {};
  seekable_ = ::fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode);
  headerWritten_ = false;
  rate_ = rate;
  dataBytes_ = 0;
  appendedBytes_ = 0;
  closing_ = false;
  WriteHeader();
  std::fflush(file_);
  if (background) writer_ = std::thread([this] { RunWriter(); });
  return true;
}

void WavFileWriter::Append(const int16_t* samples, uint32_t frames) {
  std::lock_guard<std::mutex> guard(lock_);
  const size_t at = pending_.size();
  pending_.resize(at + static_cast<size_t>(frames) * 4);
  for (uint32_t i = 0; i < frames * 2; ++i) Put16(&pending_[at + i * 2], static_cast<uint16_t>(samples[i]));
  appendedBytes_ += static_cast<uint64_t>(frames) * 4;
}

void WavFileWriter::AppendSilence(uint64_t frames) {
  std::lock_guard<std::mutex> guard(lock_);
  pending_.resize(pending_.size() + static_cast<size_t>(frames) * 4, 0);
  appendedBytes_ += frames * 4;
}

void WavFileWriter::Commit() {
  if (writer_.joinable()) {
    wake_.notify_one();
    return;
  }
  std::vector<uint8_t> bytes;
  {
    std::lock_guard<std::mutex> guard(lock_);
    bytes.swap(pending_);
  }
  WriteOut(bytes);
}

void WavFileWriter::Close() {
  if (writer_.joinable()) {
    {
      std::lock_guard<std::mutex> guard(lock_);
      closing_ = true;
    }
    wake_.notify_all();
    writer_.join();  // it writes all that was appended first
  } else if (file_) {
    Commit();
  }
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

// Takes all that is pending at each turn, so a file that was held up
// catches up in one write; ends once closing with nothing left.
void WavFileWriter::RunWriter() {
  std::vector<uint8_t> bytes;
  std::unique_lock<std::mutex> guard(lock_);
  for (;;) {
    wake_.wait(guard, [this] { return !pending_.empty() || closing_; });
    if (pending_.empty()) return;
    bytes.swap(pending_);
    guard.unlock();
    WriteOut(bytes);
    bytes.clear();
    guard.lock();
  }
}

// The frames, then the header that counts them, then out of the buffer: a
// reader never finds a header counting frames not yet there.
void WavFileWriter::WriteOut(const std::vector<uint8_t>& bytes) {
  if (!bytes.empty()) std::fwrite(bytes.data(), 1, bytes.size(), file_);
  dataBytes_ += static_cast<uint32_t>(bytes.size());
  WriteHeader();
  std::fflush(file_);
}

void WavFileWriter::WriteHeader() {
  if (!seekable_ && headerWritten_) return;
  headerWritten_ = true;
  const uint32_t dataBytes = seekable_ ? dataBytes_ : kMaxDataBytes;
  uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
  Put32(h + 4, 36 + dataBytes);
  Put16(h + 20, 1);  // integer PCM
  Put16(h + 22, 2);  // stereo
  Put32(h + 24, rate_);
  Put32(h + 28, rate_ * 4);
  Put16(h + 32, 4);
  Put16(h + 34, 16);
  h[36] = 'd'; h[37] = 'a'; h[38] = 't'; h[39] = 'a';
  Put32(h + 40, dataBytes);
  if (seekable_) std::fseek(file_, 0, SEEK_SET);
  std::fwrite(h, 1, sizeof h, file_);
  if (seekable_) std::fseek(file_, 0, SEEK_END);
}

}  // namespace vmaudio
