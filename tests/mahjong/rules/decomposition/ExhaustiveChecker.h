#pragma once

#include <array>
#include <vector>

#include "mahjong/rules/MahTile.h"

// An independent check of the winning shapes, by trying every way to cover
// the hand: a wild tile may be any tile. Suited tiles form runs within their
// suit; honours form pungs and pairs only.
class ExhaustiveChecker {
public:
    // The 34 tile codes in ascending order.
    static const std::vector<MahTile>& AllCodes();

    // Counts by face: a wild tile raises the wild count, a substitute tile
    // counts as the first wild tile.
    struct Hand {
        std::array<int, kTileCodeCount> counts{};
        int wilds = 0;
    };
    static Hand Count(const TileList& tiles, const WildContext& context);

    // One pair and sets.
    static bool IsStandardWin(Hand hand);
    // Seven pairs of a 14-tile hand; four equal tiles are two pairs.
    static bool IsSevenPairsWin(const Hand& hand);

    // The tiles that complete the hand to a standard win or, for 13 tiles, to
    // seven pairs.
    static TileList WaitingTiles(const TileList& tiles, const WildContext& context);

private:
    static bool Cover(Hand& hand, bool pairLeft);
};
