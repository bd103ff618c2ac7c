#pragma once
// One win to be valued, as the table server describes it on a line:
//
//   HAND MELDS WAY TILE
//
// HAND is the winner's concealed tiles without the winning tile, as hex
// bytes ("111213..."); MELDS is "-" or melds separated by ',', each
// TYPE:TILES:CLAIMED:SOURCE (meld type 1-5, the tiles and the claimed
// tiles as hex bytes, CLAIMED may be empty, SOURCE the seat they came
// from or -1); WAY is "self" (drawn from the wall), "kong" (the
// replacement draw after the seat's kong) or "discard"; TILE is the
// winning tile as two hex digits.
#include <string>

#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahTile.h"

enum class WinWay { kSelfDrawn, kKongDraw, kDiscard };

struct WinRequest {
    TileList hand;
    MeldList melds;
    WinWay way = WinWay::kSelfDrawn;
    MahTile tile = 0;
};

// Reads the line; false with the reason when it is not a request (a tile
// outside the game's set, a count no hand can hold, a malformed field).
bool ParseWinRequest(const std::string& line, WinRequest* request, std::string* why);
