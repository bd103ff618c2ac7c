#pragma once
// Sound effects made at build time: short tones as 16-bit mono WAV files.
#include <cstdint>
#include <string>

struct Tone {
  double startHz = 880;   // pitch at the start
  double endHz = 880;     // pitch at the end (a glide in between)
  int32_t millis = 80;    // length
  double decay = 30;      // exponential fade per second
  double volume = 0.5;    // peak, 0..1
};

// The WAV bytes of a tone at 22050 Hz.
std::string ToneWav(const Tone& tone);
