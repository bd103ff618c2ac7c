/*
 * Stores and reads the single values of a seat, its waiting tiles and the melds and fans of its
 * win, and adds two loops over the players. Setters store what they are given without a range
 * check. No setter here touches a second field: the ready flags do not alter the waiting tiles,
 * and the fans do not alter the fan total, so callers keep related fields in step.
 */
#include "mahjong/rules/table/MahTableState.h"

// Single seat values: setters make the record, getters only look it up.

void MahTableState::SetSeatValue1(int16_t seat, uint8_t v) { InsertSeat(seat).seatValue1 = v; }
uint8_t MahTableState::GetSeatValue1(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::seatValue1);
}

void MahTableState::SetSeatValue4(int16_t seat, uint16_t v) { InsertSeat(seat).seatValue4 = v; }
uint16_t MahTableState::GetSeatValue4(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::seatValue4);
}

// Covers seats 0 up to the player count less one. It writes through the setter, so each of these
// seats has a record afterwards; a record for a higher seat number keeps its flag.
void MahTableState::ClearSeatFlag1All()
{
    for (int16_t seat = 0; seat < static_cast<int16_t>(GetPlayerCount()); ++seat)
        SetSeatFlag1(seat, 0);
}

void MahTableState::SetSeatFlag1(int16_t seat, uint8_t v) { InsertSeat(seat).seatFlag1 = v; }
uint8_t MahTableState::GetSeatFlag1(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::seatFlag1);
}

void MahTableState::SetReadyDeclared(int16_t seat, uint8_t v)
{
    InsertSeat(seat).readyDeclared = v;
}
uint8_t MahTableState::GetReadyDeclared(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::readyDeclared);
}

void MahTableState::SetReadyHand(int16_t seat, uint8_t v) { InsertSeat(seat).readyHand = v; }
uint8_t MahTableState::GetReadyHand(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::readyHand);
}

void MahTableState::ClearWaitingTiles(int16_t seat)
{
    ClearSeatList(seat, &SeatRecord::waitingTiles);
}

uint8_t MahTableState::GetWaitingTileCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::waitingTiles);
}

// Replaces the earlier tiles as a whole; an empty list leaves the seat with a record but no
// waiting tiles.
void MahTableState::SetWaitingTiles(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).waitingTiles = tiles;
}

bool MahTableState::GetWaitingTiles(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::waitingTiles, out);
}

void MahTableState::SetSeatValue2(int16_t seat, uint8_t v) { InsertSeat(seat).seatValue2 = v; }
uint8_t MahTableState::GetSeatValue2(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::seatValue2);
}

void MahTableState::SetSeatStatus(int16_t seat, uint8_t v) { InsertSeat(seat).status = v; }
uint8_t MahTableState::GetSeatStatus(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::status);
}

void MahTableState::SetSeatCounter(int16_t seat, uint16_t v) { InsertSeat(seat).counter = v; }
uint16_t MahTableState::GetSeatCounter(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::counter);
}

void MahTableState::SetFinishOrder(int16_t seat, uint8_t v) { InsertSeat(seat).finishOrder = v; }
uint8_t MahTableState::GetFinishOrder(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::finishOrder);
}

// Counts players with a status other than 0, whatever the value: statuses 0, 2, 1, 0 give 2. Seats
// at or above the player count are not looked at.
uint16_t MahTableState::CountSeatsWithStatus() const
{
    uint16_t n = 0;
    for (int16_t seat = 0; seat < static_cast<int16_t>(GetPlayerCount()); ++seat)
        if (GetSeatStatus(seat) != 0)
            ++n;
    return n;
}

void MahTableState::SetWinMelds(int16_t seat, const MeldList& melds)
{
    InsertSeat(seat).winMelds = melds;
}

// False means the seat has no record, and out then keeps its old content. True says only that the
// record exists; its melds may still be empty.
bool MahTableState::GetWinMelds(int16_t seat, MeldList& out) const
{
    const SeatRecord* r = FindSeat(seat);
    if (r)
        out = r->winMelds;
    return r != nullptr;
}

void MahTableState::SetWinFans(int16_t seat, const FanCountList& fans)
{
    InsertSeat(seat).winFans = fans;
}

// Follows GetWinMelds: without a record, out is left as the caller passed it.
bool MahTableState::GetWinFans(int16_t seat, FanCountList& out) const
{
    const SeatRecord* r = FindSeat(seat);
    if (r)
        out = r->winFans;
    return r != nullptr;
}

// Stored as given and not summed from winFans, so it has to be set again when the fans change.
void MahTableState::SetWinFanTotal(int16_t seat, uint32_t v) { InsertSeat(seat).winFanTotal = v; }
uint32_t MahTableState::GetWinFanTotal(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::winFanTotal);
}

void MahTableState::SetSeatValue5(int16_t seat, int32_t v) { InsertSeat(seat).seatValue5 = v; }
int32_t MahTableState::GetSeatValue5(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::seatValue5);
}

// Adds to the stored value, and a negative v lowers it: 10 with -3 gives 7.
void MahTableState::AddSeatValue5(int16_t seat, int32_t v)
{
    int32_t& value = InsertSeat(seat).seatValue5;
    // Signed overflow would be undefined, so the sum is made in unsigned arithmetic and wraps:
    // 2147483647 plus 1 becomes -2147483648.
    value = static_cast<int32_t>(static_cast<uint32_t>(value) + static_cast<uint32_t>(v));
}
