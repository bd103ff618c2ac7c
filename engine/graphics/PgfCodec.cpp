// The engine's own image file: a 48-byte header and the bitmap's whole pixel
// memory (stride bytes x height, padding included), raw or as one zlib stream.
#include <zlib.h>

#include <cstring>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/ImageFile.h"

namespace {

constexpr size_t kHeaderSize = 48;
constexpr uint8_t kMagic[4] = {0x89, 'P', 'G', 'F'};
constexpr uint32_t kVersion = 0x020004B8;

}  // namespace

// Returns 0 on any failure, before Commit is reached.
int Bitmap::SavePGF(const char* path, bool compress) const {
  ImageFile file(path);
  if (!file.IsOpen()) return 0;
  const size_t pixelBytes = PixelBytes();
  std::vector<uint8_t> packed;
  const void* data = pixels_;
  size_t dataLength = pixelBytes;
  if (compress) {
    // Passed in as the buffer's capacity; compress2 replaces it with the length actually written,
    // which becomes dataLength.
    uLongf bound = compressBound(static_cast<uLong>(pixelBytes));
    packed.resize(bound);
    if (compress2(packed.data(), &bound, reinterpret_cast<const Bytef*>(pixels_), static_cast<uLong>(pixelBytes),
                  Z_DEFAULT_COMPRESSION) != Z_OK)
      return 0;
    data = packed.data();
    dataLength = bound;
  }
  // Zeroed first, so the bytes not set below (12 to 15, 35 and 40 to 47) are written as 0.
  uint8_t header[kHeaderSize] = {};
  std::memcpy(header, kMagic, 4);
  WriteLE32(header + 4, kVersion);
  WriteLE32(header + 8, 16);
  WriteLE32(header + 16, kHeaderSize);
  WriteLE32(header + 20, static_cast<uint32_t>(width_));
  WriteLE32(header + 24, static_cast<uint32_t>(height_));
  WriteLE32(header + 28, static_cast<uint32_t>(StrideBytes()));
  header[32] = 4;
  header[33] = 32;
  header[34] = compress ? 1 : 0;
  WriteLE32(header + 36, static_cast<uint32_t>(dataLength));
  if (!file.Write(header, kHeaderSize) || !file.Write(data, dataLength)) return 0;
  return file.Commit() ? 1 : 0;
}

// Checks the header fields against each other and against size before allocating; a refused file
// gives null. Bytes 32 and 33 are not checked.
std::unique_ptr<Bitmap> ReadPGF(const void* data, size_t size) {
  // A header with no data after it is refused too, and size - kHeaderSize below cannot wrap.
  if (!data || size <= kHeaderSize) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  if (std::memcmp(p, kMagic, 4) != 0 || ReadLE32(p + 4) != kVersion || ReadLE32(p + 8) != 16 ||
      ReadLE32(p + 16) != kHeaderSize)
    return nullptr;
  const int32_t width = static_cast<int32_t>(ReadLE32(p + 20));
  const int32_t height = static_cast<int32_t>(ReadLE32(p + 24));
  if (width <= 0 || height <= 0 || width > kMaxImageDimension || height > kMaxImageDimension) return nullptr;
  // The data is the pixel memory itself, so its rows must be our stride.
  if (ReadLE32(p + 28) != static_cast<uint32_t>(Bitmap::StrideFor(width)) * 4) return nullptr;
  const uint8_t compression = p[34];
  const uint64_t dataLength = ReadLE32(p + 36);
  // Bytes beyond dataLength are tolerated; a length reaching past the end of the input is not.
  if (dataLength > size - kHeaderSize) return nullptr;
  // Before allocating: the data must be able to fill the pixel memory.
  const uint64_t pixelBytes = static_cast<uint64_t>(Bitmap::StrideFor(width)) * 4 * static_cast<uint64_t>(height);
  // Packed data may be shorter than the pixels, but only by kMaxInflateRatio, so a tiny file
  // cannot claim a huge bitmap.
  if (compression == 1) {
    if (pixelBytes > dataLength * kMaxInflateRatio) return nullptr;
  } else if (compression == 2) {
    // Kind 2 never reads its data and leaves the bitmap as constructed, so the data length says
    // nothing about its size and the pixel limit applies instead. SavePGF writes only 0 and 1;
    // values other than 1 and 2 are read as raw.
    if (static_cast<uint64_t>(width) * static_cast<uint64_t>(height) > kMaxImagePixels) return nullptr;
  } else if (dataLength < pixelBytes) {
    return nullptr;  // truncated raw data
  }
  try {
    auto bitmap = std::make_unique<Bitmap>(width, height, 0);
    if (compression == 1) {
      // Capacity going in, bytes produced coming out. A stream that ends early still returns Z_OK,
      // so the length is compared as well, or the last rows would go unfilled unnoticed.
      uLongf out = static_cast<uLongf>(pixelBytes);
      if (uncompress(reinterpret_cast<Bytef*>(bitmap->Pixels()), &out, p + kHeaderSize,
                     static_cast<uLong>(dataLength)) != Z_OK ||
          out != pixelBytes)
        return nullptr;
    } else if (compression != 2) {
      std::memcpy(bitmap->Pixels(), p + kHeaderSize, pixelBytes);
    }
    return bitmap;
  } catch (const BitmapException&) {
    return nullptr;
  }
}
