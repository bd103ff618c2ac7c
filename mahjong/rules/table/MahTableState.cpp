/*
 * Builds a table with its data record and first stamp, and holds the helpers that reach one seat's
 * tile lists. Each helper takes its list as a member pointer, so one body serves any tile list of
 * a seat. The validated helpers go through ValidSeat, which checks the range and only then makes
 * the record; the lookup helpers go through FindSeat and make nothing.
 */
#include <atomic>

#include "mahjong/rules/TileList.h"
#include "mahjong/rules/VirtualSlots.h"
#include "mahjong/rules/table/MahTableState.h"

#include "mahjong/rules/table/TableText.h"

namespace {

// Stamps are shared by all tables, so that no two tables (nor a table and
// one made later at the same address) ever show the same one.
std::atomic<uint64_t> g_nextWinSettingsStamp{1};

} // namespace

MahTableState::MahTableState()
    : m_data(std::make_unique<MahTableData>())
{
    // While this constructor runs, the object's virtual table is MahTableState's own, even when a
    // subclass is being built, so it has to be recorded here for FindHandInPlace to compare with
    // later.
    m_ownOperations = virtual_slots::TableOf(this);
    WinSettingsChanged();
}

void MahTableState::WinSettingsChanged()
{
    // Relaxed order is enough: the atomic add alone makes each stamp distinct, and no other data
    // is published through it.
    m_winSettingsStamp = g_nextWinSettingsStamp.fetch_add(1, std::memory_order_relaxed);
}

MahTableState::~MahTableState() = default;

void MahTableState::Init() { }

void MahTableState::SetPlayerCount(uint16_t count) { Data().playerCount = count; }

uint16_t MahTableState::GetPlayerCount() const { return Data().playerCount; }

bool MahTableState::IsValidSeat(int16_t seat) const
{
    // The cast turns a count above 32767 negative, so every seat is then refused, as with a count
    // of 0.
    return seat >= 0 && seat < static_cast<int16_t>(GetPlayerCount());
}

SeatRecord* MahTableState::ValidSeat(int16_t seat)
{
    return IsValidSeat(seat) ? &Data().seats.Insert(seat) : nullptr;
}

bool MahTableState::GetSeatList(int16_t seat, TileList SeatRecord::*list, TileList& out) const
{
    const SeatRecord* r = FindSeat(seat);
    if (!r)
        return false;
    out = r->*list;
    return true;
}

uint8_t MahTableState::SeatListCount(int16_t seat, TileList SeatRecord::*list) const
{
    const SeatRecord* r = FindSeat(seat);
    return r ? static_cast<uint8_t>((r->*list).size()) : 0;
}

void MahTableState::ClearSeatList(int16_t seat, TileList SeatRecord::*list)
{
    if (SeatRecord* r = FindSeat(seat))
        (r->*list).clear();
}

bool MahTableState::SetValidSeatList(
    int16_t seat, TileList SeatRecord::*list, const TileList& tiles)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    r->*list = tiles;
    return true;
}

bool MahTableState::AddValidSeatTile(int16_t seat, TileList SeatRecord::*list, MahTile tile)
{
    SeatRecord* r = ValidSeat(seat);
    if (!r)
        return false;
    (r->*list).push_back(tile);
    return true;
}

uint8_t MahTableState::RecentSeatTile(int16_t seat, TileList SeatRecord::*list, int16_t index)
{
    const TileList& tiles = InsertSeat(seat).*list;
    if (index < 0 || static_cast<size_t>(index) >= tiles.size())
        return 0;
    // Counts back from the newest: with tiles 5, 6, 7, index 0 gives 7 and index 2 gives 5; index
    // 3 was answered with 0 above.
    return tiles[tiles.size() - 1 - static_cast<size_t>(index)];
}

TileList* MahTableState::ValidSeatList(int16_t seat, TileList SeatRecord::*list)
{
    SeatRecord* r = ValidSeat(seat);
    return r ? &(r->*list) : nullptr;
}

bool MahTableState::ClearValidSeatList(int16_t seat, TileList SeatRecord::*list)
{
    TileList* l = ValidSeatList(seat, list);
    if (l)
        l->clear();
    return l != nullptr;
}

uint8_t MahTableState::ValidSeatListCount(int16_t seat, TileList SeatRecord::*list)
{
    TileList* l = ValidSeatList(seat, list);
    return l ? static_cast<uint8_t>(l->size()) : 0;
}

bool MahTableState::GetValidSeatList(int16_t seat, TileList SeatRecord::*list, TileList& out)
{
    TileList* l = ValidSeatList(seat, list);
    if (l)
        out = *l;
    return l != nullptr;
}

bool MahTableState::ValidSeatListHas(int16_t seat, TileList SeatRecord::*list, MahTile tile)
{
    TileList* l = ValidSeatList(seat, list);
    return l && HasTile(*l, tile);
}
