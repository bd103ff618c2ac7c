#pragma once
// Writes small palette pictures as GIF files through giflib, for the emotion
// pictures of the data set (and for tests of the GIF reader).
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"

struct GifFrame {
  int32_t width = 0, height = 0;
  std::vector<Color32> palette;  // at most 256 colours (alpha ignored)
  std::vector<uint8_t> indexes;  // width * height palette indexes, row by row
  int transparent = -1;          // palette index shown as transparent, or -1
  bool interlace = false;
};

// The GIF file's bytes (one frame, or every frame of the list on the first
// frame's screen); empty on failure.
std::string EncodeGif(const std::vector<GifFrame>& frames);
