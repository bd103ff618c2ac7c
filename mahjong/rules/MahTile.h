#pragma once

// Words of the rules, spelled as the code spells them:
//   tile        one byte, kind in the high nibble, rank in the low nibble
//               (0x11-0x19 characters, 0x21-0x29 bamboo, 0x31-0x39 dots,
//               0x41-0x44 winds "ABCD", 0x51-0x53 dragons "QRS", 0x61-0x68
//               flowers). Code 0 is never a tile.
//   category    1 characters, 2 bamboo, 3 dots, 4 winds, 5 dragons,
//               6 flowers; suited = 1-3, honour = 4-5.
//   meld        a group of tiles a seat shows or a decomposition finds.
//   chow        three consecutive tiles of one suit (a run).
//   pung        three equal tiles; kong: four equal tiles.
//   pair        two equal tiles (the eyes of a standard hand).
//   set         a chow or a pung.
//   wild tile   a tile that may stand for any tile; a substitute tile stands
//               for the first wild tile's face.
//   waiting tile a tile that would complete a hand.

#include <array>
#include <cstdint>
#include <vector>

using MahTile = std::uint8_t;

// A tile list: order kept, duplicates allowed, copied by value.
using TileList = std::vector<MahTile>;

// Another seat's unseen tile, and the code a wild tile maps to in analysis.
constexpr MahTile kFaceDownTile = 0x72;
constexpr MahTile kWildCode = 0x76;

// Count tables are indexed by tile code; every countable code lies below this.
constexpr int kTileCodeCount = 128;

constexpr int TileKind(MahTile tile) { return tile >> 4; }
constexpr int TileRank(MahTile tile) { return tile & 0x0F; }

// True for a code of the tile model: a suited tile of rank 1-9, a wind, a
// dragon or a flower.
constexpr bool IsTileCode(int code)
{
    const int kind = code >> 4;
    const int rank = code & 0x0F;
    switch (kind) {
    case 1: case 2: case 3: return rank >= 1 && rank <= 9;
    case 4: return rank >= 1 && rank <= 4;
    case 5: return rank >= 1 && rank <= 3;
    case 6: return rank >= 1 && rank <= 8;
    default: return false;
    }
}

// True for a code that may index a count table.
constexpr bool IsCountableCode(int code) { return code > 0 && code < kTileCodeCount; }

// The counted form of a hand: one count per tile code, the wild tiles apart.
using TileCountArray = std::array<std::uint8_t, kTileCodeCount>;

struct TileCounts {
    TileCountArray counts{};
    std::uint8_t wilds = 0;
};

// The table's wild-tile knowledge: tiles that stand for any tile, and tiles
// that stand for the first wild tile's face.
struct WildContext {
    TileList wildTiles;
    TileList substituteTiles;

    bool operator==(const WildContext&) const = default;
};
