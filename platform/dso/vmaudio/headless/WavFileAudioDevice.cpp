#include "../AudioDevice.h"
#include "WavFileWriter.h"

// <chrono> itself cannot be compiled to GBK (it holds a "micro" sign);
// the clocks and durations come with <condition_variable> and <thread>.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace vmaudio {
namespace {

// Mixes into a 16-bit stereo WAV file (WavFileWriter keeps the file). On
// the wall clock it works as a sound card does: its own thread mixes what
// has played every few milliseconds, so the file holds what a listener
// heard, in time (a recording of a live program); the file is written by
// a thread of its own, so a disk that holds up a write never holds up the
// clock. Stepped, frames are written only when the device is advanced, so
// a test in virtual time knows exactly what played.
class WavFileAudioDevice final : public AudioDevice {
 public:
  WavFileAudioDevice(std::string path, bool wallClock) : path_(std::move(path)), wallClock_(wallClock) {}
  ~WavFileAudioDevice() override { Close(); }

  bool Open(uint32_t rate, RenderFunction render) override {
    if (!file_.Open(path_, rate, wallClock_)) return false;
    rate_ = rate;
    render_ = std::move(render);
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
    file_.Close();
    render_ = nullptr;
  }
  bool Start() override {
    running_ = true;
    return true;
  }
  void Pause() override { running_ = false; }
  void Advance(uint32_t milliseconds) override {
    if (wallClock_ || !render_ || !running_) return;
    Mix(static_cast<uint64_t>(rate_) * milliseconds / 1000);
    file_.Commit();
  }
  const char* Description() const override { return "WAV file"; }

 private:
  static constexpr auto kPeriod = std::chrono::milliseconds(10);
  static constexpr uint32_t kLatencyMillis = 30;

  // Keeps the recording as far as the wall clock has come, and the mix a
  // little ahead of it, as a sound card's buffer is: a sound started
  // between two rounds then lands no earlier than it was started. A round
  // that comes too late (a busy machine) finds the recording behind the
  // clock: that stretch is silence, as a sound card that runs dry plays,
  // and what plays goes on after it. Paused, the time passes in silence.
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
      file_.Commit();
    }
  }

  // Appends the frames, mixed or silent; answers how many the file took.
  uint64_t Mix(uint64_t frames, bool mixed = true) {
    frames = std::min(frames, file_.Room());
    if (!mixed) {
      file_.AppendSilence(frames);
      return frames;
    }
    block_.resize(4096 * 2);
    for (uint64_t left = frames; left > 0;) {
      const uint32_t n = left > 4096 ? 4096 : static_cast<uint32_t>(left);
      render_(block_.data(), n);
      file_.Append(block_.data(), n);
      left -= n;
    }
    return frames;
  }

  std::string path_;
  const bool wallClock_;
  WavFileWriter file_;
  uint32_t rate_ = 44100;
  std::atomic<bool> running_{true};
  RenderFunction render_;
  std::vector<int16_t> block_;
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
