#pragma once
// Output devices of the audio library. A device pulls mixed 16-bit stereo
// frames through the render function: a real device from its own thread,
// an offline device when it is advanced.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace vmaudio {

using RenderFunction = std::function<void(int16_t* out, uint32_t frames)>;

class AudioDevice {
 public:
  virtual ~AudioDevice() = default;
  virtual bool Open(uint32_t rate, RenderFunction render) = 0;
  // Stops pulling frames; called without the library's lock held.
  virtual void Close() = 0;
  virtual bool Start() = 0;
  virtual void Pause() = 0;
  // Offline devices mix the given time; real devices ignore it.
  virtual void Advance(uint32_t milliseconds) { (void)milliseconds; }
  virtual const char* Description() const = 0;
};

// The default device named by VM_AUDIO_DEVICE ("sdl", "null", "wav:<path>"
// mixing into a WAV file on the wall clock, "wavstep:<path>" mixing into one
// only when advanced, "none" for no device at all), else by the back end:
// headless gives the null device, anything else SDL audio. Null when there
// is none.
std::unique_ptr<AudioDevice> CreateDefaultDevice();
std::unique_ptr<AudioDevice> CreateNullDevice();
std::unique_ptr<AudioDevice> CreateWavFileDevice(const std::string& path, bool wallClock);
std::unique_ptr<AudioDevice> CreateSdlDevice();

}  // namespace vmaudio
