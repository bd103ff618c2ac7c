// JPEG through libjpeg. The error manager longjmps back to the reading or
// writing function; only plain pointers live across the setjmp point.
#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE

#include <jpeglib.h>
#include <jerror.h>
#include <vector>

#include "engine/graphics/ImageCodecs.h"
#include "engine/graphics/ImageFile.h"

namespace {

struct ErrorManager {
  jpeg_error_mgr base;
  std::jmp_buf jump;
};

void ErrorExit(j_common_ptr info) {
  std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->jump, 1);
}

void QuietMessage(j_common_ptr) {}

// Data that ends early (the file, or the coded data before a marker) is
// refused: the library would otherwise fill the missing rows itself. Other
// warnings pass quietly.
void RefuseEarlyEnd(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) ErrorExit(info);
}

// The library's own working memory (a progressive image keeps all its
// coefficients) stays below this; it has no backing store, so more fails.
constexpr long kMaxDecoderMemory = 160l << 20;

}  // namespace

std::unique_ptr<Bitmap> ReadJPEG(const void* data, size_t size) {
  if (!data || size == 0) return nullptr;
  jpeg_decompress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = ErrorExit;
  err.base.output_message = QuietMessage;
  err.base.emit_message = RefuseEarlyEnd;
  Bitmap* volatile result = nullptr;
  if (setjmp(err.jump)) {
    jpeg_destroy_decompress(&cinfo);
    delete result;
    return nullptr;
  }
  jpeg_create_decompress(&cinfo);
  cinfo.mem->max_memory_to_use = kMaxDecoderMemory;
  jpeg_mem_src(&cinfo, static_cast<const unsigned char*>(data), static_cast<unsigned long>(size));
  jpeg_read_header(&cinfo, TRUE);
  // Grey or colour only; CMYK and other component counts are refused.
  if (cinfo.num_components != 1 && cinfo.num_components != 3) std::longjmp(err.jump, 1);
  if (cinfo.image_width == 0 || cinfo.image_height == 0 || cinfo.image_width > kMaxImageDimension ||
      cinfo.image_height > kMaxImageDimension ||
      static_cast<uint64_t>(cinfo.image_width) * cinfo.image_height > kMaxImagePixels)
    std::longjmp(err.jump, 1);
  cinfo.out_color_space = cinfo.num_components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  jpeg_start_decompress(&cinfo);
  const int components = cinfo.output_components;
  if (components != 1 && components != 3) std::longjmp(err.jump, 1);
  result = NewBitmapOrNull(static_cast<int32_t>(cinfo.output_width), static_cast<int32_t>(cinfo.output_height));
  if (!result) std::longjmp(err.jump, 1);
  JSAMPARRAY line = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                cinfo.output_width * components, 1);
  while (cinfo.output_scanline < cinfo.output_height) {
    const int32_t y = static_cast<int32_t>(cinfo.output_scanline);
    jpeg_read_scanlines(&cinfo, line, 1);
    uint32_t* row = result->Row(y);
    const JSAMPLE* s = line[0];
    if (components == 1) {
      for (JDIMENSION x = 0; x < cinfo.output_width; ++x) row[x] = 0xFF000000u + s[x] * 0x010101u;
    } else {
      for (JDIMENSION x = 0; x < cinfo.output_width; ++x, s += 3)
        row[x] = 0xFF000000u | (uint32_t{s[0]} << 16) | (uint32_t{s[1]} << 8) | s[2];
    }
  }
  jpeg_finish_decompress(&cinfo);
  jpeg_destroy_decompress(&cinfo);
  return std::unique_ptr<Bitmap>(result);
}

namespace {

// The compressing half: only plain data across setjmp (the caller owns the
// file and the row buffer).
int CompressJPEG(const Bitmap& bitmap, std::FILE* out, JSAMPLE* rowBuffer) {
  jpeg_compress_struct cinfo;
  ErrorManager err;
  cinfo.err = jpeg_std_error(&err.base);
  err.base.error_exit = ErrorExit;
  err.base.output_message = QuietMessage;
  if (setjmp(err.jump)) {
    jpeg_destroy_compress(&cinfo);
    return 0;
  }
  jpeg_create_compress(&cinfo);
  jpeg_stdio_dest(&cinfo, out);
  cinfo.image_width = static_cast<JDIMENSION>(bitmap.Width());
  cinfo.image_height = static_cast<JDIMENSION>(bitmap.Height());
  cinfo.input_components = 3;
  cinfo.in_color_space = JCS_RGB;
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 80, TRUE);
  cinfo.optimize_coding = TRUE;
  jpeg_start_compress(&cinfo, TRUE);
  JSAMPROW rows[1] = {rowBuffer};
  while (cinfo.next_scanline < cinfo.image_height) {
    const uint32_t* src = bitmap.Row(static_cast<int32_t>(cinfo.next_scanline));
    for (int32_t x = 0; x < bitmap.Width(); ++x) {
      rowBuffer[x * 3] = static_cast<JSAMPLE>(src[x] >> 16);
      rowBuffer[x * 3 + 1] = static_cast<JSAMPLE>(src[x] >> 8);
      rowBuffer[x * 3 + 2] = static_cast<JSAMPLE>(src[x]);
    }
    jpeg_write_scanlines(&cinfo, rows, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  return 1;
}

}  // namespace

int Bitmap::SaveJPEG(const char* path) const {
  ImageFile file(path);
  if (!file.IsOpen()) return 0;
  std::vector<JSAMPLE> row(static_cast<size_t>(width_) * 3);
  if (!CompressJPEG(*this, file.Stream(), row.data())) return 0;
  return file.Commit() ? 1 : 0;
}
