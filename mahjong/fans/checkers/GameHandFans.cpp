/*
 * Answers whole-hand fans from the seat's tiles, with the declared melds added where the fan
 * covers them. The honour and 2-5-8 fans share one path: gather the tiles, count them with the
 * wild context, then run a test of the game's rule engine. The seven pairs fans of one kind join
 * two embedded checks, and the one-suit fan walks the tiles itself.
 */
#include "mahjong/fans/checkers/GameHandFans.h"

#include <bitset>

#include "mahjong/fans/GameRuleEngine.h"
#include "mahjong/rules/table/MahTableState.h"

namespace {

// The seat's tiles followed by the tiles of its declared melds (at most the
// first `perMeld` of each), counted with the table's wild context.
TileList TilesWithMelds(const MahTableState& table, std::int16_t seat, std::size_t perMeld)
{
    TileList tiles;
    table.GetHandWithClaimTile(seat, tiles);
    MeldList melds;
    table.GetMelds(seat, melds);
    for (const MahMeld& meld : melds) {
        // Taking the smaller number keeps the end iterator inside the meld: a limit of 3 drops a
        // kong's fourth tile, and SIZE_MAX takes each meld whole.
        const std::size_t take = std::min(perMeld, meld.tiles.size());
        tiles.insert(tiles.end(), meld.tiles.begin(), meld.tiles.begin() + static_cast<long>(take));
    }
    return tiles;
}

// A whole-hand test of the game's rule engine over the hand and the melds;
// false when the owner's engine is not the game's.
template <class Test>
std::int16_t CheckWholeHand(const MahFanChecker& checker, const MahTableState& table,
                            const WildContext& wild, std::int16_t seat, Test test)
{
    // The tests passed in are members of GameRuleEngine, so they can be called only on an engine
    // of that class.
    const auto* rules = dynamic_cast<const GameRuleEngine*>(checker.GetRuleEngine());
    if (!rules)
        return 0;
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    rules->BuildTileCounts(TilesWithMelds(table, seat, SIZE_MAX), wild, counts, wilds);
    return (rules->*test)(counts, wilds) ? 1 : 0;
}

} // namespace

std::int16_t AllHonoursHand::Check(std::int16_t seat, std::uint8_t)
{
    return CheckWholeHand(*this, *GetTableState(), TableWildContext(), seat,
                          &GameRuleEngine::IsNoSuitedTile);
}

std::int16_t All258Hand::Check(std::int16_t seat, std::uint8_t)
{
    return CheckWholeHand(*this, *GetTableState(), TableWildContext(), seat,
                          &GameRuleEngine::IsAll258);
}

std::int16_t All258SevenPairs::Check(std::int16_t seat, std::uint8_t flag)
{
    return CheckEmbedded<SevenPairsHand>(seat, flag) != 0 && CheckEmbedded<All258Hand>(seat, flag) != 0
               ? 1
               : 0;
}

std::int16_t OneSuitSevenPairs::Check(std::int16_t seat, std::uint8_t flag)
{
    return CheckEmbedded<SevenPairsHand>(seat, flag) != 0 && CheckEmbedded<OneSuitHand>(seat, flag) != 0
               ? 1
               : 0;
}

std::int16_t SevenPairsHand::Check(std::int16_t seat, std::uint8_t)
{
    const TileList tiles = SeatTiles(seat);
    // Tiles in declared melds are not counted here, so a hand that has put a meld on the table
    // falls short of fourteen.
    if (tiles.size() != 14)
        return 0;
    TileCountArray counts{};
    std::uint8_t wilds = 0;
    GetRuleEngine()->BuildTileCounts(tiles, TableWildContext(), counts, wilds);
    return GetRuleEngine()->IsSevenPairs(counts, wilds) ? 1 : 0;
}

std::int16_t OneSuitHand::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState* table = GetTableState();
    const MahRuleEngine* rules = GetRuleEngine();
    TileList wildTiles;
    table->GetWildTiles(wildTiles);
    std::bitset<3> suits; // characters, bamboo, dots
    for (MahTile tile : TilesWithMelds(*table, seat, 3)) {
        // The wild test must come before the substitution below: a substitute turned into the wild
        // tile would otherwise be skipped, and its suit lost.
        if (table->IsWildTile(tile))
            continue;
        // With no wild tile in play the list is empty, so front() must not be read and the
        // substitute keeps its own face.
        if (table->IsSubstituteTile(tile) && !wildTiles.empty())
            tile = wildTiles.front();
        if (rules->IsCategory1Tile(tile))
            suits.set(0);
        else if (rules->IsCategory2Tile(tile))
            suits.set(1);
        else if (rules->IsCategory3Tile(tile))
            suits.set(2);
        else if (rules->IsWindTile(tile) || rules->IsHonourTile(tile))
            return 0;
    }
    // Characters with dots set two bits and fail; a hand of wild tiles alone sets none and fails
    // too.
    return suits.count() == 1 ? 1 : 0;
}
