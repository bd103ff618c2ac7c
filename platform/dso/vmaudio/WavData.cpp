/*
 * Describes a WAVE block held in memory and turns samples of other depths into 16-bit ones.
 * ParseWav walks the chunks, keeps what the format chunk says and ends at the first data chunk.
 * The result points into the caller's bytes rather than copying them, so they must outlive it.
 * ConvertTo16Bit reads through that pointer and repeats none of the checks, so it relies on a
 * format that ParseWav accepted.
 */
#include "WavData.h"

#include <cmath>
#include <cstring>

namespace vmaudio {
namespace {

uint16_t Read16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }
uint32_t Read32(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
         static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;

bool ReadFormatChunk(const uint8_t* p, uint32_t size, WavFormat* out) {
  if (size < 16) return false;
  uint16_t tag = Read16(p);
  out->chans = Read16(p + 2);
  out->freq = Read32(p + 4);
  out->bits = Read16(p + 14);
  if (tag == kTagExtensible) {
    // The sub-format GUID starts with the plain format tag.
    if (size < 40) return false;
    tag = Read16(p + 24);
  }
  out->tag = tag;
  return true;
}

bool FormatSupported(const WavFormat& f) {
  if (f.chans < 1 || f.chans > 2) return false;
  if (f.freq < 100 || f.freq > 384000) return false;
  if (f.tag == kTagPcm) return f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32;
  if (f.tag == kTagFloat) return f.bits == 32;
  return false;
}

}  // namespace

bool ParseWav(const uint8_t* bytes, size_t size, WavFormat* out) {
  if (!bytes || !out || size < 12) return false;
  if (std::memcmp(bytes, "RIFF", 4) != 0 || std::memcmp(bytes + 8, "WAVE", 4) != 0) return false;
  WavFormat format;
  bool haveFormat = false;
  size_t pos = 12;
  while (pos + 8 <= size) {
    const uint8_t* chunk = bytes + pos;
    uint32_t chunkSize = Read32(chunk + 4);
    size_t body = pos + 8;
    // Can't wrap below zero: the loop condition has made sure that the 8-byte chunk header lies
    // inside the block.
    size_t available = size - body;
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      if (chunkSize > available || !ReadFormatChunk(bytes + body, chunkSize, &format)) return false;
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      // The format must come before the data. The check also keeps frameBytes at 1 or more, so the
      // remainder below never divides by zero.
      if (!haveFormat || !FormatSupported(format)) return false;
      // A data chunk that claims more than the block holds is cut to what is there.
      uint32_t dataBytes = static_cast<uint32_t>(chunkSize < available ? chunkSize : available);
      uint32_t frameBytes = format.chans * format.bits / 8;
      format.data = bytes + body;
      // Drops a partial last frame: 10 bytes of 16-bit stereo (4 bytes a frame) become 8.
      format.dataBytes = dataBytes - dataBytes % frameBytes;
      *out = format;
      return true;
    }
    if (chunkSize > available) return false;
    // Chunks are padded to an even length, which their size doesn't count: a body of 5 bytes takes
    // up 6.
    pos = body + chunkSize + (chunkSize & 1);
  }
  return false;
}

std::vector<uint8_t> ConvertTo16Bit(const WavFormat& f) {
  const uint32_t inBytes = f.bits / 8;
  const size_t count = f.dataBytes / inBytes;
  std::vector<uint8_t> out(count * 2);
  for (size_t i = 0; i < count; ++i) {
    const uint8_t* p = f.data + i * inBytes;
    int32_t value;
    if (f.tag == kTagFloat) {
      float x;
      std::memcpy(&x, p, 4);
      // A NaN would pass both comparisons of the clamp below and reach lrint, whose result for it
      // is unspecified.
      if (!std::isfinite(x)) x = 0.0f;
      x = x > 1.0f ? 1.0f : (x < -1.0f ? -1.0f : x);
      value = static_cast<int32_t>(std::lrint(x * 32767.0f));
    } else if (inBytes == 3) {
      // Keeps the upper two of three little-endian bytes, cutting rather than rounding: 0x123456
      // gives 0x1234.
      value = static_cast<int16_t>(Read16(p + 1));
    } else if (inBytes == 4) {
      value = static_cast<int16_t>(Read16(p + 2));
    } else {
      value = static_cast<int16_t>(Read16(p));
    }
    out[i * 2] = static_cast<uint8_t>(value & 0xFF);
    out[i * 2 + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
  }
  return out;
}

}  // namespace vmaudio
