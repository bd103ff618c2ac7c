#include "tools/make_data/Tones.h"

#include <algorithm>
#include <cmath>

namespace {

void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string ToneWav(const Tone& tone) {
  constexpr uint32_t kRate = 22050;
  const uint32_t samples = kRate * static_cast<uint32_t>(tone.millis) / 1000;
  std::string wav = "RIFF";
  PutLE(wav, 36 + samples * 2, 4);
  wav += "WAVEfmt ";
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);  // PCM
  PutLE(wav, 1, 2);  // mono
  PutLE(wav, kRate, 4);
  PutLE(wav, kRate * 2, 4);
  PutLE(wav, 2, 2);
  PutLE(wav, 16, 2);
  wav += "data";
  PutLE(wav, samples * 2, 4);
  double phase = 0;
  for (uint32_t i = 0; i < samples; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = tone.startHz + (tone.endHz - tone.startHz) * i / (samples ? samples : 1);
    phase += 2 * M_PI * hz / kRate;
    // A 2 ms attack keeps the start from clicking.
    const double attack = std::min(1.0, t / 0.002);
    const double v = std::sin(phase) * std::exp(-t * tone.decay) * attack * tone.volume;
    PutLE(wav, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32767))), 2);
  }
  return wav;
}
