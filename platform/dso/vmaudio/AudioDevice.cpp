/*
 * Chooses the default device from the environment, where an explicit device name wins over the
 * back end and an empty value counts as unset.
 */
#include "AudioDevice.h"

#include <cstdlib>
#include <string_view>
#include <utility>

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
  for (const auto& [prefix, wallClock] : {std::pair<std::string_view, bool>{"wav:", true}, {"wavstep:", false}}) {
    // A prefix with no path after it is refused. "wavstep:a" cannot match "wav:", as its fourth
    // character is "s".
    if (name.substr(0, prefix.size()) == prefix && name.size() > prefix.size())
      return CreateWavFileDevice(std::string(name.substr(prefix.size())), wallClock);
  }
  return nullptr;  // "none" or an unknown name: no default device
}

}  // namespace vmaudio
