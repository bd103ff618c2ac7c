// libFuzzer target over the image readers: any bytes must answer an image or
// null, never crash or read out of bounds.
#include <cstddef>
#include <cstdint>

#include "engine/graphics/ImageCodecs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReadImage(data, size);
  // Each reader on its own too, past the detection by leading bytes.
  ReadPGF(data, size);
  ReadBMP(data, size);
  ReadTGA(data, size);
  ReadPNG(data, size);
  ReadJPEG(data, size);
  return 0;
}
