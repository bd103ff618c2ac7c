#pragma once
// What the logic client's hand searches read from the table, in buffers
// kept from search to search so that a search allocates nothing once they
// have grown.

#include "mahjong/rules/WaitingTileSearch.h"
#include "mahjong/rules/table/TableTypes.h"

struct SearchBuffers {
    WildContext wild;
    WinPatternList tablePatterns;
    WinPatternList patterns; // the table's patterns a search tries
    TileList hand;
    TileList discards; // the answer of HasReadyDiscard, never read
    WaitingTileSearch search;
};
