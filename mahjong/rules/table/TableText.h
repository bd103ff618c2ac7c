#pragma once
// Small helpers shared by the table state's text forms: splitting, decimal
// numbers and tile lists whose codes are checked before they are stored.

#include <cstdint>
#include <string>
#include <vector>

#include "mahjong/rules/MahTile.h"

namespace table_text {

using Pieces = std::vector<std::string>;

// Pieces between occurrences of a one-character separator, empty ones kept;
// an empty text gives no pieces.
Pieces Split(const std::string& text, const char* separator);
std::string Join(const Pieces& pieces, const char* separator);

// A leading decimal integer (blanks and a sign allowed; 0 without digits).
int32_t ToInt(const std::string& text);
inline int16_t ToInt16(const std::string& text) { return static_cast<int16_t>(ToInt(text)); }
inline uint8_t ToByte(const std::string& text) { return static_cast<uint8_t>(ToInt(text)); }

// A "'"-separated tile list; false (out unchanged) when a code lies outside
// 0..0x7F, the range every per-code table of the rules holds. Codes are
// checked before they are cut to bytes, so 300 is refused rather than read as 44.
bool ReadTileList(const std::string& text, TileList& out);
// A tile list with a one-character separator of our choice, checked likewise.
bool ReadTileNumbers(const std::string& text, const char* separator, TileList& out);
std::string TileListText(const TileList& tiles);
std::string TileNumbersText(const TileList& tiles, const char* separator);

// n face-down tiles.
TileList FaceDownTiles(size_t n);

} // namespace table_text
