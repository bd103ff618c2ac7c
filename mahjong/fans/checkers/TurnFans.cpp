/*
 * Decides fans from the moment of the win: the phase, the dealer's seat, draw and discard counts,
 * the wall and the seat's status. Everything is read from the table state when Check runs and
 * nothing is kept between calls, so the table must still stand as it did at the win. The
 * calculator's groups play no part.
 */
#include "mahjong/fans/checkers/TurnFans.h"

#include "mahjong/rules/TileList.h"

namespace {

constexpr std::uint8_t kPhaseFlower = 1;
constexpr std::uint8_t kStatusWonOnKongTile = 3;

std::int16_t Dealer(const MahTableState& table)
{
    return static_cast<std::int16_t>(table.GetDealer());
}

bool TableDiscardsEmpty(const MahTableState& table)
{
    return static_cast<std::uint8_t>(table.GetTableDiscardCount()) == 0;
}

// The wall is down to its reserved tiles (its count read as a byte).
bool WallExhausted(const MahTableState& table)
{
    const std::int16_t left = static_cast<std::uint8_t>(table.GetWallCount());
    return left <= table.GetReservedWallTiles();
}

} // namespace

std::int16_t SingleTileLeft::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->GetHandCount(seat) == 1 ? 1 : 0;
}

std::int16_t LastVisibleCopyWin::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    TileList claim;
    table.GetClaimTile(seat, claim);
    // Exactly one claimed tile is needed; none or several give 0.
    if (claim.size() != 1)
        return 0;
    TileList visible;
    table.GetTableDiscards(visible);
    const int players = table.GetPlayerCount();
    for (std::int16_t other = 0; other < players; ++other) {
        MeldList melds;
        table.GetMelds(other, melds);
        for (const MahMeld& meld : melds) {
            // Kongs and concealed melds add nothing to the visible tiles. The loop covers every
            // seat, the winner's included.
            if (meld.type == MeldChow || meld.type == MeldPung)
                AppendTiles(visible, meld.tiles);
        }
    }
    // Two copies among the discards and one in a chow make 3 and pass; 2 or 4 fail.
    return CountTile(visible, claim.front()) == 3 ? 1 : 0;
}

std::int16_t FlowerReplacementWin::Check(std::int16_t seat, std::uint8_t)
{
    return Phase(1) == kPhaseFlower && Phase(0) == kPhaseDraw && GetTableState()->GetSeatFlowerCount(seat) != 0
        ? 1
        : 0;
}

std::int16_t DealerFirstDrawWin::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    return Phase(0) == kPhaseDraw && Dealer(table) == seat && TableDiscardsEmpty(table) ? 1 : 0;
}

std::int16_t DealerFirstDiscardWin::Check(std::int16_t, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    // The discard count must be zero even though the win is on a discard, so this holds only while
    // the winning tile itself is not in that count. The winner's seat is not looked at.
    return Phase(0) == kPhaseDiscard && Dealer(table) == table.GetLastDiscarder() && TableDiscardsEmpty(table)
        ? 1
        : 0;
}

std::int16_t NonDealerFirstDrawWin::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    // Goes by the seat's own draw count, so discards already on the table do not matter, unlike in
    // the dealer's fans.
    return Phase(0) == kPhaseDraw && Dealer(table) != seat && table.GetSeatDrawCount(seat) == 1 ? 1 : 0;
}

std::int16_t NonDealerNoDrawWin::Check(std::int16_t seat, std::uint8_t)
{
    const MahTableState& table = *GetTableState();
    return table.GetSeatDrawCount(seat) == 0 && Dealer(table) != seat ? 1 : 0;
}

std::int16_t LastWallTileDraw::Check(std::int16_t, std::uint8_t)
{
    return Phase(0) == kPhaseDraw && WallExhausted(*GetTableState()) ? 1 : 0;
}

std::int16_t LastWallTileDiscard::Check(std::int16_t, std::uint8_t)
{
    return Phase(0) == kPhaseDiscard && WallExhausted(*GetTableState()) ? 1 : 0;
}

std::int16_t WinOnKongTile::Check(std::int16_t seat, std::uint8_t)
{
    return GetTableState()->GetSeatStatus(seat) == kStatusWonOnKongTile ? 1 : 0;
}
