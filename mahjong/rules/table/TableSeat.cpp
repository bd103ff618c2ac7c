#include "mahjong/rules/table/MahTableState.h"

void MahTableState::ResetSeat(int16_t seat)
{
    SeatRecord& r = InsertSeat(seat);
    std::string note = std::move(r.seatNote);
    r = SeatRecord{};
    r.seatNote = std::move(note);
}

void MahTableState::SetSeatRecord(int16_t seat, const SeatRecord& record)
{
    InsertSeat(seat) = record;
}

bool MahTableState::GetSeatRecord(int16_t seat, SeatRecord& out) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return false;
    out = *r;
    return true;
}

void MahTableState::SetSeatNote(int16_t seat, const std::string& note)
{
    InsertSeat(seat).seatNote = note;
}

void MahTableState::GetSeatNote(int16_t seat, std::string& out) const
{
    out.clear();
    if (const SeatRecord* r = FindSeat(seat))
        out = r->seatNote;
}

bool MahTableState::GetHandWithDrawn(int16_t seat, TileList& out) const
{
    out.clear();
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return true;
    out = r->hand;
    if (r->drawnTile.size() == 1)
        out.push_back(r->drawnTile.front());
    return true;
}

// The tile the seat could win on now, by the current phase; with end kind 5
// (no winner) the seat's drawn tile whatever the phase. With `forSeat` the
// seat that made the phase's move gets nothing (it cannot win on its own
// discard, flower or kong) and only the current seat gets the drawn tile.
static bool ClaimTileFor(const MahTableState& s, int16_t seat, bool forSeat, TileList& out)
{
    if (s.GetEndKind() == 5) {
        TileList drawn;
        s.GetDrawnTile(seat, drawn);
        out.insert(out.end(), drawn.begin(), drawn.end());
        return true;
    }
    const bool isCurrent = seat == s.GetCurrentSeat();
    switch (s.GetPhase(0)) {
    case 1:
        if (!forSeat || !isCurrent)
            out.push_back(s.GetFlowerTile());
        break;
    case 2:
        if (!forSeat || seat != s.GetLastDiscarder())
            out.push_back(s.GetLastDiscard());
        break;
    case 3:
        if (!forSeat || isCurrent)
            out.push_back(s.GetLastDrawnTile());
        break;
    case 6:
    case 7:
    case 8:
        if (!forSeat || !isCurrent)
            out.push_back(s.GetKongTile());
        break;
    default:
        break;
    }
    return true;
}

bool MahTableState::GetHandWithClaimTile(int16_t seat, TileList& out) const
{
    out.clear();
    GetHand(seat, out);
    return ClaimTileFor(*this, seat, true, out);
}

bool MahTableState::GetClaimTile(int16_t seat, TileList& out) const
{
    out.clear();
    return ClaimTileFor(*this, seat, false, out);
}
