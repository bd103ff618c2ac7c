#pragma once
// Sound effects made at build time: short tones as 16-bit mono WAV files.
#include <cstdint>
#include <string>
#include <vector>

struct Tone {
  double startHz = 880;   // pitch at the start
  double endHz = 880;     // pitch at the end (a glide in between)
  int32_t millis = 80;    // length
  double decay = 30;      // exponential fade per second
  double volume = 0.5;    // peak, 0..1
};

// The WAV bytes of a tone at 22050 Hz.
std::string ToneWav(const Tone& tone);

// A 16-bit mono PCM WAV file of the given samples.
std::string MonoWav(const std::vector<int16_t>& samples, uint32_t rate);
