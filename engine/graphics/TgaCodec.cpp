// Uncompressed 32-bit true-colour TGA files.
#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/ImageFile.h"

namespace {

constexpr size_t kHeader = 18;

}  // namespace

int Bitmap::SaveTGA(const char* path) const {
  // The header stores each dimension in 16 bits, so a larger one would be cut off.
  if (width_ > 0xFFFF || height_ > 0xFFFF) return 0;
  ImageFile file(path);
  if (!file.IsOpen()) return 0;
  uint8_t header[kHeader] = {};
  header[2] = 2;
  WriteLE16(header + 12, static_cast<uint16_t>(width_));
  WriteLE16(header + 14, static_cast<uint16_t>(height_));
  header[16] = 32;
  header[17] = 0x28;  // 8 alpha bits, top-left origin
  bool ok = file.Write(header, kHeader);
  // Rows are written one at a time, width * 4 bytes each, so padding at the end of a bitmap row
  // stays out of the file. The first failed write ends the loop, and Commit is then skipped.
  for (int32_t y = 0; ok && y < height_; ++y) ok = file.Write(Row(y), static_cast<size_t>(width_) * 4);
  return ok && file.Commit() ? 1 : 0;
}

std::unique_ptr<Bitmap> ReadTGA(const void* data, size_t size) {
  if (!data || size < kHeader) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  // Only true-colour images without a colour map; an identifier field is skipped.
  if (p[1] != 0 || p[2] != 2 || p[16] != 32) return nullptr;
  const int32_t width = ReadLE16(p + 12), height = ReadLE16(p + 14);
  if (width <= 0 || height <= 0 || width > kMaxImageDimension || height > kMaxImageDimension) return nullptr;
  // Pixels start after the header and the identifier, whose length is in byte 0. A 2 x 2 image
  // with a 4-byte identifier starts at 22 and needs 22 + 8 * 2 = 38 bytes. The sum is made in 64
  // bits so that it cannot wrap and pass the size check.
  const uint64_t start = kHeader + p[0];
  const uint64_t rowBytes = static_cast<uint64_t>(width) * 4;
  if (start + rowBytes * static_cast<uint64_t>(height) > size) return nullptr;
  try {
    auto bitmap = std::make_unique<Bitmap>(width, height, 0);
    // When this bit is clear the file stores its bottom row first, and the last argument of
    // WritePixels asks for the rows to be flipped.
    const bool topDown = (p[17] & 0x20) != 0;
    bitmap->WritePixels(0, 0, width, height, 32, p + start, static_cast<int32_t>(rowBytes), !topDown);
    return bitmap;
  } catch (const BitmapException&) {
    return nullptr;
  }
}
