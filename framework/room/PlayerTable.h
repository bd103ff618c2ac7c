#pragma once
// The room's players, ordered by bid and then nid (both unsigned): table
// order is this order. The table owns its PlayerInfo objects; pointers it
// hands out live until the player leaves and are not kept across framework
// messages.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "framework/room/PlayerInfo.h"

class PlayerTable {
public:
    PlayerTable() = default;
    PlayerTable(PlayerInfo::GameGuiSource source, const void* owner) : source_(source), owner_(owner) {}
    ~PlayerTable() { Clear(); }
    PlayerTable(const PlayerTable&) = delete;
    PlayerTable& operator=(const PlayerTable&) = delete;

    bool Empty() const { return players_.empty(); }
    size_t Size() const { return players_.size(); }
    PlayerInfo* Find(uint32_t nid, uint32_t bid) const;
    // The player of that id, created zeroed when absent.
    PlayerInfo* FindOrAdd(uint32_t nid, uint32_t bid);
    // Deletes one player; false when it was not in the table.
    bool Remove(uint32_t nid, uint32_t bid);
    void Clear();
    // The first player in table order on that seat (16-bit compare) whose
    // state is not 5.
    PlayerInfo* FindBySeat(int32_t seat) const;
    // The first player in table order whose ptnumid reads as that number.
    PlayerInfo* FindByPtNumber(int64_t number) const;
    // Calls the visitor for each player in table order; it stops at the first
    // true answer, whose player is returned.
    PlayerInfo* FindIf(const std::function<bool(PlayerInfo*)>& match) const;

private:
    using Key = std::pair<uint32_t, uint32_t>;  // (bid, nid)
    PlayerInfo::GameGuiSource source_ = nullptr;
    const void* owner_ = nullptr;
    std::map<Key, PlayerInfo*> players_;
};
