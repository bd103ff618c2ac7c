#include "../AudioDevice.h"

#include <SDL.h>

#include "AlsaErrorsMuted.h"

namespace vmaudio {
namespace {

// SDL2 audio: SDL pulls 16-bit stereo frames from its own thread. A failure
// to open is answered, never printed: ALSA's messages are muted while SDL
// audio is up.
class SdlAudioDevice final : public AudioDevice {
 public:
  ~SdlAudioDevice() override { Close(); }

  bool Open(uint32_t rate, RenderFunction render) override {
    alsaMuted_ = std::make_unique<AlsaErrorsMuted>();
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // SIGTERM keeps stopping the program
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      alsaMuted_.reset();
      return false;
    }
    render_ = std::move(render);
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(rate);
    want.format = AUDIO_S16SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &SdlAudioDevice::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts if it must
    if (device_ == 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      alsaMuted_.reset();
      return false;
    }
    return true;
  }
  void Close() override {
    if (device_ == 0) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    alsaMuted_.reset();
  }
  bool Start() override {
    if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
    return device_ != 0;
  }
  void Pause() override {
    if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
  }
  const char* Description() const override { return "SDL audio output"; }

 private:
  static void Callback(void* self, Uint8* stream, int length) {
    auto* device = static_cast<SdlAudioDevice*>(self);
    device->render_(reinterpret_cast<int16_t*>(stream), static_cast<uint32_t>(length) / 4);
  }

  SDL_AudioDeviceID device_ = 0;
  RenderFunction render_;
  std::unique_ptr<AlsaErrorsMuted> alsaMuted_;
};

}  // namespace

std::unique_ptr<AudioDevice> CreateSdlDevice() { return std::make_unique<SdlAudioDevice>(); }

}  // namespace vmaudio
