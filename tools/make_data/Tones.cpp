/*
 * Builds short sound effects in memory as complete WAV files: ToneWav computes a gliding, fading
 * sine and hands the samples to MonoWav, which puts the header in front.
 */
#include "tools/make_data/Tones.h"

#include <algorithm>
#include <cmath>

namespace {

// Low byte first, as WAV requires, whatever the byte order of the machine.
void PutLE(std::string& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

std::string MonoWav(const std::vector<int16_t>& samples, uint32_t rate) {
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  std::string wav = "RIFF";
  // This size leaves out the first 8 bytes of the file: 44 header bytes less 8 is 36.
  PutLE(wav, 36 + bytes, 4);
  wav += "WAVEfmt ";
  PutLE(wav, 16, 4);
  PutLE(wav, 1, 2);  // PCM
  PutLE(wav, 1, 2);  // mono
  PutLE(wav, rate, 4);
  PutLE(wav, rate * 2, 4);
  PutLE(wav, 2, 2);
  PutLE(wav, 16, 2);
  wav += "data";
  PutLE(wav, bytes, 4);
  for (int16_t v : samples) PutLE(wav, static_cast<uint16_t>(v), 2);
  return wav;
}

std::string ToneWav(const Tone& tone) {
  constexpr uint32_t kRate = 22050;
  const uint32_t count = kRate * static_cast<uint32_t>(tone.millis) / 1000;
  std::vector<int16_t> samples;
  samples.reserve(count);
  double phase = 0;
  for (uint32_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double hz = tone.startHz + (tone.endHz - tone.startHz) * i / count;
    // Summing the phase step by step keeps the wave continuous while the pitch moves.
    phase += 2 * M_PI * hz / kRate;
    // A 2 ms attack keeps the start from clicking.
    const double attack = std::min(1.0, t / 0.002);
    const double v = std::sin(phase) * std::exp(-t * tone.decay) * attack * tone.volume;
    samples.push_back(static_cast<int16_t>(std::lround(v * 32767)));
  }
  return MonoWav(samples, kRate);
}
