#pragma once
// Value types that the table state stores beside the tile model's tiles and
// melds: skip-list entries of the wall, keyed rule entries, win patterns and
// the fan result entries of a seat's win.

#include <cstdint>
#include <map>
#include <vector>

#include "mahjong/rules/Decomposition.h"
#include "mahjong/rules/MahMeld.h"
#include "mahjong/rules/MahRuleEngine.h"
#include "mahjong/rules/MahTile.h"

// Win patterns in the order the table accepts them; combination lists
// (ComboList) are the rule engine's.
using WinPatternList = std::vector<WinPatternId>;

// A wall position that draws pass over, with the tile known to lie there.
struct SkipEntry {
    int16_t position = 0;
    MahTile tile = 0;
    bool operator==(const SkipEntry&) const = default;
};
using SkipList = std::vector<SkipEntry>;

// A keyed rule entry: a tile list and a number the server attaches to it.
struct RuleEntry {
    TileList tiles;
    int32_t value = 0;
    bool operator==(const RuleEntry&) const = default;
};
using RuleEntryMap = std::map<int32_t, RuleEntry>;

// One fan of a winning hand and how many times it applies.
using FanId = int32_t;
struct FanCount {
    FanId fanId = 0;
    int16_t count = 0;
    bool operator==(const FanCount&) const = default;
};
using FanCountList = std::vector<FanCount>;

// The bit mask of actions the server offers a seat.
using ActionMask = uint32_t;

using SeatList = std::vector<int16_t>;
using KeyedTileLists = std::map<int16_t, TileList>;
