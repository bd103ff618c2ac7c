#pragma once
// Voices (one playing channel each) and the mix of all voices into 16-bit
// stereo at the device rate.

#include <cstdint>
#include <vector>

#include "WavData.h"

namespace vmaudio {

enum class VoiceState { Stopped, Playing, Paused };

struct Voice {
  PcmView source;
  double position = 0.0;  // in source frames
  uint32_t freq = 0;      // playback rate in Hz
  uint32_t volume = 100;  // 0..100
  int32_t pan = 0;        // -100..100
  uint32_t flags = 0;     // loop flag
  VoiceState state = VoiceState::Stopped;
  uint64_t startSerial = 0;  // order of starts, older is smaller
  bool isStream = false;     // takes the global stream volume, not the sample volume

  bool Looping() const;
  // Back to the start, playing.
  void Restart(uint64_t serial);
};

class Mixer {
 public:
  void SetOutputRate(uint32_t rate) { outputRate_ = rate; }
  uint32_t OutputRate() const { return outputRate_; }
  void SetGlobalVolumes(uint32_t sampleVolume, uint32_t streamVolume) {
    sampleVolume_ = sampleVolume;
    streamVolume_ = streamVolume;
  }

  // Mixes the playing voices into frames of interleaved stereo; voices that
  // reach their end without looping stop.
  void Render(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames);

 private:
  void MixVoice(Voice& voice, float* accum, uint32_t frames) const;

  uint32_t outputRate_ = 44100;
  uint32_t sampleVolume_ = 100;
  uint32_t streamVolume_ = 100;
  std::vector<float> accum_;
};

}  // namespace vmaudio
