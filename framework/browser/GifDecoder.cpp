/*
 * Decodes a GIF held in memory by giving giflib a read callback over the buffer. Records are
 * walked in file order: extensions may set the transparent index, and the first image descriptor
 * ends the walk after its rows are painted onto a cleared canvas. Any failure leaves the pixels
 * empty, never half a picture.
 */
#include "framework/browser/GifDecoder.h"

#include <gif_lib.h>

#include <cstring>

namespace {

struct MemoryReader {
  const uint8_t* data;
  size_t size;
  size_t offset;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
  auto* reader = static_cast<MemoryReader*>(gif->UserData);
  if (length <= 0) return 0;
  // The offset never passes the size, so this cannot wrap; at the end it is 0 and giflib sees a
  // short read.
  const size_t left = reader->size - reader->offset;
  const size_t n = static_cast<size_t>(length) < left ? static_cast<size_t>(length) : left;
  std::memcpy(buffer, reader->data + reader->offset, n);
  reader->offset += n;
  return static_cast<int>(n);
}

bool Fail(std::string* error, const std::string& why) {
  if (error) *error = why;
  return false;
}

// Reads the image data of the frame just described into the picture.
bool ReadFrame(GifFileType* gif, int transparent, GifPicture* out, std::string* error) {
  const GifImageDesc& d = gif->Image;
  // The frame has its own size, separate from the logical screen's, so it is checked again before
  // the row buffer is allocated.
  if (d.Width <= 0 || d.Height <= 0 || d.Width > kMaxGifSide || d.Height > kMaxGifSide)
    return Fail(error, "frame size out of range");
  // A frame's local colour table wins over the file's global one.
  const ColorMapObject* map = d.ColorMap ? d.ColorMap : gif->SColorMap;
  if (!map || !map->Colors || map->ColorCount <= 0) return Fail(error, "no colour table");
  std::vector<GifPixelType> row(static_cast<size_t>(d.Width));
  // Rows arrive in interlaced order when the frame is interlaced.
  static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  std::vector<int> order;
  order.reserve(static_cast<size_t>(d.Height));
  if (d.Interlace) {
    // For a height of 10 the passes give rows 0 8, then 4, then 2 6, then 1 3 5 7 9.
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < d.Height; y += kStep[pass]) order.push_back(y);
  } else {
    for (int y = 0; y < d.Height; ++y) order.push_back(y);
  }
  for (int y : order) {
    if (DGifGetLine(gif, row.data(), d.Width) != GIF_OK) return Fail(error, "image data cut short");
    // Rows off the screen are skipped only after being read, since the compressed data can only be
    // taken in sequence.
    const int64_t sy = static_cast<int64_t>(d.Top) + y;
    if (sy < 0 || sy >= out->height) continue;
    for (int x = 0; x < d.Width; ++x) {
      const int64_t sx = static_cast<int64_t>(d.Left) + x;
      const int index = row[static_cast<size_t>(x)];
      if (sx < 0 || sx >= out->width || index == transparent || index >= map->ColorCount) continue;
      const GifColorType& c = map->Colors[index];
      // On a screen 20 wide, column 3 of row 2 is pixel 43. Red 12, green 34, blue 56 in hex
      // become FF123456, fully opaque.
      out->pixels[static_cast<size_t>(sy * out->width + sx)] =
          0xFF000000u | static_cast<Color32>(c.Red) << 16 | static_cast<Color32>(c.Green) << 8 | c.Blue;
    }
  }
  return true;
}

}  // namespace

bool DecodeGifFirstFrame(const void* data, size_t size, GifPicture* out, std::string* error) {
  if (!data || !out) return Fail(error, "no data");
  MemoryReader reader{static_cast<const uint8_t*>(data), size, 0};
  int code = 0;
  GifFileType* gif = DGifOpen(&reader, &ReadFromMemory, &code);
  if (!gif) return Fail(error, std::string("not a GIF: ") + GifErrorString(code));
  bool ok = false;
  // No pixel index is negative, so -1 means that nothing is transparent.
  int transparent = -1;
  if (gif->SWidth <= 0 || gif->SHeight <= 0 || gif->SWidth > kMaxGifSide || gif->SHeight > kMaxGifSide) {
    Fail(error, "picture size out of range");
  } else {
    out->width = gif->SWidth;
    out->height = gif->SHeight;
    // Zero is alpha 0, so pixels the frame does not paint stay transparent.
    out->pixels.assign(static_cast<size_t>(out->width) * static_cast<size_t>(out->height), 0);
    bool done = false;
    while (!done) {
      GifRecordType type = UNDEFINED_RECORD_TYPE;
      if (DGifGetRecordType(gif, &type) != GIF_OK) {
        Fail(error, "damaged record");
        break;
      }
      if (type == IMAGE_DESC_RECORD_TYPE) {
        if (DGifGetImageDesc(gif) != GIF_OK) {
          Fail(error, "damaged frame header");
          break;
        }
        ok = ReadFrame(gif, transparent, out, error);
        done = true;
      } else if (type == EXTENSION_RECORD_TYPE) {
        int function = 0;
        GifByteType* block = nullptr;
        if (DGifGetExtension(gif, &function, &block) != GIF_OK) {
          Fail(error, "damaged extension");
          break;
        }
        GraphicsControlBlock gcb;
        // The block's first byte is its length and the data follows it. The index is kept for the
        // frame that comes later.
        if (function == GRAPHICS_EXT_FUNC_CODE && block && block[0] >= 4 &&
            DGifExtensionToGCB(block[0], block + 1, &gcb) == GIF_OK)
          transparent = gcb.TransparentColor;
        bool broken = false;
        // All remaining sub-blocks must be consumed, until giflib gives a null block, before the
        // next record type can be read.
        while (block) {
          if (DGifGetExtensionNext(gif, &block) != GIF_OK) {
            broken = true;
            break;
          }
        }
        if (broken) {
          Fail(error, "damaged extension");
          break;
        }
      } else {  // the terminator, or a record type giflib does not know
        Fail(error, "no frame");
        break;
      }
    }
  }
  DGifCloseFile(gif, &code);
  // Rows painted before an error are thrown away here; width and height keep the values already
  // stored.
  if (!ok) out->pixels.clear();
  return ok;
}
