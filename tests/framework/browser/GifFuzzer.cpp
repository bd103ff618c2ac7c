// Random bytes through the emotion picture decoder: no crash, no read past
// the input, and a decoded picture always has its full pixel count within
// the size limit.
#include <cstdint>
#include <cstdlib>

#include "framework/browser/GifDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GifPicture picture;
  std::string why;
  if (DecodeGifFirstFrame(data, size, &picture, &why)) {
    if (picture.width <= 0 || picture.height <= 0 || picture.width > kMaxGifSide || picture.height > kMaxGifSide ||
        picture.pixels.size() != static_cast<size_t>(picture.width) * static_cast<size_t>(picture.height))
      std::abort();
  } else if (why.empty() || !picture.pixels.empty()) {
    std::abort();
  }
  return 0;
}
