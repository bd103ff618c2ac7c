/*
 * Provides an audio device without output: Open keeps the render function, and Advance calls it
 * for the frames that fit the given time and discards the samples.
 */
#include "../AudioDevice.h"

#include <vector>

namespace vmaudio {
namespace {

// Plays into nothing; advancing it still runs the voices to their end.
class NullAudioDevice final : public AudioDevice {
 public:
  bool Open(uint32_t rate, RenderFunction render) override {
    rate_ = rate;
    render_ = std::move(render);
    return true;
  }
  void Close() override { render_ = nullptr; }
  bool Start() override { return true; }
  void Pause() override {}
  void Advance(uint32_t milliseconds) override {
    if (!render_) return;
    // Multiplied in 64 bits, then cut to whole frames: 100 ms at 44100 Hz make 4410, rendered as
    // 4096 and then 314.
    uint64_t frames = static_cast<uint64_t>(rate_) * milliseconds / 1000;
    std::vector<int16_t> scratch(4096 * 2);
    while (frames > 0) {
      uint32_t n = frames > 4096 ? 4096 : static_cast<uint32_t>(frames);
      render_(scratch.data(), n);
      frames -= n;
    }
  }
  const char* Description() const override { return "Null device"; }

 private:
  uint32_t rate_ = 44100;
  RenderFunction render_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateNullDevice() { return std::make_unique<NullAudioDevice>(); }

}  // namespace vmaudio
