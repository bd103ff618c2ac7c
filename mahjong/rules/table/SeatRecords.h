#pragma once
// The table's seat records by 16-bit seat. Any seat may hold a record; the
// seats of a table (0 up to kDirectSeats - 1) sit in an array indexed by the
// seat, so finding one is a compare and a load, and every other seat in a
// map. A record, once made, stays at its address for the life of the
// container (records are never removed).

#include <array>
#include <cstdint>
#include <map>
#include <optional>

#include "mahjong/rules/table/SeatRecord.h"

class SeatRecords {
public:
    // Seats 0 up to here, not included, are held in the array.
    static constexpr int kDirectSeats = 8;

    // The seat's record, or null when it has none.
    SeatRecord* Find(int16_t seat)
    {
        if (IsDirect(seat)) {
            std::optional<SeatRecord>& r = m_direct[static_cast<std::size_t>(seat)];
            return r ? &*r : nullptr;
        }
        auto it = m_others.find(seat);
        return it == m_others.end() ? nullptr : &it->second;
    }
    const SeatRecord* Find(int16_t seat) const { return const_cast<SeatRecords*>(this)->Find(seat); }

    // The seat's record, made empty when it has none.
    SeatRecord& Insert(int16_t seat)
    {
        if (IsDirect(seat)) {
            std::optional<SeatRecord>& r = m_direct[static_cast<std::size_t>(seat)];
            return r ? *r : r.emplace();
        }
        return m_others[seat];
    }

private:
    static bool IsDirect(int16_t seat) { return seat >= 0 && seat < kDirectSeats; }

    std::array<std::optional<SeatRecord>, kDirectSeats> m_direct;
    std::map<int16_t, SeatRecord> m_others;
};
