/*
 * Loads numbered GIF pictures from a folder as textures and caches them by path. Picture decodes
 * on the first request and answers from the cache after that; the cache owns the textures until
 * Clear.
 */
#include "framework/browser/EmotionImages.h"

#include <cstdio>
#include <cstring>

#include "engine/LogFile.h"
#include "engine/resources/FileAccess.h"
#include "framework/browser/GifDecoder.h"

namespace {

// Emotion pictures are tiny; a larger file is not one.
constexpr uint64_t kMaxPictureBytes = 256 * 1024;

TextureHandle DecodeToTexture(const std::string& path) {
  uint32_t size = 0;
  unsigned char* bytes = LoadFileUpTo(path.c_str(), &size, kMaxPictureBytes);
  if (!bytes) {
    WriteLog(kLogToFile, "Emotion picture %s cannot be read", path.c_str());
    return 0;
  }
  GifPicture picture;
  std::string why;
  const bool ok = DecodeGifFirstFrame(bytes, size, &picture, &why);
  // Freed before the result is tested, so success and refusal both release the buffer.
  FreeFileBuffer(bytes);
  if (!ok) {
    WriteLog(kLogToFile, "Emotion picture %s refused: %s", path.c_str(), why.c_str());
    return 0;
  }
  const TextureHandle texture = CreateTexture(picture.width, picture.height, 0);
  uint32_t* pixels = GetTexturePixels(texture);
  const int32_t stride = GetTextureWidth(texture, 0);
  // The texture may be wider than the picture, hence the copy row by row: with width 20 and stride
  // 32, row 2 starts at pixel 64.
  if (!pixels || stride < picture.width) {
    DestroyTexture(texture);
    return 0;
  }
  // Straight copy: the transparent pixels keep their zero alpha.
  for (int32_t y = 0; y < picture.height; ++y)
    std::memcpy(pixels + static_cast<size_t>(y) * stride, picture.pixels.data() + static_cast<size_t>(y) * picture.width,
                static_cast<size_t>(picture.width) * 4);
  return texture;
}

}  // namespace

EmotionImages& EmotionImages::Get() {
  static EmotionImages images;
  return images;
}

TextureHandle EmotionImages::Picture(int32_t number) {
  // Two digits at most: "/07.gif" and its terminator fill the eight bytes of name exactly.
  if (folder_.empty() || number < 0 || number > 99) return 0;
  char name[8];
  std::snprintf(name, sizeof name, "/%02d.gif", static_cast<int>(number));
  const std::string path = folder_ + name;
  auto found = textures_.find(path);
  if (found != textures_.end()) return found->second;
  const TextureHandle texture = DecodeToTexture(path);
  // A failure is kept as 0 too, so a bad file is read and logged once, not at each request, until
  // Clear.
  textures_.emplace(path, texture);
  return texture;
}

void EmotionImages::Clear() {
  // Handles given out by Picture are dead after this.
  for (auto& [path, texture] : textures_)
    if (texture) DestroyTexture(texture);
  textures_.clear();
}
