#pragma once
// Finding a font file through fontconfig.
#include <string>

namespace platform::freetype {

struct FontFile {
  std::string path;
  int index = 0;
};

// The installed face whose family is exactly the given UTF-8 name; false when
// there is none.
bool FindFamily(const std::string& familyUtf8, FontFile& out);

// The face every other name falls back to: WenQuanYi Zen Hei Mono.
bool FindDefaultFamily(FontFile& out);

}  // namespace platform::freetype
