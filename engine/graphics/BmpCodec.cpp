// Uncompressed 24- and 32-bit BMP files.
#include <cstring>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/ImageFile.h"

namespace {

// The two headers take 14 + 40 = 54 bytes, so pixel data can start at byte 54 at the earliest;
// SaveBMP puts it exactly there.
constexpr size_t kFileHeader = 14;
constexpr size_t kInfoHeader = 40;

}  // namespace

int Bitmap::SaveBMP(const char* path) const {
  ImageFile file(path);
  if (!file.IsOpen()) return 0;
  const uint32_t imageSize = static_cast<uint32_t>(width_) * static_cast<uint32_t>(height_) * 4;
  // Zeroed first, so the fields not set below stay 0; for the compression field that means
  // uncompressed.
  uint8_t header[kFileHeader + kInfoHeader] = {};
  header[0] = 'B';
  header[1] = 'M';
  WriteLE32(header + 2, imageSize + 54);
  WriteLE32(header + 10, 54);
  uint8_t* info = header + kFileHeader;
  WriteLE32(info + 0, 40);
  WriteLE32(info + 4, static_cast<uint32_t>(width_));
  WriteLE32(info + 8, static_cast<uint32_t>(-height_));  // negative: top-down rows
  WriteLE16(info + 12, 1);
  WriteLE16(info + 14, 32);
  WriteLE32(info + 20, imageSize);  // the real size, so readers that check it accept the file
  WriteLE32(info + 24, 3780);
  WriteLE32(info + 28, 3780);
  bool ok = file.Write(header, sizeof header);
  // Writes width_ pixels per row, not the stride, which keeps the bitmap's padding out of the
  // file. Rows of 4-byte pixels need no BMP padding. The first failed write ends the loop and
  // Commit is then not reached.
  for (int32_t y = 0; ok && y < height_; ++y) ok = file.Write(Row(y), static_cast<size_t>(width_) * 4);
  return ok && file.Commit() ? 1 : 0;
}

std::unique_ptr<Bitmap> ReadBMP(const void* data, size_t size) {
  if (!data || size < kFileHeader + kInfoHeader) return nullptr;
  const uint8_t* p = static_cast<const uint8_t*>(data);
  if (p[0] != 'B' || p[1] != 'M') return nullptr;
  const uint64_t offset = ReadLE32(p + 10);
  const uint8_t* info = p + kFileHeader;
  const int64_t width = static_cast<int32_t>(ReadLE32(info + 4));
  const int64_t rawHeight = static_cast<int32_t>(ReadLE32(info + 8));
  const uint16_t bits = ReadLE16(info + 14);
  const uint64_t imageSize = ReadLE32(info + 20);
  if (offset < kFileHeader + kInfoHeader || offset > size) return nullptr;
  if (bits != 24 && bits != 32) return nullptr;
  // Negated in 64 bits, so even a stored height of -2147483648 has a valid magnitude for the range
  // test to refuse.
  const int64_t height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (width <= 0 || height <= 0 || width > kMaxImageDimension || height > kMaxImageDimension) return nullptr;
  // BMP rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 words,
  // so 16 bytes.
  const uint64_t rowBytes = ((bits * static_cast<uint64_t>(width) + 31) / 32) * 4;
  // An image size of 0 is allowed for uncompressed images; otherwise it must
  // describe exactly the bytes after the pixel offset.
  if (imageSize != 0 && size - offset != imageSize) return nullptr;
  // Still needed when the stored image size is 0, as nothing else then ensures that the file holds
  // all the rows WritePixels will read.
  if (rowBytes * static_cast<uint64_t>(height) > size - offset) return nullptr;
  try {
    auto bitmap = std::make_unique<Bitmap>(static_cast<int32_t>(width), static_cast<int32_t>(height), 0);
    // A positive height means the file's first row is the bottom one, so WritePixels takes the
    // rows in reverse.
    const bool bottomUp = rawHeight > 0;
    bitmap->WritePixels(0, 0, bitmap->Width(), bitmap->Height(), bits, p + offset, static_cast<int32_t>(rowBytes),
                        bottomUp);
    if (bits == 32) {
      // Many writers leave the fourth byte 0; such a file is meant opaque.
      bool anyAlpha = false;
      for (int32_t y = 0; y < bitmap->Height() && !anyAlpha; ++y) {
        const uint32_t* row = bitmap->Row(y);
        for (int32_t x = 0; x < bitmap->Width(); ++x) {
          if (row[x] >> 24) {
            anyAlpha = true;
            break;
          }
        }
      }
      // One pixel with a non-zero alpha is enough to keep the file's alpha channel untouched.
      if (!anyAlpha) {
        for (int32_t y = 0; y < bitmap->Height(); ++y) {
          uint32_t* row = bitmap->Row(y);
          for (int32_t x = 0; x < bitmap->Width(); ++x) row[x] |= 0xFF000000u;
        }
      }
    }
    return bitmap;
  } catch (const BitmapException&) {
    return nullptr;
  }
}
