#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahTile.h"

// The text forms of tiles and melds. Numbers are decimal; readers take each
// piece as a leading decimal integer (a piece without digits gives 0) and
// keep its low 8 bits for a tile, its low 16 bits for a seat.
//   tile list    17'18'19
//   meld         tiles.claimed.seat.type       17'18'19.18.2.1
//   meld list    meld,meld                     17'17'17.17.0.2,52'52'52'52..-1.4
//   wild context wild,wild;substitute,...      53;83

bool FormatNumbers(const TileList& list, std::vector<std::string>& out);
bool JoinNumbers(const TileList& list, std::string_view separator, std::string& out);
bool ParseNumberList(std::string_view text, std::string_view separator, TileList& out);

bool FormatTileList(const TileList& list, std::string& out);
bool ParseTileList(std::string_view text, TileList& out);

bool FormatMeldText(const MahMeld& meld, std::string& out);
// Reads a meld only from exactly four pieces; anything else leaves the meld
// unchanged and answers false.
bool ParseMeldText(std::string_view text, MahMeld& meld);
bool FormatMeldListText(const MeldList& melds, std::string& out);

bool FormatWildContextText(const WildContext& context, std::string& out);
// Reads both lists only from at least two ";" pieces; else leaves the
// context unchanged and answers false.
bool ParseWildContextText(std::string_view text, WildContext& context);

bool TextToInt16(std::string_view text, std::int16_t& out);
