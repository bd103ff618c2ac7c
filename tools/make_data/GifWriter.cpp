/*
 * Encodes palette frames into a GIF held in memory: giflib hands its output to a callback that
 * appends to a string. Each frame goes out as an optional transparency block, a descriptor with
 * its own colour table, then its rows, an order the format requires. Any failed step makes the
 * whole result empty.
 */
#include "tools/make_data/GifWriter.h"

#include <gif_lib.h>

namespace {

// A count other than the length asked for would tell giflib that the write failed.
int WriteToString(GifFileType* gif, const GifByteType* bytes, int length) {
  static_cast<std::string*>(gif->UserData)->append(reinterpret_cast<const char*>(bytes), static_cast<size_t>(length));
  return length;
}

// giflib wants a power-of-two table size.
ColorMapObject* MakeMap(const std::vector<Color32>& palette) {
  // Five colours give a table of 8, the spare entries black; colours past 256 are dropped.
  int size = 2;
  while (size < static_cast<int>(palette.size()) && size < 256) size *= 2;
  ColorMapObject* map = GifMakeMapObject(size, nullptr);
  if (!map) return nullptr;
  for (int i = 0; i < size; ++i) {
    const Color32 c = i < static_cast<int>(palette.size()) ? palette[static_cast<size_t>(i)] : 0;
    map->Colors[i] = {static_cast<GifByteType>(c >> 16), static_cast<GifByteType>(c >> 8),
                      static_cast<GifByteType>(c)};
  }
  return map;
}

bool PutFrame(GifFileType* gif, const GifFrame& f) {
  // The size check keeps the row copying below inside the index array.
  if (f.width <= 0 || f.height <= 0 || f.indexes.size() != static_cast<size_t>(f.width) * f.height) return false;
  if (f.transparent >= 0) {
    GraphicsControlBlock gcb{};
    gcb.DisposalMode = DISPOSAL_UNSPECIFIED;
    gcb.TransparentColor = f.transparent;
    GifByteType ext[4];
    const size_t n = EGifGCBToExtension(&gcb, ext);
    if (EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), ext) != GIF_OK) return false;
  }
  // giflib copies the table into the image, so this one is freed at once, whether or not the call
  // succeeded.
  ColorMapObject* map = MakeMap(f.palette);
  const bool ok = map && EGifPutImageDesc(gif, 0, 0, f.width, f.height, f.interlace, map) == GIF_OK;
  GifFreeMapObject(map);
  if (!ok) return false;
  // giflib expects interlaced rows already in pass order: for height 10 that is 0, 8, then 4, then
  // 2, 6, then the odd rows.
  static const int kStart[] = {0, 4, 2, 1}, kStep[] = {8, 8, 4, 2};
  std::vector<GifPixelType> row(static_cast<size_t>(f.width));
  auto put = [&](int y) {
    for (int x = 0; x < f.width; ++x) row[static_cast<size_t>(x)] = f.indexes[static_cast<size_t>(y * f.width + x)];
    return EGifPutLine(gif, row.data(), f.width) == GIF_OK;
  };
  if (f.interlace) {
    for (int pass = 0; pass < 4; ++pass)
      for (int y = kStart[pass]; y < f.height; y += kStep[pass])
        if (!put(y)) return false;
  } else {
    for (int y = 0; y < f.height; ++y)
      if (!put(y)) return false;
  }
  return true;
}

}  // namespace

std::string EncodeGif(const std::vector<GifFrame>& frames) {
  if (frames.empty()) return {};
  std::string bytes;
  int code = 0;
  GifFileType* gif = EGifOpen(&bytes, &WriteToString, &code);
  if (!gif) return {};
  // Transparency blocks need the GIF89 version, which must be chosen before the screen descriptor
  // writes the header.
  EGifSetGifVersion(gif, true);
  bool ok = EGifPutScreenDesc(gif, frames[0].width, frames[0].height, 8, 0, nullptr) == GIF_OK;
  for (const GifFrame& f : frames) ok = ok && PutFrame(gif, f);
  // Closing also frees the encoder, so it runs even after a failure, and it writes the trailer, so
  // the bytes are complete only afterwards.
  if (EGifCloseFile(gif, &code) != GIF_OK) ok = false;
  return ok ? bytes : std::string();
}
