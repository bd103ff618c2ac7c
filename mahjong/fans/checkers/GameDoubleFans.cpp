#include "mahjong/fans/checkers/GameDoubleFans.h"

#include "mahjong/fans/GameFanHelpers.h"
#include "mahjong/fans/MahFanCalc.h"
#include "mahjong/fans/checkers/WinCircumstanceFans.h"
#include "mahjong/rules/MahRuleEngine.h"

std::int16_t HardWinDouble::Check(std::int16_t seat, std::uint8_t)
{
    // Without wild tiles the win is hard. With them, the hand must win with
    // every wild tile taken as the tile it is: as a standard hand that is a
    // big hand or has a 2-5-8 pair, or as seven pairs.
    const MahRuleEngine* rules = GetRuleEngine();
    const TileList tiles = SeatTiles(seat);
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    rules->BuildTileCounts(tiles, TableWildContext(), counts, wilds);
    if (wilds == 0)
        return 1;
    rules->BuildTileCounts(tiles, WildContext(), counts, wilds);
    if (rules->IsWinShape(counts, 0))
        return HasBigFanInAnyDecomposition(*GetOwner(), seat) || HasWinWith258Pair(*GetOwner(), counts) ? 1 : 0;
    return rules->IsSevenPairs(counts, 0) ? 1 : 0;
}

std::int16_t KongReplacementWinDouble::Check(std::int16_t seat, std::uint8_t flag)
{
    // The phase test comes first: it is cheap, and the search has no effect
    // the rest of the evaluation can see.
    return CheckEmbedded<KongReplacementWin>(seat, flag) != 0 &&
                   HasBigFanInAnyDecomposition(*GetOwner(), seat)
               ? 1
               : 0;
}
