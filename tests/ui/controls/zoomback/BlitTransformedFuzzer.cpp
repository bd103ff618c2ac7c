// Random sizes, strides, angles and scales (any double, NaN and infinities
// included): the resampler reads only inside the source (AddressSanitizer
// sees the exact allocations) and writes only inside the destination, whose
// row padding carries a canary that must survive.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "ui/controls/BlitTransformed.h"

namespace {

constexpr Color32 kCanary = 0xDEADBEEF;

struct Reader {
  const uint8_t* data;
  size_t size;
  template <typename T>
  T Take() {
    T value{};
    const size_t n = size < sizeof(T) ? size : sizeof(T);
    std::memcpy(&value, data, n);
    data += n;
    size -= n;
    return value;
  }
};

// A scale: mostly sensible values, sometimes raw doubles from the input.
double Scale(Reader& in) {
  const uint8_t kind = in.Take<uint8_t>();
  if (kind < 200) return (kind + 1) / 50.0;  // 0.02 .. 4
  return in.Take<double>();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Reader in{data, size};
  const int32_t sw = 1 + in.Take<uint8_t>() % 64, sh = 1 + in.Take<uint8_t>() % 64;
  const int32_t dw = 1 + in.Take<uint8_t>() % 96, dh = 1 + in.Take<uint8_t>() % 96;
  const int32_t pad = in.Take<uint8_t>() % 4;
  const uint8_t angleKind = in.Take<uint8_t>();
  const double angle = angleKind < 128 ? angleKind * (6.2831853 / 128) : in.Take<double>();
  const double sx = Scale(in), sy = Scale(in);

  std::vector<Color32> src(static_cast<size_t>(sw) * sh);
  for (size_t i = 0; i < src.size(); ++i) src[i] = static_cast<Color32>(i * 2654435761u);
  const int32_t stride = dw + pad;
  std::vector<Color32> dst(static_cast<size_t>(stride) * dh, kCanary);
  for (int32_t y = 0; y < dh; ++y)
    for (int32_t x = 0; x < dw; ++x) dst[static_cast<size_t>(y) * stride + x] = 0;

  BlitTransformed(PixelView{dst.data(), stride * 4, dw, dh}, PixelView{src.data(), sw * 4, sw, sh}, angle, sx, sy);

  for (int32_t y = 0; y < dh; ++y)
    for (int32_t x = dw; x < stride; ++x)
      if (dst[static_cast<size_t>(y) * stride + x] != kCanary) std::abort();
  return 0;
}
