/*
 * Keeps one bit mask per seat in a shared map and lets callers replace, widen, narrow or test it.
 * A valid seat gets its entry on the first indexed access, starting with no bits set.
 */
#include "mahjong/rules/table/MahTableState.h"

// The actions the server offers each seat; every operation needs a valid seat.

bool MahTableState::SetOfferedActions(int16_t seat, ActionMask mask)
{
    if (!IsValidSeat(seat))
        return false;
    Data().offered[seat] = mask;
    return true;
}

bool MahTableState::GetOfferedActions(int16_t seat, ActionMask& out)
{
    if (!IsValidSeat(seat))
        return false;
    // Indexing makes a zero entry for a valid seat that had none, and GetOfferedActionMap then
    // includes it.
    out = Data().offered[seat];
    return true;
}

bool MahTableState::AddOfferedActions(int16_t seat, ActionMask bits)
{
    if (!IsValidSeat(seat))
        return false;
    Data().offered[seat] |= bits;
    return true;
}

bool MahTableState::RemoveOfferedActions(int16_t seat, ActionMask bits)
{
    if (!IsValidSeat(seat))
        return false;
    Data().offered[seat] &= ~bits;
    return true;
}

bool MahTableState::HasOfferedAction(int16_t seat, ActionMask bits)
{
    if (!IsValidSeat(seat))
        return false;
    // Uses find, so a test adds no entry. One shared bit is enough: mask 2 tested with bits 6
    // gives true.
    auto it = Data().offered.find(seat);
    return it != Data().offered.end() && (it->second & bits) != 0;
}

bool MahTableState::GetOfferedActionMap(std::map<int16_t, ActionMask>& out) const
{
    out = Data().offered;
    return true;
}
