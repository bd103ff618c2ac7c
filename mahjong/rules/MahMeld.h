#pragma once

#include <cstdint>
#include <vector>

#include "mahjong/rules/MahTile.h"

// The type byte of a meld. 1-5 come from claims and kongs, 6-13 only from
// decompositions of a winning hand, 15 and 16 only from the game's own rules.
enum MeldType : std::uint8_t {
    MeldNone = 0,
    MeldChow = 1,
    MeldPung = 2,
    MeldExposedKong = 3,
    MeldConcealedKong = 4,
    MeldAddedKong = 5,
    MeldHandChow = 6,
    MeldHandPung = 7,
    MeldCounted = 8,        // a kind the table state counts beside the kongs
    MeldPair = 9,           // two equal tiles, or one tile and a wild tile
    MeldWildSet = 10,       // three wild tiles
    MeldWildPair = 11,      // two wild tiles
    MeldSpecial = 12,       // a knitted row or a whole special hand
    MeldLoneTile = 13,
    MeldHonourSet = 15,     // the three dragons or the four winds
    MeldHonourSetAdd = 16,  // one more tile added to such a set
};

// One meld of a seat, or one group of a decomposition.
struct MahMeld {
    TileList tiles;              // as held; a wild tile stands as itself
    TileList faces;              // what the tiles stand for
    TileList claimed;            // the tiles taken from another seat
    std::int16_t sourceSeat = -1;
    std::uint8_t type = MeldNone;

    void Reset();
    bool operator==(const MahMeld&) const = default;
};

using MeldList = std::vector<MahMeld>;

// Equal type, seat, list lengths, tiles and claimed bytes; faces bytes are
// not compared.
bool SameMeld(const MahMeld& a, const MahMeld& b);
// Erases the first meld for which SameMeld holds.
bool EraseMeld(MeldList& melds, const MahMeld& meld);
bool AppendMelds(MeldList& a, const MeldList& b);
