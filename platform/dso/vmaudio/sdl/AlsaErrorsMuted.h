#pragma once
// Keeps ALSA's library from printing its errors on stderr while it lives.
// SDL audio asks ALSA for the default device; on a machine without a sound
// card ALSA answers with a screen of configuration errors on the terminal
// before SDL reports the failure itself, which the engine logs in one line.
// ALSA is loaded at run time, as SDL loads it; without it this does nothing.

namespace vmaudio {

class AlsaErrorsMuted {
 public:
  AlsaErrorsMuted();
  ~AlsaErrorsMuted();  // ALSA's own reporting again
  AlsaErrorsMuted(const AlsaErrorsMuted&) = delete;
  AlsaErrorsMuted& operator=(const AlsaErrorsMuted&) = delete;

 private:
  void* library_ = nullptr;
  void* setHandler_ = nullptr;
};

}  // namespace vmaudio
