// PNG through libpng. libpng reports errors by longjmp back to the setjmp
// point of the reading or writing function; objects that need destruction are
// kept out of those frames (only plain pointers live across setjmp).
#include <png.h>

#include <csetjmp>
#include <cstring>

#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/ImageFile.h"

namespace {

struct ReadCursor {
  const uint8_t* data;
  size_t size;
  size_t pos;
};

void ReadFromMemory(png_structp png, png_bytep out, size_t length) {
  auto* cursor = static_cast<ReadCursor*>(png_get_io_ptr(png));
  if (length > cursor->size - cursor->pos) png_error(png, "read past the end of the data");
  std::memcpy(out, cursor->data + cursor->pos, length);
  cursor->pos += length;
}

void IgnoreWarning(png_structp, png_const_charp) {}

// Malformed input is expected here: back to the setjmp point without
// printing libpng's message.
[[noreturn]] void OnError(png_structp png, png_const_charp) { png_longjmp(png, 1); }

}  // namespace

std::unique_ptr<Bitmap> ReadPNG(const void* data, size_t size) {
  if (!data || size < 8 || png_sig_cmp(static_cast<png_const_bytep>(data), 0, 8) != 0) return nullptr;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, IgnoreWarning);
  if (!png) return nullptr;
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return nullptr;
  }
  ReadCursor cursor{static_cast<const uint8_t*>(data), size, 0};
  Bitmap* volatile result = nullptr;
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    delete result;
    return nullptr;
  }
  png_set_user_limits(png, kMaxImageDimension, kMaxImageDimension);
  png_set_read_fn(png, &cursor, ReadFromMemory);
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colourType = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colourType, &interlace, nullptr, nullptr);
  if (width == 0 || height == 0 || interlace != PNG_INTERLACE_NONE) png_error(png, "unsupported image");
  // Before the bitmap is allocated: no more pixels than the cap, and no
  // more filtered rows than the rest of the data can inflate to.
  const uint64_t rawBytes = static_cast<uint64_t>(height) * (png_get_rowbytes(png, info) + 1);
  if (static_cast<uint64_t>(width) * height > kMaxImagePixels ||
      rawBytes > static_cast<uint64_t>(size - cursor.pos) * kMaxInflateRatio)
    png_error(png, "image larger than its data");
  if (depth == 16) png_set_strip_16(png);
  if (depth < 8) png_set_packing(png);
  if (colourType == PNG_COLOR_TYPE_PALETTE && depth <= 8) png_set_palette_to_rgb(png);
  if (colourType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
  if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * 4) png_error(png, "unexpected row size");
  result = NewBitmapOrNull(static_cast<int32_t>(width), static_cast<int32_t>(height));
  if (!result) png_error(png, "no memory for the image");
  // Rows go straight into the bitmap: its rows are at least width * 4 bytes.
  for (png_uint_32 y = 0; y < height; ++y)
    png_read_row(png, reinterpret_cast<png_bytep>(result->Row(static_cast<int32_t>(y))), nullptr);
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  return std::unique_ptr<Bitmap>(result);
}

int WritePNGFile(const char* path, const uint32_t* pixels, int32_t width, int32_t height, int32_t strideBytes) {
  if (!pixels || width <= 0 || height <= 0 || strideBytes < width * 4) return 0;
  ImageFile file(path);
  if (!file.IsOpen()) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, IgnoreWarning);
  if (!png) return 0;
  png_infop info = png_create_info_struct(png);
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return 0;
  }
  png_init_io(png, file.Stream());
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);  // the pixels are written as they lie in memory (B, G, R, A)
  const uint8_t* base = reinterpret_cast<const uint8_t*>(pixels);
  for (int32_t y = 0; y < height; ++y)
    png_write_row(png, base + static_cast<ptrdiff_t>(y) * strideBytes);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return file.Commit() ? 1 : 0;
}

int Bitmap::SavePNG(const char* path) const { return WritePNGFile(path, pixels_, width_, height_, StrideBytes()); }
