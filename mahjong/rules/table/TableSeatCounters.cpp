/*
 * Keeps four meld counters and two lists of other seats for each seat. Writers go through
 * InsertSeat, while the list readers use FindSeat and cope with a missing record. The two lists
 * are independent: nothing here mirrors an entry from one seat's record into another's.
 */
#include <algorithm>

#include "mahjong/rules/table/MahTableState.h"

// Kongs already settled: set and add make the record, get only looks it up.

void MahTableState::SetExposedKongsCounted(int16_t seat, uint8_t v)
{
    InsertSeat(seat).exposedKongsCounted = v;
}
void MahTableState::AddExposedKongsCounted(int16_t seat, uint8_t v)
{
    uint8_t& count = InsertSeat(seat).exposedKongsCounted;
    // The sum is made as int and cut back to 8 bits, so it wraps: 250 plus 10 is 260, stored as 4.
    count = static_cast<uint8_t>(count + v);
}
uint8_t MahTableState::GetExposedKongsCounted(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::exposedKongsCounted);
}

void MahTableState::SetConcealedKongsCounted(int16_t seat, uint8_t v)
{
    InsertSeat(seat).concealedKongsCounted = v;
}
void MahTableState::AddConcealedKongsCounted(int16_t seat, uint8_t v)
{
    uint8_t& count = InsertSeat(seat).concealedKongsCounted;
    count = static_cast<uint8_t>(count + v);
}
uint8_t MahTableState::GetConcealedKongsCounted(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::concealedKongsCounted);
}

void MahTableState::SetAddedKongsCounted(int16_t seat, uint8_t v)
{
    InsertSeat(seat).addedKongsCounted = v;
}
void MahTableState::AddAddedKongsCounted(int16_t seat, uint8_t v)
{
    uint8_t& count = InsertSeat(seat).addedKongsCounted;
    // Through the same wrap, adding 255 acts as minus one: 3 plus 255 is 258, stored as 2.
    count = static_cast<uint8_t>(count + v);
}
uint8_t MahTableState::GetAddedKongsCounted(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::addedKongsCounted);
}

// Counted apart from the three kong counters; a change here leaves those alone.
void MahTableState::SetType8MeldsCounted(int16_t seat, uint8_t v)
{
    InsertSeat(seat).type8MeldsCounted = v;
}
void MahTableState::AddType8MeldsCounted(int16_t seat, uint8_t v)
{
    uint8_t& count = InsertSeat(seat).type8MeldsCounted;
    count = static_cast<uint8_t>(count + v);
}
uint8_t MahTableState::GetType8MeldsCounted(int16_t seat) const
{
    return SeatField(seat, &SeatRecord::type8MeldsCounted);
}

// Claimed-from and claimed-by seat lists: writes make the record.

void MahTableState::ClearClaimedFromSeats(int16_t seat)
{
    InsertSeat(seat).claimedFromSeats.clear();
}

// Appends without looking for the seat first, so repeated calls leave duplicates. The
// claimedBySeats list of the other seat is not touched; recording both sides takes a second call,
// to AddClaimedBySeat.
void MahTableState::AddClaimedFromSeat(int16_t seat, int16_t other)
{
    InsertSeat(seat).claimedFromSeats.push_back(other);
}

bool MahTableState::HasClaimedFromSeat(int16_t seat, int16_t other) const
{
    const SeatRecord* r = FindSeat(seat);
    // The null test comes first, so a seat without a record answers false before its list is
    // reached.
    return r
        && std::find(r->claimedFromSeats.begin(), r->claimedFromSeats.end(), other)
        != r->claimedFromSeats.end();
}

void MahTableState::SetClaimedFromSeats(int16_t seat, const SeatList& seats)
{
    InsertSeat(seat).claimedFromSeats = seats;
}

void MahTableState::GetClaimedFromSeats(int16_t seat, SeatList& out) const
{
    // Cleared first, so a seat without a record yields an empty list and not the caller's old
    // content.
    out.clear();
    if (const SeatRecord* r = FindSeat(seat))
        out = r->claimedFromSeats;
}

void MahTableState::ClearClaimedBySeats(int16_t seat) { InsertSeat(seat).claimedBySeats.clear(); }

void MahTableState::AddClaimedBySeat(int16_t seat, int16_t other)
{
    InsertSeat(seat).claimedBySeats.push_back(other);
}

bool MahTableState::HasClaimedBySeat(int16_t seat, int16_t other) const
{
    const SeatRecord* r = FindSeat(seat);
    return r
        && std::find(r->claimedBySeats.begin(), r->claimedBySeats.end(), other)
        != r->claimedBySeats.end();
}

// Replaces the whole list and keeps duplicates; passing an empty list has the same effect as
// ClearClaimedBySeats.
void MahTableState::SetClaimedBySeats(int16_t seat, const SeatList& seats)
{
    InsertSeat(seat).claimedBySeats = seats;
}

void MahTableState::GetClaimedBySeats(int16_t seat, SeatList& out) const
{
    out.clear();
    if (const SeatRecord* r = FindSeat(seat))
        out = r->claimedBySeats;
}
