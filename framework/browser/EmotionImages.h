#pragma once
// The emotion pictures of the chat: the process-wide emotion folder the
// framework sets (its pictures are "NN.gif" in it), and each picture decoded
// once - first frame, through giflib - into an engine texture. A file that
// cannot be read or decoded is logged once and remembered as missing.
// UI thread only, like the views that draw the pictures.
#include <cstdint>
#include <map>
#include <string>

#include "engine/graphics/GraphicsApi.h"

class EmotionImages {
 public:
  // The process's pictures.
  static EmotionImages& Get();

  // The folder (empty: no pictures). Changing it forgets nothing decoded:
  // pictures are kept by their full path.
  void SetFolder(std::string folder) { folder_ = std::move(folder); }
  const std::string& Folder() const { return folder_; }

  // The texture of picture NN (0..99) of the current folder, or 0.
  TextureHandle Picture(int32_t number);
  // Frees every texture (before the graphics pools go away).
  void Clear();
  size_t DecodedCount() const { return textures_.size(); }

 private:
  std::string folder_;
  std::map<std::string, TextureHandle> textures_;  // 0: the file is unusable
};
