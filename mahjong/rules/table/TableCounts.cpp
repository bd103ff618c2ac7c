/*
 * Moves chosen tiles to the front of the wall, and counts a seat's melds and wild tiles. The
 * wild-tile counts are layered: one wild index in one tile list, then that index over a seat's
 * hand, melds or discards, then a sum over the indexes of the wild-tile list. Counts are worked
 * out from the seat records on each call, with no total stored here. A seat without a record
 * counts as 0, as does an index past the end of the wild-tile list.
 */
#include <algorithm>

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

bool MahTableState::BringTileToWallFront(MahTile tile)
{
    return BringTilesToWallFront(TileList{tile});
}

// The listed tiles the wall holds move to its front in list order; the tiles
// they displace take their old places.
bool MahTableState::BringTilesToWallFront(const TileList& tiles)
{
    // A reference, so the swaps below reorder the stored wall itself; its length and its set of
    // tiles stay the same.
    TileList& wall = Data().wall;
    size_t front = 0;
    for (MahTile x : tiles) {
        // The search starts at front, so tiles already placed are not found again, and a tile
        // listed twice needs two copies in the wall. With wall 1, 2, 3, 4 and list 3, 4, the wall
        // becomes 3, 2, 1, 4 and then 3, 4, 1, 2.
        auto it = std::find(wall.begin() + static_cast<std::ptrdiff_t>(front), wall.end(), x);
        // front does not advance for a missing tile, so the tiles found stay packed together
        // without a gap.
        if (it == wall.end())
            continue;
        std::iter_swap(wall.begin() + static_cast<std::ptrdiff_t>(front), it);
        ++front;
    }
    return true;
}

// Melds of one type not yet settled; never below 0, even when the settled
// counter was raised past the number of melds.
uint8_t MahTableState::CountSeatMeldType(
    int16_t seat, uint8_t type, uint8_t SeatRecord::*counted) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return 0;
    int n = static_cast<int>(std::count_if(
        r->melds.begin(), r->melds.end(), [&](const MahMeld& m) { return m.type == type; }));
    // The subtraction is done in int so that it can go negative before the clamp: 1 meld with 2
    // settled gives -1 and returns 0, where a byte would wrap to 255.
    return static_cast<uint8_t>(std::max(0, n - r->*counted));
}

uint8_t MahTableState::CountExposedKongs(int16_t seat) const
{
    return CountSeatMeldType(seat, 3, &SeatRecord::exposedKongsCounted);
}

uint8_t MahTableState::CountConcealedKongs(int16_t seat) const
{
    return CountSeatMeldType(seat, 4, &SeatRecord::concealedKongsCounted);
}

uint8_t MahTableState::CountAddedKongs(int16_t seat) const
{
    return CountSeatMeldType(seat, 5, &SeatRecord::addedKongsCounted);
}

uint8_t MahTableState::CountType8Melds(int16_t seat) const
{
    return CountSeatMeldType(seat, 8, &SeatRecord::type8MeldsCounted);
}

// Ignores the settled counters, unlike the per-type counts above, so the total does not drop as
// kongs are settled. Type 8 melds are not included.
uint8_t MahTableState::CountKongs(int16_t seat) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return 0;
    return static_cast<uint8_t>(std::count_if(r->melds.begin(), r->melds.end(),
        [](const MahMeld& m) { return m.type == 3 || m.type == 4 || m.type == 5; }));
}

bool MahTableState::CollectWildTile(const TileList& tiles, uint8_t wildIndex, TileList& out) const
{
    const TileList& wild = Data().wild.wildTiles;
    if (wildIndex >= wild.size())
        return false;
    return CollectTile(tiles, wild[wildIndex], out);
}

uint8_t MahTableState::CountWildTileInList(const TileList& tiles, uint8_t wildIndex) const
{
    const TileList& wild = Data().wild.wildTiles;
    if (wildIndex >= wild.size())
        return 0;
    return static_cast<uint8_t>(CountTile(tiles, wild[wildIndex]));
}

uint8_t MahTableState::CountWildTileInSeatList(
    int16_t seat, TileList SeatRecord::*list, uint8_t wildIndex) const
{
    const SeatRecord* r = FindSeat(seat);
    return r ? CountWildTileInList(r->*list, wildIndex) : 0;
}

uint8_t MahTableState::CountWildTileInMelds(int16_t seat, uint8_t wildIndex) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return 0;
    uint8_t n = 0;
    for (const MahMeld& m : r->melds)
        n = static_cast<uint8_t>(n + CountWildTileInList(m.tiles, wildIndex));
    return n;
}

uint8_t MahTableState::CountWildTileInHand(int16_t seat, uint8_t wildIndex) const
{
    if (!FindSeat(seat))
        return 0;
    // The seat record keeps the drawn tile apart from the hand, so the joined list is needed for a
    // wild tile just drawn to be counted.
    TileList tiles;
    GetHandWithDrawn(seat, tiles);
    return CountWildTileInList(tiles, wildIndex);
}

uint8_t MahTableState::CountWildTileInDiscards(int16_t seat, uint8_t wildIndex) const
{
    return CountWildTileInSeatList(seat, &SeatRecord::discards, wildIndex);
}

uint8_t MahTableState::CountWildTileOnTable(int16_t seat, uint8_t wildIndex) const
{
    return CountWildTileInSeatList(seat, &SeatRecord::discardsOnTable, wildIndex);
}

// Melds, hand and discards left on the table; the list of all discards is not
// included.
uint8_t MahTableState::CountWildTileInPlay(int16_t seat, uint8_t wildIndex) const
{
    // A seat with 1 in its melds, 2 in hand and 1 unclaimed discard gives 4. Discards that were
    // claimed are not on the table list and so add nothing.
    return static_cast<uint8_t>(CountWildTileInMelds(seat, wildIndex)
        + CountWildTileInHand(seat, wildIndex) + CountWildTileOnTable(seat, wildIndex));
}

bool MahTableState::FilterWildTiles(const TileList& tiles, TileList& out) const
{
    return FilterTiles(tiles, Data().wild.wildTiles, out);
}

uint8_t MahTableState::CountWildTilesInList(const TileList& tiles) const
{
    // With wild tiles 0x51 and 0x11, the list 0x11, 0x11, 0x51 gives 1 for the first index and 2
    // for the second, 3 in all.
    uint8_t n = 0;
    for (size_t i = 0; i < Data().wild.wildTiles.size(); ++i)
        n = static_cast<uint8_t>(n + CountWildTileInList(tiles, static_cast<uint8_t>(i)));
    return n;
}

// Adds a per-index count over every index of the wild-tile list (a tile
// listed twice counts twice).
uint8_t MahTableState::SumOverWildTiles(
    uint8_t (MahTableState::*count)(int16_t, uint8_t) const, int16_t seat) const
{
    uint8_t n = 0;
    for (size_t i = 0; i < Data().wild.wildTiles.size(); ++i)
        n = static_cast<uint8_t>(n + (this->*count)(seat, static_cast<uint8_t>(i)));
    return n;
}

uint8_t MahTableState::CountSeatMeldWildTiles(int16_t seat) const
{
    return SumOverWildTiles(&MahTableState::CountWildTileInMelds, seat);
}

uint8_t MahTableState::CountSeatWildTiles(int16_t seat) const
{
    // Covers the concealed hand and the drawn tile; wild tiles in melds are counted by
    // CountSeatMeldWildTiles.
    return SumOverWildTiles(&MahTableState::CountWildTileInHand, seat);
}

uint8_t MahTableState::CountSeatDiscardWildTiles(int16_t seat) const
{
    return SumOverWildTiles(&MahTableState::CountWildTileInDiscards, seat);
}

uint8_t MahTableState::CountSeatTableWildTiles(int16_t seat) const
{
    return SumOverWildTiles(&MahTableState::CountWildTileOnTable, seat);
}

uint8_t MahTableState::CountSeatWildTilesInPlay(int16_t seat) const
{
    return SumOverWildTiles(&MahTableState::CountWildTileInPlay, seat);
}
