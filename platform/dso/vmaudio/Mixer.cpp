/*
 * Resamples each playing voice to the output rate, scales it by volume and pan, and adds it to a
 * float buffer that is then converted to 16 bits. Render moves the voices' positions on and may
 * stop them, so the caller must keep other threads off them meanwhile.
 */
#include "Mixer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace vmaudio {
namespace {

// One channel of one source frame as a value of about -32768..32767.
float ReadValue(const PcmView& pcm, uint32_t frame, uint32_t chan) {
  const uint8_t* p = pcm.data + static_cast<size_t>(frame) * pcm.FrameBytes();
  // Unsigned 8-bit data has its middle at 128: 0 becomes -32768 and 255 becomes 32512.
  if (pcm.bits == 8) return (static_cast<float>(p[chan]) - 128.0f) * 256.0f;
  int16_t value;
  std::memcpy(&value, p + chan * 2, 2);
  return value;
}

}  // namespace

bool Voice::Looping() const { return (flags & 0x4) != 0; }

void Voice::Restart(uint64_t serial) {
  position = 0.0;
  state = VoiceState::Playing;
  startSerial = serial;
}

void Mixer::MixVoice(Voice& voice, float* accum, uint32_t frames) const {
  const PcmView& src = voice.source;
  if (src.frames == 0 || voice.freq == 0) {
    voice.state = VoiceState::Stopped;
    return;
  }
  const float global = static_cast<float>(voice.isStream ? streamVolume_ : sampleVolume_) / 100.0f;
  const float gain = global * static_cast<float>(voice.volume) / 100.0f;
  // A pan of 50 halves the left side and leaves the right at full gain.
  const float left = gain * (voice.pan > 0 ? (100.0f - voice.pan) / 100.0f : 1.0f);
  const float right = gain * (voice.pan < 0 ? (100.0f + voice.pan) / 100.0f : 1.0f);
  // A 22050 Hz voice on a 44100 Hz output steps by 0.5, so every second output frame falls halfway
  // between two source frames.
  const double step = static_cast<double>(voice.freq) / outputRate_;
  const uint32_t last = src.frames - 1;
  const bool stereo = src.chans == 2;
  for (uint32_t i = 0; i < frames; ++i) {
    if (voice.position >= src.frames) {
      if (!voice.Looping()) {
        voice.state = VoiceState::Stopped;
        return;
      }
      // Keeps the part beyond the end, so that 100.5 in 100 frames goes on at 0.5 and the loop
      // does not drift.
      voice.position = std::fmod(voice.position, static_cast<double>(src.frames));
    }
    const uint32_t at = static_cast<uint32_t>(voice.position);
    const float frac = static_cast<float>(voice.position - at);
    // Linear interpolation towards the next frame (the first when looping).
    const uint32_t next = at < last ? at + 1 : (voice.Looping() ? 0 : at);
    float l = ReadValue(src, at, 0);
    l += (ReadValue(src, next, 0) - l) * frac;
    float r = l;
    if (stereo) {
      r = ReadValue(src, at, 1);
      r += (ReadValue(src, next, 1) - r) * frac;
    }
    accum[i * 2] += l * left;
    accum[i * 2 + 1] += r * right;
    voice.position += step;
  }
}

void Mixer::Render(const std::vector<Voice*>& voices, int16_t* out, uint32_t frames) {
  accum_.assign(static_cast<size_t>(frames) * 2, 0.0f);
  for (Voice* voice : voices) {
    if (voice->state == VoiceState::Playing) MixVoice(*voice, accum_.data(), frames);
  }
  for (size_t i = 0; i < accum_.size(); ++i) {
    // Adding in float lets the sum pass the 16-bit range until here: 20000 plus 20000 is clamped
    // to 32767.
    out[i] = static_cast<int16_t>(std::clamp(std::lrint(accum_[i]), -32768L, 32767L));
  }
}

}  // namespace vmaudio
