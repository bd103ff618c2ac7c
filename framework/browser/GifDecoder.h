#pragma once
// The first frame of a GIF file as 32-bit ARGB pixels, through giflib. The
// frame is placed on the file's logical screen (transparent where it does not
// cover it, and where the graphics control block names the transparent
// index). Only small pictures are accepted: emotion pictures are 20 x 20.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/graphics/Color32.h"

struct GifPicture {
  int32_t width = 0, height = 0;
  std::vector<Color32> pixels;  // row by row, width * height
};

// Larger logical screens are refused before any pixel memory is taken.
constexpr int32_t kMaxGifSide = 512;

// False with a reason in *error (when given) for anything that is not a
// readable GIF with at least one frame inside these limits.
bool DecodeGifFirstFrame(const void* data, size_t size, GifPicture* out, std::string* error);
