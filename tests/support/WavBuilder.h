#pragma once
// Builds small WAV files in memory and reads back what a WAV-file device
// wrote, for the audio tests.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace testwav {

inline void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v));
  b.push_back(static_cast<uint8_t>(v >> 8));
}
inline void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xFFFF);
  Put16(b, v >> 16);
}

// A WAV file of the given format around raw data bytes.
inline std::vector<uint8_t> Wrap(uint16_t tag, uint32_t chans, uint32_t freq, uint32_t bits,
                                 const std::vector<uint8_t>& data) {
  std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
  Put32(b, 36 + static_cast<uint32_t>(data.size()));
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  Put32(b, 16);
  Put16(b, tag);
  Put16(b, chans);
  Put32(b, freq);
  Put32(b, freq * chans * bits / 8);
  Put16(b, chans * bits / 8);
  Put16(b, bits);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  Put32(b, static_cast<uint32_t>(data.size()));
  b.insert(b.end(), data.begin(), data.end());
  return b;
}

// A constant 16-bit PCM level, every channel the same.
inline std::vector<uint8_t> Constant16(uint32_t chans, uint32_t freq, uint32_t frames, int16_t level) {
  std::vector<uint8_t> data;
  for (uint32_t i = 0; i < frames * chans; ++i) Put16(data, static_cast<uint16_t>(level));
  return Wrap(1, chans, freq, 16, data);
}

// The same level as 32-bit float samples (a format read by decoding only).
inline std::vector<uint8_t> ConstantFloat(uint32_t chans, uint32_t freq, uint32_t frames, float level) {
  std::vector<uint8_t> data(frames * chans * 4);
  for (uint32_t i = 0; i < frames * chans; ++i) std::memcpy(&data[i * 4], &level, 4);
  return Wrap(3, chans, freq, 32, data);
}

struct Recording {
  uint32_t freq = 0;
  std::vector<int16_t> samples;  // interleaved stereo
  size_t Frames() const { return samples.size() / 2; }
  int Peak() const {
    int peak = 0;
    for (int16_t s : samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    return peak;
  }
  // Frames whose left channel is not silent.
  size_t SoundingFrames() const {
    size_t n = 0;
    for (size_t i = 0; i < samples.size(); i += 2) n += samples[i] != 0;
    return n;
  }
};

inline bool ReadRecording(const std::string& path, Recording* out) {
  std::FILE* f = std::fopen(path.c_str(), "rb");
  if (!f) return false;
  std::vector<uint8_t> bytes;
  uint8_t block[4096];
  size_t n;
  while ((n = std::fread(block, 1, sizeof block, f)) > 0) bytes.insert(bytes.end(), block, block + n);
  std::fclose(f);
  if (bytes.size() < 44 || std::memcmp(bytes.data() + 36, "data", 4) != 0) return false;
  uint32_t dataBytes;
  std::memcpy(&out->freq, &bytes[24], 4);
  std::memcpy(&dataBytes, &bytes[40], 4);
  if (dataBytes > bytes.size() - 44) return false;
  out->samples.resize(dataBytes / 2);
  // A recording just opened holds no frames yet (and no sample buffer).
  if (dataBytes > 0) std::memcpy(out->samples.data(), bytes.data() + 44, dataBytes);
  return true;
}

}  // namespace testwav
