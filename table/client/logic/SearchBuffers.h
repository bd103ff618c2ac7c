#pragma once
// What the logic client's hand searches read from the table, in buffers
// kept from search to search so that a search allocates nothing once they
// have grown.

#include <cstdint>

#include "mahjong/rules/WaitingTileSearch.h"
#include "mahjong/rules/table/TableTypes.h"

struct SearchBuffers {
    WildContext wild;
    WinPatternList tablePatterns;
    WinPatternList patterns; // the table's patterns a search tries
    TileList hand;
    TileList discards; // the answer of HasReadyDiscard, never read
    WaitingTileSearch search;
    // What the search was prepared under: the table's stamp of its wild
    // tiles and patterns (0: never prepared) and the pattern filter.
    std::uint64_t preparedStamp = 0;
    bool (*preparedFilter)(WinPatternId) = nullptr;
};
