/*
 * Builds small image files in memory and passes bitmaps through temporary files for the codec
 * tests. PNG and JPEG files come from libpng and libjpeg through one shared writer each, while BMP
 * and PGF headers are put together field by field. To declare a false size, a small valid PNG or
 * JPEG has its header patched, and a PGF header simply states the size it is given.
 */
#include "tests/engine/graphics/ImageTestFiles.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <jpeglib.h>  // after cstdio

#include "engine/graphics/ImageCodecs.h"

// Red encodes x and green encodes y, so no two pixels match. Only alpha is masked, so the bitmap
// may be at most 20 wide and 9 high: x = 20 would give 260 and spill into alpha. Pixel (1, 2) is
// 0x360D3A03.
void FillPattern(Bitmap& b) {
  for (int32_t y = 0; y < b.Height(); ++y)
    for (int32_t x = 0; x < b.Width(); ++x)
      b.Row(y)[x] = static_cast<uint32_t>((x * 40 + y * 7) & 0xFF) << 24 | static_cast<uint32_t>(x * 13) << 16 |
                    static_cast<uint32_t>(y * 29) << 8 | static_cast<uint32_t>(x + y);
}

// A file that cannot be opened gives an empty vector, which callers use as the sign that it is
// absent.
Bytes ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

// The process id keeps test processes running side by side apart. Within one process the same name
// gives the same path.
std::string TempPath(const std::string& name) {
  return (testing::TempDir() + "/") + std::to_string(getpid()) + "_" + name;
}

// An empty result means the writer failed or wrote nothing. The temporary file is removed before
// returning.
Bytes SaveAndRead(const Bitmap& b, const std::string& name, const SaveFn& save) {
  const std::string path = TempPath(name);
  if (!save(b, path.c_str())) return {};
  Bytes data = ReadWholeFile(path);
  std::remove(path.c_str());
  return data;
}

namespace {

// libpng calls this for each piece of output; the io pointer is the vector given to
// png_set_write_fn.
void AppendToBytes(png_structp png, png_bytep data, size_t length) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

Bytes WritePng(int32_t w, int32_t h, int colourType, int interlace, bool trns) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, AppendToBytes, nullptr);
  png_set_IHDR(png, info, w, h, 8, colourType, interlace, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_color palette[2] = {{10, 20, 30}, {200, 100, 50}};
  png_byte alpha[1] = {0x40};
  if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette, 2);
  if (trns) png_set_tRNS(png, info, alpha, 1, nullptr);
  png_write_info(png, info);
  // This answers 7 for Adam7 and 1 without interlacing. libpng expects every row of the image
  // again in each pass.
  const int passes = png_set_interlace_handling(png);
  // Three bytes per pixel is enough for RGB; a palette image uses only the first w bytes, which
  // alternate between the valid indices 0 and 1.
  std::vector<png_byte> row(static_cast<size_t>(w) * 3, 0);
  for (int32_t x = 0; x < w; ++x) row[x] = static_cast<png_byte>(x & 1);
  for (int p = 0; p < passes; ++p)
    for (int32_t y = 0; y < h; ++y) png_write_row(png, row.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

Bytes WriteJpeg(int components, J_COLOR_SPACE space) {
  jpeg_compress_struct c;
  jpeg_error_mgr err;
  c.err = jpeg_std_error(&err);
  jpeg_create_compress(&c);
  unsigned char* mem = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&c, &mem, &size);
  c.image_width = 8;
  c.image_height = 8;
  c.input_components = components;
  c.in_color_space = space;
  // The defaults depend on the input colour space, so it has to be set before this call.
  jpeg_set_defaults(&c);
  jpeg_start_compress(&c, TRUE);
  std::vector<JSAMPLE> row(8 * components, 100);
  JSAMPROW rows[1] = {row.data()};
  while (c.next_scanline < c.image_height) jpeg_write_scanlines(&c, rows, 1);
  jpeg_finish_compress(&c);
  // The buffer pointer and size are final only after jpeg_finish_compress. Destroying the
  // compressor does not release the buffer, so it is copied here and freed separately.
  Bytes out(mem, mem + size);
  jpeg_destroy_compress(&c);
  free(mem);
  return out;
}

}  // namespace

Bytes PalettePngWithTransparency() { return WritePng(2, 1, PNG_COLOR_TYPE_PALETTE, PNG_INTERLACE_NONE, true); }
Bytes InterlacedPng() { return WritePng(4, 4, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_ADAM7, false); }

Bytes PngDeclaring(uint32_t width, uint32_t height) {
  Bytes png = WritePng(2, 2, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, false);
  // Rewrite IHDR's width and height (bytes 16..23) and its CRC.
  for (int i = 0; i < 2; ++i) {
    const uint32_t big = i == 0 ? width : height;
    png[16 + i * 4] = static_cast<uint8_t>(big >> 24);
    png[17 + i * 4] = static_cast<uint8_t>(big >> 16);
    png[18 + i * 4] = static_cast<uint8_t>(big >> 8);
    png[19 + i * 4] = static_cast<uint8_t>(big);
  }
  // The CRC covers the 4 type bytes and 13 data bytes of IHDR, 17 from offset 12. Without the new
  // value a reader could refuse the file for its checksum instead of its size.
  const uint32_t crc = static_cast<uint32_t>(crc32(0, png.data() + 12, 17));
  png[29] = static_cast<uint8_t>(crc >> 24);
  png[30] = static_cast<uint8_t>(crc >> 16);
  png[31] = static_cast<uint8_t>(crc >> 8);
  png[32] = static_cast<uint8_t>(crc);
  return png;
}

Bytes GreyJpeg() { return WriteJpeg(1, JCS_GRAYSCALE); }

Bytes JpegDeclaring(uint16_t width, uint16_t height) {
  Bytes jpeg = GreyJpeg();
  for (size_t i = 0; i + 8 < jpeg.size(); ++i) {
    // Looks for the baseline or progressive frame header. After the marker come two length bytes
    // and the precision, then height before width, both big-endian.
    if (jpeg[i] != 0xFF || (jpeg[i + 1] != 0xC0 && jpeg[i + 1] != 0xC2)) continue;
    jpeg[i + 5] = static_cast<uint8_t>(height >> 8);
    jpeg[i + 6] = static_cast<uint8_t>(height);
    jpeg[i + 7] = static_cast<uint8_t>(width >> 8);
    jpeg[i + 8] = static_cast<uint8_t>(width);
    break;
  }
  return jpeg;
}

Bytes PgfDeclaring(uint32_t width, uint32_t height, uint8_t compression, const Bytes& data) {
  Bytes pgf(48 + data.size(), 0);
  std::copy(data.begin(), data.end(), pgf.begin() + 48);
  const uint8_t magic[4] = {0x89, 'P', 'G', 'F'};
  std::copy(magic, magic + 4, pgf.begin());
  WriteLE32(&pgf[4], 0x020004B8);
  WriteLE32(&pgf[8], 16);
  WriteLE32(&pgf[16], 48);
  WriteLE32(&pgf[20], width);
  WriteLE32(&pgf[24], height);
  // The stride follows the bitmap's own rule, so that field agrees with the declared width: width
  // 1 gives 8 pixels, or 32 bytes.
  WriteLE32(&pgf[28], static_cast<uint32_t>(Bitmap::StrideFor(static_cast<int32_t>(width))) * 4);
  pgf[32] = 4;
  pgf[33] = 32;
  pgf[34] = compression;
  WriteLE32(&pgf[36], static_cast<uint32_t>(data.size()));
  return pgf;
}
Bytes CmykJpeg() { return WriteJpeg(4, JCS_CMYK); }

// The pixels start at 54, after headers of 14 and 40 bytes, and must already carry their row
// padding. A negative height keeps its bit pattern in the cast and marks top-down rows.
Bytes Bmp(int32_t width, int32_t height, int bits, uint32_t imageSize, const Bytes& pixels) {
  Bytes b(54 + pixels.size(), 0);
  for (size_t i = 0; i < pixels.size(); ++i) b[54 + i] = pixels[i];
  b[0] = 'B';
  b[1] = 'M';
  WriteLE32(&b[2], static_cast<uint32_t>(54 + pixels.size()));
  WriteLE32(&b[10], 54);
  WriteLE32(&b[14], 40);
  WriteLE32(&b[18], static_cast<uint32_t>(width));
  WriteLE32(&b[22], static_cast<uint32_t>(height));
  WriteLE16(&b[26], 1);
  WriteLE16(&b[28], static_cast<uint16_t>(bits));
  // Written as given, so a test can pass 0 or a size that disagrees with the pixels.
  WriteLE32(&b[34], imageSize);
  return b;
}
