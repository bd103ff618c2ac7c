#include "AudioDevice.h"

#include <cstdlib>
#include <string_view>

namespace vmaudio {

std::unique_ptr<AudioDevice> CreateDefaultDevice() {
  const char* named = std::getenv("VM_AUDIO_DEVICE");
  std::string_view name = named ? named : "";
  if (name.empty()) {
    const char* backend = std::getenv("VM_BACKEND");
    name = (backend && std::string_view(backend) == "headless") ? "null" : "sdl";
  }
  if (name == "sdl") return CreateSdlDevice();
  if (name == "null") return CreateNullDevice();
  if (name.substr(0, 4) == "wav:" && name.size() > 4) return CreateWavFileDevice(std::string(name.substr(4)));
  return nullptr;  // "none" or an unknown name: no default device
}

}  // namespace vmaudio
