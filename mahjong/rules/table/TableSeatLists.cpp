/*
 * Gives four tile lists of a seat record the same set of operations, each a thin forward that
 * names its list by a pointer to member. The shared helpers do the work, so a change in one of
 * them reaches all four lists. Replacing a list from a TileList goes through InsertSeat, while
 * adding a single tile goes through the validated helper. Each call names one list and leaves the
 * other three alone, so a caller that moves a tile between lists has to update both.
 */
#include "mahjong/rules/table/MahTableState.h"

// Flowers set aside, all discards, discards left on the table and the draw
// history share one shape: clear and count (lookup), set (inserting), get
// (lookup), add (validated), and a text that carries the seat.

void MahTableState::ClearSeatFlowers(int16_t seat) { ClearSeatList(seat, &SeatRecord::flowers); }
uint8_t MahTableState::GetSeatFlowerCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::flowers);
}
// The seat comes from the text, so there is no seat argument: "2;5'6" replaces the flowers of seat
// 2 with tiles 5 and 6, and "2;" empties them. A text without ";" or with a tile code out of range
// is refused and nothing is stored.
bool MahTableState::SetSeatFlowersText(const std::string& text)
{
    return SetSeatListText(text, &SeatRecord::flowers);
}
bool MahTableState::SetSeatFlowers(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).flowers = tiles;
    return true;
}
// True even for a seat without a record, because the shared writer does not look at the result of
// its lookup.
bool MahTableState::GetSeatFlowersText(int16_t seat, std::string& out) const
{
    return GetSeatListText(seat, &SeatRecord::flowers, out);
}
bool MahTableState::GetSeatFlowers(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::flowers, out);
}
bool MahTableState::AddSeatFlower(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::flowers, tile);
}

void MahTableState::ClearDiscards(int16_t seat) { ClearSeatList(seat, &SeatRecord::discards); }
uint8_t MahTableState::GetDiscardCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::discards);
}
bool MahTableState::SetDiscardsText(const std::string& text)
{
    return SetSeatListText(text, &SeatRecord::discards);
}
// Replaces the whole list and takes the codes as given; only the text form checks their range.
bool MahTableState::SetDiscards(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).discards = tiles;
    return true;
}
bool MahTableState::GetDiscardsText(int16_t seat, std::string& out) const
{
    return GetSeatListText(seat, &SeatRecord::discards, out);
}
bool MahTableState::GetDiscards(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::discards, out);
}
// Extends the full discard list only; a tile that also lies on the table needs its own
// AddDiscardOnTable call.
bool MahTableState::AddDiscard(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::discards, tile);
}
uint8_t MahTableState::GetRecentDiscard(int16_t seat, int16_t index)
{
    return RecentSeatTile(seat, &SeatRecord::discards, index);
}

void MahTableState::ClearDiscardsOnTable(int16_t seat)
{
    ClearSeatList(seat, &SeatRecord::discardsOnTable);
}
uint8_t MahTableState::GetDiscardsOnTableCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::discardsOnTable);
}
bool MahTableState::SetDiscardsOnTableText(const std::string& text)
{
    return SetSeatListText(text, &SeatRecord::discardsOnTable);
}
bool MahTableState::SetDiscardsOnTable(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).discardsOnTable = tiles;
    return true;
}
bool MahTableState::GetDiscardsOnTableText(int16_t seat, std::string& out) const
{
    return GetSeatListText(seat, &SeatRecord::discardsOnTable, out);
}
bool MahTableState::GetDiscardsOnTable(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::discardsOnTable, out);
}
bool MahTableState::AddDiscardOnTable(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::discardsOnTable, tile);
}

void MahTableState::ClearSeatDraws(int16_t seat) { ClearSeatList(seat, &SeatRecord::draws); }
uint8_t MahTableState::GetSeatDrawCount(int16_t seat) const
{
    return SeatListCount(seat, &SeatRecord::draws);
}
bool MahTableState::SetSeatDrawsText(const std::string& text)
{
    return SetSeatListText(text, &SeatRecord::draws);
}
// Overwrites the draw history alone; the seat's current drawn tile is set elsewhere.
bool MahTableState::SetSeatDraws(int16_t seat, const TileList& tiles)
{
    InsertSeat(seat).draws = tiles;
    return true;
}
bool MahTableState::GetSeatDrawsText(int16_t seat, std::string& out) const
{
    return GetSeatListText(seat, &SeatRecord::draws, out);
}
bool MahTableState::GetSeatDraws(int16_t seat, TileList& out) const
{
    return GetSeatList(seat, &SeatRecord::draws, out);
}
bool MahTableState::AddSeatDraw(int16_t seat, MahTile tile)
{
    return AddValidSeatTile(seat, &SeatRecord::draws, tile);
}
uint8_t MahTableState::GetRecentDraw(int16_t seat, int16_t index)
{
    return RecentSeatTile(seat, &SeatRecord::draws, index);
}
