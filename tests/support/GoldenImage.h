#pragma once
// Golden-image helpers: pictures with text are pinned to the font files they
// were made with, each named by its size and CRC-32 ("%zu %08lx\n"), and
// compared pixel by pixel.
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/freetype/FontLookup.h"

namespace testing_support {

inline std::vector<uint8_t> ReadFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The identity of one font file: its size and CRC-32; empty when unreadable.
inline std::string FontFileIdentity(const std::string& path) {
  const std::vector<uint8_t> data = ReadFileBytes(path);
  if (data.empty()) return {};
  char identity[64];
  std::snprintf(identity, sizeof identity, "%zu %08lx\n", data.size(),
                crc32(0, data.data(), static_cast<uInt>(data.size())));
  return identity;
}

// The identity of the outline font file text is drawn with; empty when none
// is found.
inline std::string DefaultFontIdentity() {
  platform::freetype::FontFile font;
  if (!platform::freetype::FindDefaultFamily(font)) return {};
  return FontFileIdentity(font.path);
}

// Every font file text may be drawn with: the outline face, then each bitmap
// song strike by pixel size, one line each.
inline std::string TextFontIdentity() {
  std::string identity = DefaultFontIdentity();
  if (identity.empty()) return {};
  for (const auto& strike : platform::freetype::ListBitmapStrikes(platform::freetype::kBitmapSongFamily))
    identity += FontFileIdentity(strike.file.path);
  return identity;
}

// True when the pin file names the font files in use.
inline bool FontMatchesPin(const std::string& pinPath, std::string* identity) {
  *identity = TextFontIdentity();
  const std::vector<uint8_t> pinned = ReadFileBytes(pinPath);
  return !identity->empty() && std::string(pinned.begin(), pinned.end()) == *identity;
}

}  // namespace testing_support
