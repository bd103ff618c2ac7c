#pragma once
// RIFF WAVE reading: finds the format and data chunks of a block in memory
// and converts the sample formats the mixer does not play directly.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vmaudio {

// PCM as the mixer plays it: 8-bit unsigned or 16-bit signed, interleaved.
struct PcmView {
  const uint8_t* data = nullptr;
  uint32_t frames = 0;
  uint32_t chans = 0;  // 1 or 2
  uint32_t bits = 0;   // 8 or 16
  uint32_t freq = 0;

  uint32_t FrameBytes() const { return chans * bits / 8; }
  size_t Bytes() const { return static_cast<size_t>(frames) * FrameBytes(); }
};

struct WavFormat {
  uint16_t tag = 0;       // 1 integer PCM, 3 IEEE float (extensible is resolved)
  uint32_t chans = 0;
  uint32_t freq = 0;
  uint32_t bits = 0;
  const uint8_t* data = nullptr;
  uint32_t dataBytes = 0;  // whole frames only

  // 8- or 16-bit integer PCM: playable without conversion.
  bool IsPlainPcm() const { return tag == 1 && (bits == 8 || bits == 16); }
};

// Parses a WAVE block; false for anything that is not 1- or 2-channel PCM of
// 8, 16, 24 or 32 bits or 32-bit float at 100..384000 Hz.
bool ParseWav(const uint8_t* bytes, size_t size, WavFormat* out);

// Converts 24-bit, 32-bit and float data to 16-bit PCM.
std::vector<uint8_t> ConvertTo16Bit(const WavFormat& format);

}  // namespace vmaudio
