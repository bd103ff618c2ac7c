// Feeds outside bytes to the audio library's WAV reader and converter.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/dso/vmaudio/WavData.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vmaudio::WavFormat format;
  if (vmaudio::ParseWav(data, size, &format) && !format.IsPlainPcm()) {
    std::vector<uint8_t> pcm = vmaudio::ConvertTo16Bit(format);
    (void)pcm;
  }
  return 0;
}
