/*
 * Picks a reader from the leading bytes of the data, or a writer from a format code, and hands the
 * work on.
 */
#include "engine/graphics/ImageCodecs.h"

#include <cstring>

Bitmap* NewBitmapOrNull(int32_t width, int32_t height) noexcept {
  try {
    return new Bitmap(width, height, 0);
  } catch (const BitmapException&) {
    return nullptr;
  }
}

std::unique_ptr<Bitmap> ReadImage(const void* data, size_t size) {
  if (!data) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  static constexpr uint8_t kPng[8] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  static constexpr uint8_t kTga[4] = {0, 0, 2, 0};
  // Each size test stands before the bytes it covers are read, so data too short for a signature
  // falls through to null.
  if (size >= 4 && p[0] == 0x89 && std::memcmp(p + 1, "PGF", 3) == 0) return ReadPGF(data, size);
  if (size >= 8 && std::memcmp(p, kPng, 8) == 0) return ReadPNG(data, size);
  if (size >= 2 && p[0] == 0xFF && p[1] == 0xD8) return ReadJPEG(data, size);
  if (size >= 2 && p[0] == 'B' && p[1] == 'M') return ReadBMP(data, size);
  if (size >= 4 && std::memcmp(p, kTga, 4) == 0) return ReadTGA(data, size);
  return nullptr;
}

int SaveImage(const Bitmap& bitmap, const char* path, uint8_t code, bool compress) {
  switch (code) {
    case kImageBMP: return bitmap.SaveBMP(path);
    case kImagePNG: return bitmap.SavePNG(path);
    case kImageJPEG: return bitmap.SaveJPEG(path);
    case kImageTGA: return bitmap.SaveTGA(path);
    // Only this format takes the compress setting; the others ignore it.
    default: return bitmap.SavePGF(path, compress);
  }
}
