#pragma once
// Finding a font file through fontconfig.
#include <string>
#include <vector>

namespace platform::freetype {

struct FontFile {
  std::string path;
  int index = 0;
};

// One bitmap-only file of a family and the em of its strike in pixels.
struct StrikeFile {
  FontFile file;
  int pixelSize = 0;
};

// The family whose hand-made strikes draw small song-face text.
inline constexpr const char* kBitmapSongFamily = "WenQuanYi Bitmap Song";

// The installed face whose family is exactly the given UTF-8 name; false when
// there is none.
bool FindFamily(const std::string& familyUtf8, FontFile& out);

// The face every other name falls back to: WenQuanYi Zen Hei Mono.
bool FindDefaultFamily(FontFile& out);

// Every bitmap-only file of the family, by ascending pixel size; empty when
// the family is not installed.
std::vector<StrikeFile> ListBitmapStrikes(const std::string& familyUtf8);

}  // namespace platform::freetype
