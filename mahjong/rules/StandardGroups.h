#pragma once

#include <array>
#include <cstdint>

#include "mahjong/rules/MahTile.h"

// The standard hand without wild tiles, group by group. With the standard
// sets (runs of three consecutive ranks within a suit, pungs of any tile)
// no set crosses from one group to another, the groups being the three
// suits and each honour tile on its own; a hand is sets and at most one pair
// exactly when every group forms sets, one of them holding the pair.
//
// A suit is settled in one pass from its lowest rank: once the pungs are
// taken, the tiles of the lowest rank left over (its count mod 3) can only
// start runs, since three equal runs are the same tiles as three pungs.
// The pair's rank is fixed modulo 3: every set's ranks sum to a multiple of
// 3, so twice the pair's rank equals the suit's rank sum modulo 3.

enum class GroupShape : std::uint8_t {
    Sets,        // sets only (an empty group too)
    PairAndSets, // sets and the one pair
    None,        // neither
};

// The shape of a suit given its counts of ranks 1 to 9.
GroupShape SuitShape(const std::uint8_t* ranks);
// The shape of one honour tile held `count` times: pungs, and maybe the pair.
constexpr GroupShape HonourShape(int count)
{
    return count % 3 == 0 ? GroupShape::Sets : count % 3 == 2 ? GroupShape::PairAndSets : GroupShape::None;
}

// Whether the counted hand over the standard tiles (below) is sets and at
// most `pairs` pairs (0 or 1); stops at the first group that fails.
bool FormsStandardSets(const TileCountArray& counts, int pairs);

// The shapes of the groups of a counted hand over the standard tiles
// (0x11-0x19, 0x21-0x29, 0x31-0x39, 0x41-0x44, 0x51-0x53; other codes are
// not read), and whether one more tile makes it sets and one pair.
class StandardGroups {
public:
    // Settles the groups of a counted hand and answers whether one more
    // tile may make it sets and one pair: the tile changes a single group,
    // so at most one group may be neither and at most two may hold a pair.
    // Stops at the first group that rules this out (the cheap honours
    // first), leaving the rest unsettled: WinsWith is then not to be asked.
    bool SettleForOneMore(const TileCountArray& counts);
    // Whether the hand with one more tile is sets and exactly one pair; the
    // counts are those SettleForOneMore settled, and are left unchanged.
    bool WinsWith(TileCountArray& counts, MahTile tile) const;

    // The group of a standard tile: 0-2 the suits, 3-9 the honours; -1 for
    // any other code.
    static int GroupOf(MahTile tile);

private:
    static constexpr int kGroupCount = 10;
    static GroupShape ShapeOf(const TileCountArray& counts, int group, MahTile tile);

    std::array<GroupShape, kGroupCount> m_shapes{};
    int m_none = 0;
    int m_pairs = 0;
};
