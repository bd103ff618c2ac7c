/*
 * Records a set of bar flags and four lists of declined tiles, for wins, kongs, pungs and chows,
 * for each seat. The flags share one pair of indexed accessors, and the lists share helpers that
 * are told which list to use by a pointer to the SeatRecord member. A wrapper is therefore only as
 * right as the index or member it names. The answer for an invalid seat can equal an ordinary one,
 * so a caller who must tell them apart has to check the seat first.
 */
#include "mahjong/rules/table/MahTableState.h"

// The win-barred flag, flags 2 to 6 and the declined-claim lists are all
// validated: an invalid seat answers false or 0 and nothing is made.

bool MahTableState::SetBarFlag(int16_t seat, int index, uint8_t v)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    // The index is used as given, so it must lie within barFlags; the wrappers below pass 0 to 5.
    r->barFlags[index] = v;
    return true;
}

uint8_t MahTableState::GetBarFlag(int16_t seat, int index)
{
    SeatRecord* r = ValidSeat(seat);
    // A 0 can mean a cleared flag as well as an invalid seat.
    return r ? r->barFlags[index] : 0;
}

bool MahTableState::SetWinBarred(int16_t seat, uint8_t v) { return SetBarFlag(seat, 0, v); }
uint8_t MahTableState::GetWinBarred(int16_t seat) { return GetBarFlag(seat, 0); }
// Names count from 1 but the array from 0, with the win-barred flag at index 0: flag 2 is index 1
// and flag 6 is index 5. The setter and getter of a flag must agree on it.
bool MahTableState::SetBarFlag2(int16_t seat, uint8_t v) { return SetBarFlag(seat, 1, v); }
uint8_t MahTableState::GetBarFlag2(int16_t seat) { return GetBarFlag(seat, 1); }
bool MahTableState::SetBarFlag3(int16_t seat, uint8_t v) { return SetBarFlag(seat, 2, v); }
uint8_t MahTableState::GetBarFlag3(int16_t seat) { return GetBarFlag(seat, 2); }
bool MahTableState::SetBarFlag4(int16_t seat, uint8_t v) { return SetBarFlag(seat, 3, v); }
uint8_t MahTableState::GetBarFlag4(int16_t seat) { return GetBarFlag(seat, 3); }
bool MahTableState::SetBarFlag5(int16_t seat, uint8_t v) { return SetBarFlag(seat, 4, v); }
uint8_t MahTableState::GetBarFlag5(int16_t seat) { return GetBarFlag(seat, 4); }
bool MahTableState::SetBarFlag6(int16_t seat, uint8_t v) { return SetBarFlag(seat, 5, v); }
uint8_t MahTableState::GetBarFlag6(int16_t seat) { return GetBarFlag(seat, 5); }

// Names the win list alone; the kong, pung and chow lists each need their own clear call.
bool MahTableState::ClearDeclinedWins(int16_t seat)
{
    return ClearValidSeatList(seat, &SeatRecord::declinedWins);
}
// The count comes back in 8 bits, and 0 stands for an empty list as well as an invalid seat.
uint8_t MahTableState::GetDeclinedWinCount(int16_t seat)
{
    return ValidSeatListCount(seat, &SeatRecord::declinedWins);
}
bool MahTableState::SetDeclinedWins(int16_t seat, const TileList& tiles)
{
    return SetValidSeatList(seat, &SeatRecord::declinedWins, tiles);
}
bool MahTableState::GetDeclinedWins(int16_t seat, TileList& out)
{
    return GetValidSeatList(seat, &SeatRecord::declinedWins, out);
}
bool MahTableState::AddDeclinedWin(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::declinedWins, tile);
}
bool MahTableState::HasDeclinedWin(int16_t seat, MahTile tile)
{
    return ValidSeatListHas(seat, &SeatRecord::declinedWins, tile);
}

// Kongs are kept apart from pungs, so declining a pung of a tile does not mark a kong of the same
// tile as declined.
bool MahTableState::ClearDeclinedKongs(int16_t seat)
{
    return ClearValidSeatList(seat, &SeatRecord::declinedKongs);
}
uint8_t MahTableState::GetDeclinedKongCount(int16_t seat)
{
    return ValidSeatListCount(seat, &SeatRecord::declinedKongs);
}
bool MahTableState::SetDeclinedKongs(int16_t seat, const TileList& tiles)
{
    return SetValidSeatList(seat, &SeatRecord::declinedKongs, tiles);
}
bool MahTableState::GetDeclinedKongs(int16_t seat, TileList& out)
{
    return GetValidSeatList(seat, &SeatRecord::declinedKongs, out);
}
// Records the tile under kongs alone; to have the pung declined too, call AddDeclinedPung as well.
bool MahTableState::AddDeclinedKong(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::declinedKongs, tile);
}
bool MahTableState::HasDeclinedKong(int16_t seat, MahTile tile)
{
    return ValidSeatListHas(seat, &SeatRecord::declinedKongs, tile);
}

bool MahTableState::ClearDeclinedPungs(int16_t seat)
{
    return ClearValidSeatList(seat, &SeatRecord::declinedPungs);
}
uint8_t MahTableState::GetDeclinedPungCount(int16_t seat)
{
    return ValidSeatListCount(seat, &SeatRecord::declinedPungs);
}
bool MahTableState::SetDeclinedPungs(int16_t seat, const TileList& tiles)
{
    return SetValidSeatList(seat, &SeatRecord::declinedPungs, tiles);
}
bool MahTableState::GetDeclinedPungs(int16_t seat, TileList& out)
{
    return GetValidSeatList(seat, &SeatRecord::declinedPungs, out);
}
bool MahTableState::AddDeclinedPung(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::declinedPungs, tile);
}
// Looks in the pung list alone: a tile present just in declinedKongs gives false here.
bool MahTableState::HasDeclinedPung(int16_t seat, MahTile tile)
{
    return ValidSeatListHas(seat, &SeatRecord::declinedPungs, tile);
}

bool MahTableState::ClearDeclinedChows(int16_t seat)
{
    return ClearValidSeatList(seat, &SeatRecord::declinedChows);
}
uint8_t MahTableState::GetDeclinedChowCount(int16_t seat)
{
    return ValidSeatListCount(seat, &SeatRecord::declinedChows);
}
bool MahTableState::SetDeclinedChows(int16_t seat, const TileList& tiles)
{
    return SetValidSeatList(seat, &SeatRecord::declinedChows, tiles);
}
bool MahTableState::GetDeclinedChows(int16_t seat, TileList& out)
{
    return GetValidSeatList(seat, &SeatRecord::declinedChows, out);
}
// Takes one tile, with no word of the two others in the chow, so a chow is declined by tile and
// not by run.
bool MahTableState::AddDeclinedChow(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::declinedChows, tile);
}
// Two different runs that would use the same tile therefore get the same answer.
bool MahTableState::HasDeclinedChow(int16_t seat, MahTile tile)
{
    return ValidSeatListHas(seat, &SeatRecord::declinedChows, tile);
}
