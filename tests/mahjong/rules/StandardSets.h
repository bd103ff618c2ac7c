#pragma once
// The game's standard sets: a run of three within each suit and a pung of
// every tile of the suits, winds and dragons. Rule tests and the rules
// fuzzer register them as the sets the decompositions are made of.

#include "mahjong/rules/MahRuleEngine.h"

inline void StandardSets(ComboList& runs, ComboList& pungs)
{
    for (int kind = 1; kind <= 5; ++kind) {
        const int last = kind <= 3 ? 9 : kind == 4 ? 4 : 3;
        for (int rank = 1; rank <= last; ++rank) {
            const auto t = static_cast<MahTile>(kind * 16 + rank);
            pungs.push_back(TileList(3, t));
            if (kind <= 3 && rank <= 7)
                runs.push_back({t, static_cast<MahTile>(t + 1), static_cast<MahTile>(t + 2)});
        }
    }
}
