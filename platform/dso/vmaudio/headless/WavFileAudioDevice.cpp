#include "../AudioDevice.h"

// <chrono> itself cannot be compiled to GBK (it holds a "micro" sign);
// the clocks and durations come with <condition_variable> and <thread>.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <thread>
#include <vector>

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

// Mixes into a 16-bit stereo WAV file. On the wall clock it works as a sound
// card does: its own thread mixes what has played every few milliseconds,
// so the file holds what a listener heard, in time (a recording of a live
// program). Stepped, frames are written only when the device is advanced,
// so a test in virtual time knows exactly what played. The header is kept
// up to date as frames are written: the file is a whole WAV at every
// moment, even when the program never closes it. A pipe or a device (no
// going back to the header) gets one WAV stream: the header once, saying
// the longest a WAV can hold, then the frames until it is closed.
class WavFileAudioDevice final : public AudioDevice {
 public:
  WavFileAudioDevice(std::string path, bool wallClock) : path_(std::move(path)), wallClock_(wallClock) {}
  ~WavFileAudioDevice() override { Close(); }

  bool Open(uint32_t rate, RenderFunction render) override {
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_) return false;
    struct stat info {};
    seekable_ = ::fstat(fileno(file_), &info) == 0 && S_ISREG(info.st_mode);
    headerWritten_ = false;
    rate_ = rate;
    render_ = std::move(render);
    dataBytes_ = 0;
    WriteHeader();
    if (wallClock_) {
      stop_ = false;
      // The recording's first frame is the file's first moment: a clock
      // thread slow to start (a busy machine) finds silence to write first.
      const auto origin = std::chrono::steady_clock::now();
      clock_ = std::thread([this, origin] { RunClock(origin); });
    }
    return true;
  }
  void Close() override {
    if (clock_.joinable()) {
      {
        std::lock_guard<std::mutex> guard(clockLock_);
        stop_ = true;
      }
      clockWake_.notify_all();
      clock_.join();
    }
    if (!file_) return;
    WriteHeader();
    std::fclose(file_);
    file_ = nullptr;
    render_ = nullptr;
  }
  bool Start() override {
    running_ = true;
    return true;
  }
  void Pause() override { running_ = false; }
  void Advance(uint32_t milliseconds) override {
    if (wallClock_ || !file_ || !render_ || !running_) return;
    Mix(static_cast<uint64_t>(rate_) * milliseconds / 1000);
  }
  const char* Description() const override { return "WAV file"; }

 private:
  static constexpr auto kPeriod = std::chrono::milliseconds(10);
  static constexpr uint32_t kLatencyMillis = 30;
  static constexpr uint32_t kMaxDataBytes = 0xFFFFFFFFu - 36;

  // Keeps the file as far as the wall clock has come, and the mix a little
  // ahead of it, as a sound card's buffer is: a sound started between two
  // rounds then lands no earlier than it was started. A round that comes
  // too late (a busy machine) finds the file behind the clock: that stretch
  // is silence, as a sound card that runs dry plays, and what plays goes on
  // after it. Paused, the time passes in silence.
  void RunClock(std::chrono::steady_clock::time_point origin) {
    const uint64_t ahead = static_cast<uint64_t>(rate_) * kLatencyMillis / 1000;
    uint64_t written = 0;
    std::unique_lock<std::mutex> guard(clockLock_);
    while (!clockWake_.wait_for(guard, kPeriod, [this] { return stop_; })) {
      const auto elapsed = std::chrono::steady_clock::now() - origin;
      const uint64_t now =
          static_cast<uint64_t>(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count()) * rate_ /
          1000000;
      if (written < now) written += Mix(now - written, false);
      if (running_ && written < now + ahead) written += Mix(now + ahead - written, true);
    }
  }

  // Writes the frames, mixed or silent; answers how many it wrote.
  uint64_t Mix(uint64_t frames, bool mixed = true) {
    // A WAV file counts its data in 32 bits: a recording ends at 4 GB.
    frames = std::min<uint64_t>(frames, (kMaxDataBytes - dataBytes_) / 4);
    const uint64_t count = frames;
    std::vector<int16_t> block(4096 * 2, 0);
    std::vector<uint8_t> bytes(block.size() * 2);
    while (frames > 0) {
      uint32_t n = frames > 4096 ? 4096 : static_cast<uint32_t>(frames);
      if (mixed) render_(block.data(), n);
      for (uint32_t i = 0; i < n * 2; ++i) Put16(&bytes[i * 2], static_cast<uint16_t>(block[i]));
      std::fwrite(bytes.data(), 1, n * 4, file_);
      dataBytes_ += n * 4;
      frames -= n;
    }
    WriteHeader();
    std::fflush(file_);
    return count;
  }

  void WriteHeader() {
    if (!seekable_ && headerWritten_) return;
    headerWritten_ = true;
    const uint32_t dataBytes = seekable_ ? dataBytes_ : kMaxDataBytes;
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
    Put32(h + 4, 36 + dataBytes);
    Put16(h + 20, 1);         // integer PCM
    Put16(h + 22, 2);         // stereo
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

  std::string path_;
  const bool wallClock_;
  std::FILE* file_ = nullptr;
  uint32_t rate_ = 44100;
  uint32_t dataBytes_ = 0;
  bool seekable_ = true;
  bool headerWritten_ = false;
  std::atomic<bool> running_{true};
  RenderFunction render_;
  std::thread clock_;
  std::mutex clockLock_;
  std::condition_variable clockWake_;
  bool stop_ = false;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateWavFileDevice(const std::string& path, bool wallClock) {
  return std::make_unique<WavFileAudioDevice>(path, wallClock);
}

}  // namespace vmaudio
