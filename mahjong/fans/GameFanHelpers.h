#pragma once

#include <cstdint>

#include "mahjong/rules/MahTile.h"

class MahFanCalc;

// Is one of the game's big hand fans (seven pairs, one suit, all honours,
// all 2-5-8; asked in this order) present in some decomposition of the
// seat's hand?
bool HasBigFanInAnyDecomposition(MahFanCalc& calc, std::int16_t seat);
// Can a pair of 2, 5 or 8 be taken out of the counts so that the rest forms
// sets only? The counts are the caller's working copy; they are left as
// they were given.
bool HasWinWith258Pair(const MahFanCalc& calc, TileCountArray& counts);
