#pragma once
// Readers and detection of the image formats (PGF, PNG, JPEG, BMP, TGA).
// Every reader answers a new Bitmap or null; malformed, truncated or
// oversized data is refused, never trusted, and no reader allocates more
// pixels than its input can fill (within kMaxImagePixels where the data is
// compressed).
#include <cstddef>
#include <cstdint>
#include <memory>

#include "engine/graphics/Bitmap.h"

// Largest width or height an image file may declare.
constexpr int32_t kMaxImageDimension = 16384;
// Most pixels an image made from a file may hold (128 MiB of pixels) when
// the file itself does not carry them all (compressed data, or a PGF
// without pixel data): a few bytes cannot claim a gigabyte.
constexpr uint64_t kMaxImagePixels = 32u << 20;
// The most bytes deflate data can expand to per byte of input.
constexpr uint64_t kMaxInflateRatio = 1032;

std::unique_ptr<Bitmap> ReadPGF(const void* data, size_t size);
std::unique_ptr<Bitmap> ReadBMP(const void* data, size_t size);
std::unique_ptr<Bitmap> ReadPNG(const void* data, size_t size);
std::unique_ptr<Bitmap> ReadJPEG(const void* data, size_t size);
std::unique_ptr<Bitmap> ReadTGA(const void* data, size_t size);

// A new blank bitmap, or null when it cannot be made. The readers built on C
// libraries (libpng, libjpeg) call it between their setjmp points, where an
// exception must not pass through the library's frames.
Bitmap* NewBitmapOrNull(int32_t width, int32_t height) noexcept;

// Chooses the reader by the leading bytes; null when none matches.
std::unique_ptr<Bitmap> ReadImage(const void* data, size_t size);

// Format codes of SaveTexture and the screenshots.
enum ImageFormatCode : uint8_t {
  kImagePGF = '!',
  kImageBMP = '"',
  kImagePNG = '#',
  kImageJPEG = '$',
  kImageTGA = '%',
};

// Writes the bitmap by format code; any unknown code writes PGF.
int SaveImage(const Bitmap& bitmap, const char* path, uint8_t code, bool compress);

// Writes w x h pixels (rows strideBytes apart, bytes B, G, R, A) as an RGBA
// PNG; shared by Bitmap::SavePNG and the saving of presented frames.
int WritePNGFile(const char* path, const uint32_t* pixels, int32_t width, int32_t height, int32_t strideBytes);

// Little-endian field access of the file headers.
inline uint32_t ReadLE32(const uint8_t* p) {
  return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline uint16_t ReadLE16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
inline void WriteLE32(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}
inline void WriteLE16(uint8_t* p, uint16_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
}
