/*
 * Answers two questions about a hand through the calculator and its rule engine, stopping at the
 * first hit.
 */
#include "mahjong/fans/GameFanHelpers.h"

#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/rules/MahRuleEngine.h"

bool HasBigFanInAnyDecomposition(MahFanCalc& calc, std::int16_t seat)
{
    for (const FanId id : {1016, 1017, 1010, 1011}) {
        if (calc.HasFanInAnyDecomposition(seat, id))
            return true;
    }
    return false;
}

bool HasWinWith258Pair(const MahFanCalc& calc, TileCountArray& counts)
{
    const MahRuleEngine* rules = calc.GetRuleEngine();
    for (const MahTile tile : GameRuleEngine::k258Tiles) {
        if (counts[tile] < 2)
            continue;
        // The test above keeps the subtraction from wrapping below 0, and the pair goes back
        // before the result is looked at, so a hit leaves the counts intact too.
        counts[tile] -= 2;
        const bool sets = rules->IsAllSets(counts, 0);
        counts[tile] += 2;
        if (sets)
            return true;
    }
    return false;
}
