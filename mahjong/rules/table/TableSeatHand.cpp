/*
 * Maintains the melds, hand and drawn tiles of each seat in its SeatRecord. SetMelds, SetHand and
 * SetDrawnTiles go through InsertSeat and return true, whereas adding or removing items depends on
 * the seat being valid and can return false. Hand and drawn tiles are separate lists and nothing
 * here moves a tile between them, so a caller that keeps a drawn tile must update both.
 */
#include "mahjong/rules/TileList.h"
#include "mahjong/rules/table/MahTableState.h"

// Uses FindSeat and not InsertSeat, so clearing a seat that has no record does not make one.
void MahTableState::ClearMelds(int16_t seat)
{
    if (SeatRecord* r = FindSeat(seat))
        r->melds.clear();
}

uint8_t MahTableState::GetMeldCount(int16_t seat) const
{
    const SeatRecord* r = FindSeat(seat);
    return r ? static_cast<uint8_t>(r->melds.size()) : 0;
}

bool MahTableState::SetMelds(int16_t seat, const MeldList& melds)
{
    InsertSeat(seat).melds = melds;
    return true;
}

// Without a record, out is left untouched and may still hold old melds; use it after a true
// result.
bool MahTableState::GetMelds(int16_t seat, MeldList& out) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return false;
    out = r->melds;
    return true;
}

bool MahTableState::AddMeld(int16_t seat, const MahMeld& meld)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    r->melds.push_back(meld);
    return true;
}

// False covers both an invalid seat and an erase that failed.
bool MahTableState::RemoveMeld(int16_t seat, const MahMeld& meld)
{
    SeatRecord* r = ValidSeat(seat);
    return r && EraseMeld(r->melds, meld);
}

void MahTableState::ClearHand(int16_t seat) { ClearSeatList(seat, &SeatRecord::hand); }

uint8_t MahTableState::GetHandCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::hand);
}

bool MahTableState::SetHand(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).hand = tiles;
    return true;
}

bool MahTableState::GetHand(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::hand, out);
}

bool MahTableState::AddHandTile(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::hand, tile);
}

bool MahTableState::RemoveHandTileStrict(int16_t seat, MahTile tile)
{
    SeatRecord* r = ValidSeat(seat);
    return r && RemoveTile(r->hand, tile);
}

bool MahTableState::RemoveHandTilesStrict(int16_t seat, const TileList& tiles)
{
    SeatRecord* r = ValidSeat(seat);
    return r && RemoveTiles(r->hand, tiles);
}

// Differs from RemoveHandTileStrict just in the list helper it calls; the seat check is the same.
bool MahTableState::RemoveHandTile(int16_t seat, MahTile tile)
{
    SeatRecord* r = ValidSeat(seat);
    return r && RemoveTileOrLast(r->hand, tile);
}

bool MahTableState::RemoveHandTiles(int16_t seat, const TileList& tiles)
{
    SeatRecord* r = ValidSeat(seat);
    return r && RemoveTilesOrLast(r->hand, tiles);
}

void MahTableState::ClearDrawnTile(int16_t seat) { ClearSeatList(seat, &SeatRecord::drawnTile); }

uint8_t MahTableState::GetDrawnTileCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::drawnTile);
}

// Stores a list of exactly one tile, the size GetHandWithDrawn requires before it adds the drawn
// tile to the hand.
bool MahTableState::SetDrawnTile(int16_t seat, MahTile tile)
{
    return SetValidSeatList(seat, &SeatRecord::drawnTile, TileList{tile});
}

// May store no tile or several. With two, GetHandWithDrawn leaves both out, while the claim-tile
// lookup under end kind 5 reports both.
bool MahTableState::SetDrawnTiles(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).drawnTile = tiles;
    return true;
}

bool MahTableState::GetDrawnTile(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::drawnTile, out);
}
