#pragma once

#include <cstdint>
#include <vector>

#include "mahjong/rules/MahMeld.h"

// Win patterns: 1 pair and sets, 2 seven pairs, 3 a lone tile and eight
// pairs, 4 knitted-distinct, 5 knitted with honours, 6 a knitted straight and
// a standard rest, 7 enough wild tiles, 8 thirteen orphans.
using WinPatternId = std::int16_t;

// One complete reading of a hand under one win pattern: the melds of one
// path of the candidate tree, root first.
struct DecompositionCandidate {
    WinPatternId patternId = 0;
    MeldList melds;
};

using CandidateList = std::vector<DecompositionCandidate>;
