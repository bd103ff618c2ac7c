/*
 * Keeps two tile lists of a seat: the revealed ready-hand tiles with their changed flag, and the
 * run of wild discards, which has no flag. The first group works on the record ValidSeat returns
 * and reports failure when there is none, whereas SetWildDiscardRun goes through InsertSeat. The
 * flag stays raised until SetReadyHandTilesChanged stores 0, so whoever acts on a change has to
 * reset it.
 */
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

// Revealed ready-hand tiles (validated); every change raises the changed flag.

bool MahTableState::ClearReadyHandTiles(int16_t seat)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    // Tested before the clear, since afterwards the list is empty either way. Clearing an empty
    // list leaves the flag as it was.
    if (!r->readyHandTiles.empty())
        r->readyHandTilesChanged = 1;
    r->readyHandTiles.clear();
    return true;
}

uint8_t MahTableState::GetReadyHandTileCount(int16_t seat)
{
    return ValidSeatListCount(seat, &SeatRecord::readyHandTiles);
}

bool MahTableState::SetReadyHandTiles(int16_t seat, const TileList& tiles)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    r->readyHandTiles = tiles;
    // Raised even when the new tiles equal the old ones; no comparison is made.
    r->readyHandTilesChanged = 1;
    return true;
}

bool MahTableState::GetReadyHandTiles(int16_t seat, TileList& out)
{
    return GetValidSeatList(seat, &SeatRecord::readyHandTiles, out);
}

bool MahTableState::AddReadyHandTile(int16_t seat, MahTile tile)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    r->readyHandTiles.push_back(tile);
    r->readyHandTilesChanged = 1;
    return true;
}

// A tile is locked when it is one of the revealed tiles: once they are taken
// out of the hand with its drawn tile (all or nothing), it no longer remains.
bool MahTableState::IsLockedTile(int16_t seat, MahTile tile)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    // Works on a local copy, so the seat's own hand stays whole. With 5, 5, 6 held and 5, 6
    // revealed, one 5 remains: 6 is locked and 5 is not. A tile the seat does not hold also gives
    // true.
    TileList rest;
    GetHandWithDrawn(seat, rest);
    RemoveTiles(rest, r->readyHandTiles);
    return !HasTile(rest, tile);
}

bool MahTableState::SetReadyHandTilesChanged(int16_t seat, uint8_t v)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    r->readyHandTilesChanged = v;
    return true;
}

uint8_t MahTableState::GetReadyHandTilesChanged(int16_t seat)
{
    SeatRecord* r = ValidSeat(seat);
    return r ? r->readyHandTilesChanged : 0;
}

void MahTableState::ClearWildDiscardRun(int16_t seat)
{
    ClearSeatList(seat, &SeatRecord::wildDiscardRun);
}

uint8_t MahTableState::GetWildDiscardRunLength(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::wildDiscardRun);
}

bool MahTableState::SetWildDiscardRun(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).wildDiscardRun = tiles;
    return true;
}

bool MahTableState::GetWildDiscardRun(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::wildDiscardRun, out);
}

bool MahTableState::AddWildDiscard(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::wildDiscardRun, tile);
}
