#include "../AudioDevice.h"

#include <cstdio>
#include <vector>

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

// Mixes into a 16-bit stereo WAV file in virtual time: frames are written
// only when the device is advanced, so a test knows exactly what played.
class WavFileAudioDevice final : public AudioDevice {
 public:
  explicit WavFileAudioDevice(std::string path) : path_(std::move(path)) {}
  ~WavFileAudioDevice() override { Close(); }

  bool Open(uint32_t rate, RenderFunction render) override {
    file_ = std::fopen(path_.c_str(), "wb");
    if (!file_) return false;
    rate_ = rate;
    render_ = std::move(render);
    dataBytes_ = 0;
    WriteHeader();
    return true;
  }
  void Close() override {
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
    if (!file_ || !render_ || !running_) return;
    uint64_t frames = static_cast<uint64_t>(rate_) * milliseconds / 1000;
    std::vector<int16_t> block(4096 * 2);
    std::vector<uint8_t> bytes(block.size() * 2);
    while (frames > 0) {
      uint32_t n = frames > 4096 ? 4096 : static_cast<uint32_t>(frames);
      render_(block.data(), n);
      for (uint32_t i = 0; i < n * 2; ++i) Put16(&bytes[i * 2], static_cast<uint16_t>(block[i]));
      std::fwrite(bytes.data(), 1, n * 4, file_);
      dataBytes_ += n * 4;
      frames -= n;
    }
  }
  const char* Description() const override { return "WAV file"; }

 private:
  void WriteHeader() {
    uint8_t h[44] = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 'f', 'm', 't', ' ', 16, 0, 0, 0};
    Put32(h + 4, 36 + dataBytes_);
    Put16(h + 20, 1);         // integer PCM
    Put16(h + 22, 2);         // stereo
    Put32(h + 24, rate_);
    Put32(h + 28, rate_ * 4);
    Put16(h + 32, 4);
    Put16(h + 34, 16);
    h[36] = 'd'; h[37] = 'a'; h[38] = 't'; h[39] = 'a';
    Put32(h + 40, dataBytes_);
    std::fseek(file_, 0, SEEK_SET);
    std::fwrite(h, 1, sizeof h, file_);
    std::fseek(file_, 0, SEEK_END);
  }

  std::string path_;
  std::FILE* file_ = nullptr;
  uint32_t rate_ = 44100;
  uint32_t dataBytes_ = 0;
  bool running_ = true;
  RenderFunction render_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateWavFileDevice(const std::string& path) {
  return std::make_unique<WavFileAudioDevice>(path);
}

}  // namespace vmaudio
